#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** Channel-lock toggle: a lamp face lit in buttonOnColourId when on (darker while
    hovered), its own text in bold "Robot Bold" 0.78 h in the toggle text colour, through the button.
    The pressed flag is never read. Message thread. */
class VkCLAF_MidiLockButton : public VkBrindle_CLAF_Common
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOverButton, bool isButtonDown) override;
};
