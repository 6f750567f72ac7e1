/*
 * Renders a text button into an offscreen image of the button's size through a look's two button
 * operations, with hover and pressed given as arguments. The background helper passes the colour
 * the button itself would pass, so the button's toggle state and its attached look decide that
 * colour.
 */
#include "support/gui/ButtonLookRender.h"

#include "support/gui/OffscreenRender.h"

namespace ButtonLookRender
{
namespace
{
void drawBackground (juce::Graphics& g, juce::LookAndFeel& look, juce::TextButton& button, bool hover, bool down)
{
    // A toggled-on button passes buttonOnColourId and any other button passes buttonColourId;
    // findColour falls back on the button's look when the button has no such colour set.
    const auto passed = button.findColour (button.getToggleState() ? juce::TextButton::buttonOnColourId
                                                                   : juce::TextButton::buttonColourId);
    look.drawButtonBackground (g, button, passed, hover, down);
}
} // namespace

juce::Image paint (juce::LookAndFeel& look, juce::TextButton& button, bool hover, bool down)
{
    return OffscreenRender::call (button.getWidth(), button.getHeight(), [&] (juce::Graphics& g) {
        drawBackground (g, look, button, hover, down);
        look.drawButtonText (g, button, hover, down);
    });
}

juce::Image background (juce::LookAndFeel& look, juce::TextButton& button, bool hover, bool down)
{
    return OffscreenRender::call (button.getWidth(), button.getHeight(),
                                  [&] (juce::Graphics& g) { drawBackground (g, look, button, hover, down); });
}

juce::Image text (juce::LookAndFeel& look, juce::TextButton& button, bool hover, bool down)
{
    return OffscreenRender::call (button.getWidth(), button.getHeight(),
                                  [&] (juce::Graphics& g) { look.drawButtonText (g, button, hover, down); });
}
} // namespace ButtonLookRender
