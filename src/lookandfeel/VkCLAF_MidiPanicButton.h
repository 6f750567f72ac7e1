#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** Look of the header's panic button: a dark body whose face leaves a strip of
    at least 2 pixels (3 % of the height) at the bottom. The caption colours
    are this look's own (set them on the look; a colour set on the button is
    not read).

    Keeps no state between calls. Message thread. */
class VkCLAF_MidiPanicButton : public VkBrindle_CLAF_Common
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOverButton, bool isButtonDown) override;
};
