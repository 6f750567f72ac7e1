#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** Look of the step randomise and reset buttons: the body in buttonOnColourId
    while the button is down, else buttonColourId (lightened while hovered);
    a button named exactly "RndRst Button Small" shows no body until it is
    down.

    Keeps no state between calls. Message thread. */
class VkBrindle_CLAF_RndRstButton : public VkBrindle_CLAF_Common
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOverButton, bool isButtonDown) override;
};
