/*
 * Sets up the parts of a button strip: a hidden slider that takes the clicks, showing buttons, and
 * their colours from four consecutive palette words.
 */
#include "gui/elements/ButtonStrip.h"

namespace ButtonStrip
{
void setUpHiddenSlider (juce::Slider& slider, juce::LookAndFeel& look)
{
    slider.setLookAndFeel (&look);
    slider.setSliderStyle (juce::Slider::LinearHorizontal);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
}

void setUpShowingButton (juce::TextButton& button, const juce::String& name, const juce::String& text,
                         juce::LookAndFeel& look)
{
    button.setName (name);
    button.setLookAndFeel (&look);
    button.setClickingTogglesState (true);
    // Neither the button nor its children take clicks, so every click reaches the slider
    // underneath and the button only shows the state the strip sets.
    button.setInterceptsMouseClicks (false, false);
    button.setButtonText (text);
}

void colourButton (juce::Button& button, const PaletteTable::Palette& palette, int firstWord)
{
    // The words are read in the order on, off, text on, text off; with firstWord 4, for example,
    // words 4 to 7 are used.
    button.setColour (juce::TextButton::buttonOnColourId, juce::Colour (palette[(size_t) firstWord]));
    button.setColour (juce::TextButton::buttonColourId, juce::Colour (palette[(size_t) firstWord + 1]));
    button.setColour (juce::TextButton::textColourOnId, juce::Colour (palette[(size_t) firstWord + 2]));
    button.setColour (juce::TextButton::textColourOffId, juce::Colour (palette[(size_t) firstWord + 3]));
}
} // namespace ButtonStrip
