#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** Flat toggle: buttonOnColourId when on, buttonColourId at brightness 0.15 when
    off, the tie/mute hover frame, the text in bold "Robot Bold" 0.83 h in the
    classic indented caption area, text colours from this look's own table.
    The pressed flag is never read. Message thread. */
class VkBrindle_CLAF_FlatButton : public VkBrindle_CLAF_Common
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOverButton, bool isButtonDown) override;
};
