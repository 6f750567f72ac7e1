#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** Look of the header's undo and redo buttons: the curved arrow above the
    caption, in white while the button is down. The arrow points left for
    the component ID "undo" and right for any other.

    Keeps no state between calls. Message thread. */
class VkCLAF_UndoRedoButton : public VkBrindle_CLAF_Common
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOverButton, bool isButtonDown) override;
};
