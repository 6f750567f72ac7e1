#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** Look of the slave toggles and the custom-scale toggle: a face showing the
    toggle state inside a rim, a frame in textColourOnId (alpha 0xB3) when on,
    a light frame over it while hovered. "Custom" (exactly) gets a larger
    caption.

    Keeps no state between calls. Message thread. */
class VkBrindle_CLAF_SlaveButton : public VkBrindle_CLAF_Common
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOverButton, bool isButtonDown) override;
};
