#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/elements/PaletteTable.h"

/** What the selectors made of buttons over a snapping slider share: the
    hidden slider that takes every click, the buttons that only show the
    selected value, and their four colours from the palette. Message thread. */
namespace ButtonStrip
{
/** Linear horizontal, no text box, drawn by the given (invisible) look. */
void setUpHiddenSlider (juce::Slider& slider, juce::LookAndFeel& look);

/** A button that toggles on click but lets every click through to the slider
    below it; its toggle state is set only by the strip's refresh. */
void setUpShowingButton (juce::TextButton& button, const juce::String& name, const juce::String& text,
                         juce::LookAndFeel& look);

/** buttonOn, button, textOn, textOff colours from palette words firstWord .. firstWord + 3. */
void colourButton (juce::Button& button, const PaletteTable::Palette& palette, int firstWord);

inline juce::Button& asButton (juce::Button& b) noexcept { return b; }
inline juce::Button& asButton (juce::Button* b) noexcept { return *b; }

/** Lights the button at index alone (none when index names no button). */
template <typename Buttons>
void lightOnly (Buttons& buttons, int index)
{
    int i = 0;

    for (auto&& b : buttons)
        asButton (b).setToggleState (i++ == index, juce::dontSendNotification);
}
} // namespace ButtonStrip
