#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** Look of a power button: a faint fill and the power icon at a fixed size
    near the top-left corner, light when on and dark when off. No disc behind
    the icon and no caption.

    Keeps no state between calls. Message thread. */
class VkBrindle_CLAF_PowerButton : public VkBrindle_CLAF_Common
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOverButton, bool isButtonDown) override;
};
