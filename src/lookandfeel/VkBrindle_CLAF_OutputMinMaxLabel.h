#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** A range caption underlined in the text colour: "RND" for the text "rnd",
    "Output" for any other.
    Message thread. */
class VkBrindle_CLAF_OutputMinMaxLabel : public VkBrindle_CLAF_Common
{
public:
    VkBrindle_CLAF_OutputMinMaxLabel() = default;
    ~VkBrindle_CLAF_OutputMinMaxLabel() override = default;

    void drawLabel (juce::Graphics&, juce::Label&) override;

    /** The label's own font; the drawing chooses its own. */
    juce::Font getLabelFont (juce::Label&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_CLAF_OutputMinMaxLabel)
};
