#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** Look of the header's copy-and-paste push button: a 1-pixel frame with the
    panel showing through, filled while the framework's pressed flag is set;
    the caption in "Robot Medium" changes colour while the mouse is held.

    Keeps no state between calls. Message thread. */
class VkCLAF_CopyPastePushButton : public VkBrindle_CLAF_Common
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOverButton, bool isButtonDown) override;
};
