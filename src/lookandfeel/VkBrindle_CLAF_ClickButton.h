#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** Click button: a dark face (0xFF262626) that turns buttonOnColourId while
    hovered, filling (0, 0, w - 1, h - 1); the caption in bold "Robot Bold" 0.83 h in
    the indented caption area, in this look's own buttonColourId, or its own
    buttonOnColourId while a mouse button is held on the button.
    The pressed flag is never read. Message thread. */
class VkBrindle_CLAF_ClickButton : public VkBrindle_CLAF_Common
{
public:
    VkBrindle_CLAF_ClickButton();

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOverButton, bool isButtonDown) override;
};
