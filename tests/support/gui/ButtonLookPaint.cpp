#include "support/gui/ButtonLookPaint.h"

#include "support/gui/OffscreenRender.h"

namespace ButtonLookPaint
{
namespace
{
juce::Image draw (int w, int h, juce::LookAndFeel& look, juce::TextButton& button, State state,
                  bool withBackground, bool withText)
{
    apply (button, state);

    return OffscreenRender::call (w, h, [&] (juce::Graphics& g) {
        if (withBackground)
            look.drawButtonBackground (g, button, juce::Colour (decoy), state.overArgument, state.downArgument);

        if (withText)
            look.drawButtonText (g, button, state.overArgument, state.downArgument);
    });
}
} // namespace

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
