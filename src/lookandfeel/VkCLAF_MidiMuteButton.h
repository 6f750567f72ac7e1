#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** Look of the header's mute toggle and MIDI-learn button: a grey fill
    showing toggle state and hover, a black frame, and a fixed caption colour
    for each toggle state (colours set on the button are not read). The texts
    "Q" and "R" show the "Arrows" triangles.

    Keeps no state between calls. Message thread. */
class VkCLAF_MidiMuteButton : public VkBrindle_CLAF_Common
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOverButton, bool isButtonDown) override;
};
