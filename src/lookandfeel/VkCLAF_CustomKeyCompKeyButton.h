#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** Custom-scale key buttons: the off colour, overlaid when on by the on colour
    brightened (0.8 hovered, 0.3 otherwise) at alpha 0xB3; off and hovered the off
    colour brighter (0.6); a 0xFF040404 frame inset by 1 px; no caption.
    The pressed flag is never read. Message thread. */
class VkCLAF_CustomKeyCompKeyButton : public VkBrindle_CLAF_Common
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOverButton, bool isButtonDown) override;
};
