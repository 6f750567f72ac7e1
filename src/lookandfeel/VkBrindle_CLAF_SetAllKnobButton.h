#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** Look of the set-all buttons: an "Arrows2" symbol chosen by the component
    name ("min", "down", "left", "c", "right", "up", "max"; any other draws
    nothing; the button text is never drawn), in buttonOnColourId while the
    mouse is held; a faint frame while hovered.

    Keeps no state between calls. Message thread. */
class VkBrindle_CLAF_SetAllKnobButton : public VkBrindle_CLAF_Common
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOverButton, bool isButtonDown) override;
};
