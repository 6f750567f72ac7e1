#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** Look of the re-trigger buttons and the custom-scale "Save" and "Load"
    buttons: a face in buttonOnColourId inside a rim in buttonColourId; while
    the mouse is held the whole body is buttonColourId and the caption turns
    textColourOffId. "Save" and "Load" (exactly) get a larger caption.

    Keeps no state between calls. Message thread. */
class VkBrindle_CLAF_ReTrigButton : public VkBrindle_CLAF_Common
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOverButton, bool isButtonDown) override;
};
