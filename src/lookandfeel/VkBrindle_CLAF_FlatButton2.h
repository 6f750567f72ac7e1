#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** Step-order and target selector buttons: rounded face, an inner panel inset
    by max (2, trunc (0.1 w)) on every side, a 1-px frame, and the caption, all drawn
    in drawButtonBackground (bold "Robot Bold" 0.61 h, colours through the button);
    drawButtonText draws nothing. Only the toggle state shows: hover changes nothing.
    The pressed flag is never read. Message thread. */
class VkBrindle_CLAF_FlatButton2 : public VkBrindle_CLAF_Common
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOverButton, bool isButtonDown) override;
};
