#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** A framed caption: the label's text centred in medium weight, 0.7 of its
    height, in its text colour, inside a 1-px frame in that colour made darker.
    Message thread. */
class VkBrindle_MidiTranspLabel : public VkBrindle_CLAF_Common
{
public:
    VkBrindle_MidiTranspLabel() = default;
    ~VkBrindle_MidiTranspLabel() override = default;

    void drawLabel (juce::Graphics&, juce::Label&) override;

    /** The label's own font; the drawing chooses its own. */
    juce::Font getLabelFont (juce::Label&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_MidiTranspLabel)
};
