#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** A parameter caption: medium weight, 0.6 of the label's height, placed by
    the label's own justification, in its text colour.
    Message thread. */
class VkBrindle_ParamNameLabel : public VkBrindle_CLAF_Common
{
public:
    VkBrindle_ParamNameLabel() = default;
    ~VkBrindle_ParamNameLabel() override = default;

    void drawLabel (juce::Graphics&, juce::Label&) override;

    /** The label's own font; the drawing chooses its own. */
    juce::Font getLabelFont (juce::Label&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_ParamNameLabel)
};
