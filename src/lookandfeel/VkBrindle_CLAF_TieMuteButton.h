#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** Tie and mute toggles: a white (0xDDFFFFFF) or dark (0xFF393939) face, a
    hover frame trunc (0.03 w) px thick, and the button's text in bold "Robot Medium"
    0.83 h in the text colours of this look's own table (owners set them on the look).
    The pressed flag is never read. Message thread. */
class VkBrindle_CLAF_TieMuteButton : public VkBrindle_CLAF_Common
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOverButton, bool isButtonDown) override;
};
