#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** Step on/off toggle: the lock look's lamp face, captioned "ON" or "OFF" in bold
    "Robot Bold" 0.72 h whatever the button's own text (text colours through the button).
    The pressed flag is never read. Message thread. */
class VkBrindle_CLAF_StepOnOff2 : public VkBrindle_CLAF_Common
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOverButton, bool isButtonDown) override;
};
