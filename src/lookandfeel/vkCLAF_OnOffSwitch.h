#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** On/off slide switch: a dark rounded track (0xFF222222, corners 4.2), a light
    knob of diameter trunc (0.31 w) at the right when on and the left when off, and
    "ON" at the left or "OFF" at the right in bold "Robot Medium" 0xFFEEEEEE. While
    hovered a 1-px 0x44000000 frame shows outside the track's rounded corners.
    The pressed flag is never read. Message thread. */
class vkCLAF_OnOffSwitch : public VkBrindle_CLAF_Common
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;

    /** The framework's classic rule: default face at min (15, 0.6 buttonHeight). */
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;

    /** Draws nothing: the whole switch, captions included, is the background. */
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOverButton, bool isButtonDown) override;

    /** The framework's classic rule: text width rounded up, plus buttonHeight. */
    int getTextButtonWidthToFitText (juce::TextButton&, int buttonHeight) override;
};
