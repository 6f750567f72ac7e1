#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** Swing polarity switch: a bar in buttonColourId with one block lit in
    buttonOnColourId, under "-" when on and under "+" when off; the sign over the lit
    block 0xFF020202, the other 0xFF959595; the button's own text is not shown. Hover
    changes nothing.
    The pressed flag is never read. Message thread. */
class VkBrindle_CLAF_PolarityButton : public VkBrindle_CLAF_Common
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOverButton, bool isButtonDown) override;
};
