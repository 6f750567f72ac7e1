#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Drawing a text button through a look's button operations, without a
    display, with the hover and pressed flags given rather than taken from a
    pointer. The image is the button's size (at least 1 x 1), transparent
    where nothing is drawn. Colours "through the button" fall back to the
    button's own look: attach the look to the button first. Message thread.

        auto image = ButtonLookRender::paint (look, button, true, false);   // hovered */
namespace ButtonLookRender
{
/** drawButtonBackground, then drawButtonText, as the button paints itself. */
juce::Image paint (juce::LookAndFeel& look, juce::TextButton& button, bool hover, bool down);

/** drawButtonBackground alone (the background colour passed is the one the button would pass). */
juce::Image background (juce::LookAndFeel& look, juce::TextButton& button, bool hover, bool down);

/** drawButtonText alone. */
juce::Image text (juce::LookAndFeel& look, juce::TextButton& button, bool hover, bool down);
} // namespace ButtonLookRender
