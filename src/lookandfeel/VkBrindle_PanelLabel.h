#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** A panel title: bold, 0.8 of the label's height, placed by the label's
    own justification, in its text colour, over a faint dark underline bar.
    Message thread. */
class VkBrindle_PanelLabel : public VkBrindle_CLAF_Common
{
public:
    VkBrindle_PanelLabel() = default;
    ~VkBrindle_PanelLabel() override = default;

    void drawLabel (juce::Graphics&, juce::Label&) override;

    /** The label's own font; the drawing chooses its own. */
    juce::Font getLabelFont (juce::Label&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_PanelLabel)
};
