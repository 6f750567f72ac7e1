/*
 * Paints a text button's look into an offscreen image by calling the look's background and text
 * operations directly, with chosen hover and pressed arguments. Each public painter goes through
 * draw, which first applies the State's toggle and down state to the button and then renders
 * through OffscreenRender. paint, background and text size the image from the button, while
 * paintInto takes an explicit size. attach is the setup step before these, so that colours not set
 * on the button fall back on the look.
 */
#include "support/gui/ButtonLookPaint.h"

#include "support/gui/OffscreenRender.h"

namespace ButtonLookPaint
{
namespace
{
juce::Image draw (int w, int h, juce::LookAndFeel& look, juce::TextButton& button, State state,
                  bool withBackground, bool withText)
{
    // The State is applied before rendering and stays on the button afterwards, so a later call
    // with another State replaces it rather than restoring the earlier one.
    apply (button, state);

    return OffscreenRender::call (w, h, [&] (juce::Graphics& g) {
        // The background gets the decoy colour rather than the button's colour, so any decoy
        // pixels show that a look drew with the argument instead of the button's own colours.
        if (withBackground)
            look.drawButtonBackground (g, button, juce::Colour (decoy), state.overArgument, state.downArgument);

        if (withText)
            look.drawButtonText (g, button, state.overArgument, state.downArgument);
    });
}
} // namespace

const char* describe (const State& s)
{
    // The sources are checked in a fixed order and the first one set wins: a State with both
    // overArgument and on set is described as "hover argument".
    return s.overArgument ? "hover argument"
         : s.downArgument ? "pressed argument"
         : s.downState    ? "down state"
         : s.on           ? "on"
                          : "idle";
}

void attach (juce::TextButton& button, juce::LookAndFeel& look, int w, int h, const Colours& colours)
{
    button.setSize (w, h);
    button.setLookAndFeel (&look);
    button.setColour (juce::TextButton::buttonColourId, colours.button);
    button.setColour (juce::TextButton::buttonOnColourId, colours.buttonOn);
    button.setColour (juce::TextButton::textColourOffId, colours.textOff);
    button.setColour (juce::TextButton::textColourOnId, colours.textOn);
}

void apply (juce::TextButton& button, State state)
{
    button.setToggleState (state.on, juce::dontSendNotification);
    button.setState (state.downState ? juce::Button::buttonDown : juce::Button::buttonNormal);
}

juce::Image paint (juce::LookAndFeel& look, juce::TextButton& button, State state)
{
    return draw (button.getWidth(), button.getHeight(), look, button, state, true, true);
}

juce::Image background (juce::LookAndFeel& look, juce::TextButton& button, State state)
{
    return draw (button.getWidth(), button.getHeight(), look, button, state, true, false);
}

juce::Image text (juce::LookAndFeel& look, juce::TextButton& button, State state)
{
    return draw (button.getWidth(), button.getHeight(), look, button, state, false, true);
}

juce::Image paintInto (int w, int h, juce::LookAndFeel& look, juce::TextButton& button, State state)
{
    return draw (w, h, look, button, state, true, true);
}
} // namespace ButtonLookPaint
