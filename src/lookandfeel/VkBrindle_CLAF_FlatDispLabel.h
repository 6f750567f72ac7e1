#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** A light display caption: bold, 0.95 of the label's height, centred a
    little below the top; the label's colours are not read.
    Message thread. */
class VkBrindle_CLAF_FlatDispLabel : public VkBrindle_CLAF_Common
{
public:
    VkBrindle_CLAF_FlatDispLabel() = default;
    ~VkBrindle_CLAF_FlatDispLabel() override = default;

    void drawLabel (juce::Graphics&, juce::Label&) override;

    /** The label's own font; the drawing chooses its own. */
    juce::Font getLabelFont (juce::Label&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_CLAF_FlatDispLabel)
};
