#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** The value display under a step knob: a black box with a grey face and the
    label's number shown in "Nevis", always centred in the label's bounds less
    its border size, in the label's text colour (read through the label).

    A label named "noteDisp" holds a MIDI note number and shows its name and
    octave (61 -> "C#5", sharps only); any other name holds a value 0..1 and
    shows it as three digits of 0..127 (0.5 -> "063"). Text that is no number
    reads as 0. Edited or not, it draws the same. Message thread only. */
class VkBrindle_CLAF_NoteDispLabel2 : public VkBrindle_CLAF_Common
{
public:
    VkBrindle_CLAF_NoteDispLabel2();

    void drawLabel (juce::Graphics&, juce::Label&) override;

    /** The label's own font; the drawing does not use it. */
    juce::Font getLabelFont (juce::Label&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_CLAF_NoteDispLabel2)
};
