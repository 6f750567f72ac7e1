#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** Look of the lane randomise and reset toggles: a face on a dark ground,
    darkened while the pointer is over the button, in buttonOnColourId while
    the framework's pressed flag is set.

    Keeps no state between calls. Message thread. */
class VkBrindle_CLAF_PanelRndRstButton : public VkBrindle_CLAF_Common
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOverButton, bool isButtonDown) override;
};
