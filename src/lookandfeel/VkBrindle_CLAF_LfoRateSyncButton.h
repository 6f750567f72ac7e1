#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** LFO rate-sync slide switch: a rounded track in buttonColourId outlined in
    buttonOnColourId at 0xB3, a shadowed knob in buttonOnColourId under "Sync" when on
    and under "Free" when off, both captions always shown in textColourOnId (bold
    "Robot Medium" 0.33 h); the button's own text is never shown. Hover: a 1-px
    0x44000000 frame.
    The pressed flag is never read. Message thread. */
class VkBrindle_CLAF_LfoRateSyncButton : public VkBrindle_CLAF_Common
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;

    /** The framework's classic rule: default face at min (15, 0.6 buttonHeight). */
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;

    /** Draws nothing: the whole switch, captions included, is the background. */
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOverButton, bool isButtonDown) override;

    /** The framework's classic rule: text width rounded up, plus buttonHeight. */
    int getTextButtonWidthToFitText (juce::TextButton&, int buttonHeight) override;
};
