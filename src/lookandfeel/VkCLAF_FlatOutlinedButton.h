#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** Outlined flat button: a face 2 px in from the left and right edges in
    buttonColourId (through the button) framed in 0xFF242424 in every state; the text
    in bold "Robot Medium", 0.68 h for "<" and ">", 0.6 h otherwise, in the text
    colours of this look's own table. Hover changes nothing.
    The pressed flag is never read. Message thread. */
class VkCLAF_FlatOutlinedButton : public VkBrindle_CLAF_Common
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOverButton, bool isButtonDown) override;
};
