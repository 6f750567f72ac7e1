#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** A dark display caption: bold, centred inside the label's border, at the
    label's own minimum horizontal scale; the label's colours are not read.
    Message thread. */
class VkBrindle_CLAF_DispLabel : public VkBrindle_CLAF_Common
{
public:
    VkBrindle_CLAF_DispLabel() = default;
    ~VkBrindle_CLAF_DispLabel() override = default;

    void drawLabel (juce::Graphics&, juce::Label&) override;

    /** The label's own font; the drawing chooses its own. */
    juce::Font getLabelFont (juce::Label&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_CLAF_DispLabel)
};
