#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** Look of the header's menu buttons: a dark fill, lighter while hovered, a
    frame and a light caption; the preset arrows "Q" and "R" show the
    "Arrows" triangles pointing right and left. The toggle state is not shown.

    Keeps no state between calls. Message thread. */
class VkBrindle_CLAF_MenuButton : public VkBrindle_CLAF_Common
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOverButton, bool isButtonDown) override;
};
