#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** Snapshot buttons: a face inset by 1 px in buttonOnColourId or buttonColourId,
    the text in bold "Nevis" at a fixed 13 px (colours through the button); no hover change.
    The pressed flag is never read. Message thread. */
class VkCLAF_CircleButton : public VkBrindle_CLAF_Common
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOverButton, bool isButtonDown) override;
};
