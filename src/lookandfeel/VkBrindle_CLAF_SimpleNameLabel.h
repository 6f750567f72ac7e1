#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** A framed caption: bold, 0.7 of the label's height, centred, in its text
    colour, inside a 1-px frame in that colour made translucent.
    Message thread. */
class VkBrindle_CLAF_SimpleNameLabel : public VkBrindle_CLAF_Common
{
public:
    VkBrindle_CLAF_SimpleNameLabel() = default;
    ~VkBrindle_CLAF_SimpleNameLabel() override = default;

    void drawLabel (juce::Graphics&, juce::Label&) override;

    /** The label's own font; the drawing chooses its own. */
    juce::Font getLabelFont (juce::Label&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_CLAF_SimpleNameLabel)
};
