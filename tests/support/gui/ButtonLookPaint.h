#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Painting a text button's look by direct calls, without a display: the
    framework's two button operations with chosen arguments and button state.

        juce::TextButton button ("Panic");
        button.setSize (60, 30);
        button.setLookAndFeel (&look);          // colours fall back on the look
        ButtonLookPaint::State pressed;
        pressed.downArgument = true;
        auto image = ButtonLookPaint::paint (look, button, pressed);

    The background colour argument is a decoy no look should draw with
    (ButtonLookPaint::decoy). Message thread. */
namespace ButtonLookPaint
{
struct State
{
    bool overArgument = false;   // the isMouseOverButton argument
    bool downArgument = false;   // the isButtonDown argument
    bool downState = false;      // the button's state set to buttonDown first
    bool on = false;             // the button's toggle state set first
};

inline constexpr juce::uint32 decoy = 0xFFFF00FF;

/** Sets the button's toggle state and state as given; leaves them so. */
void apply (juce::TextButton& button, State state);

/** Background then text, as the button's paint calls them, on a transparent
    image of the button's size. Applies state first. */
juce::Image paint (juce::LookAndFeel& look, juce::TextButton& button, State state = {});

/** The background only. Applies state first. */
juce::Image background (juce::LookAndFeel& look, juce::TextButton& button, State state = {});

/** The text only. Applies state first. */
juce::Image text (juce::LookAndFeel& look, juce::TextButton& button, State state = {});

/** Background then text into a transparent w x h image (larger than the
    button, to show that nothing is drawn outside it). Applies state first. */
juce::Image paintInto (int w, int h, juce::LookAndFeel& look, juce::TextButton& button, State state = {});
} // namespace ButtonLookPaint
