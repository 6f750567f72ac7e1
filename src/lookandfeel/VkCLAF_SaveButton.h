#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** Look of a save button: the disk icon only, black while the mouse is held,
    else white. No caption.

    Keeps no state between calls. Message thread. */
class VkCLAF_SaveButton : public VkBrindle_CLAF_Common
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOverButton, bool isButtonDown) override;
};
