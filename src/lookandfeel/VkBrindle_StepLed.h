#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** The step LED: a dark rounded box with a smaller rounded inset in the
    button's on colour (TextButton::buttonOnColourId) while its toggle state is
    on, else its off colour (TextButton::buttonColourId), both read through the
    button and drawn at alpha 0xFD. Hover and press change nothing; no text.

    The two outlines are kept between paints and rebuilt when the button's
    width or height changes. A button of width 0 draws nothing. One look
    object serves one LED. Message thread only. */
class VkBrindle_StepLed : public VkBrindle_CLAF_Common
{
public:
    VkBrindle_StepLed() = default;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;

    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOverButton, bool isButtonDown) override;

private:
    void rebuild (int width, int height);

    juce::Rectangle<int> cachedBounds;   // width 0: nothing built yet
    juce::Path outerPath, innerPath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_StepLed)
};
