#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** Panel button: a black rounded panel (corners 2) that, when on, shows a light
    0xFFCFCFCF panel scaled by 0.9 about the integer centre; the text in bold "Robot
    Bold" 0.83 h, this look's own textColourOnId when on, 0xFF777777 when off.
    Hover changes nothing.
    The pressed flag is never read. Message thread. */
class VkBrindle_CLAF_PanelButton : public VkBrindle_CLAF_Common
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOverButton, bool isButtonDown) override;
};
