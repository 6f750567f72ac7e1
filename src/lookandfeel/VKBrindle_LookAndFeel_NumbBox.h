#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** The velocity, gate and probability boxes of the step columns: the label's
    background, its text in "Robot Medium" at 0.84 of the height on one line
    over the whole label (its border size unused) with the label's own
    justification, and a square frame 4 px thick while the pointer is over the
    label itself, else 1 px. A disabled label (or parent) draws text and frame
    at half their alpha. Colours are read through the label. Message thread only. */
class VKBrindle_LookAndFeel_NumbBox : public VkBrindle_CLAF_Common
{
public:
    VKBrindle_LookAndFeel_NumbBox() = default;

    void drawLabel (juce::Graphics&, juce::Label&) override;

    /** The label's own font; the drawing does not use it. */
    juce::Font getLabelFont (juce::Label&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VKBrindle_LookAndFeel_NumbBox)
};
