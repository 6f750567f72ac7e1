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

/** Each headless state source alone (`using namespace ButtonLookPaint::States;`). */
namespace States
{
inline const State idle {};
inline const State overArgument { true, false, false, false };
inline const State downArgument { false, true, false, false };
inline const State downState { false, false, true, false };
inline const State toggledOn { false, false, false, true };
} // namespace States

/** "idle", "hover argument", "pressed argument", "down state" or "on": the
    first source set, for messages. */
const char* describe (const State& state);

/** The colours an owner sets on a button. */
struct Colours
{
    juce::Colour button;     // buttonColourId
    juce::Colour buttonOn;   // buttonOnColourId
    juce::Colour textOff;    // textColourOffId
    juce::Colour textOn;     // textColourOnId
};

/** Sizes the button to w x h, attaches the look (colours not set on the
    button fall back on it) and sets the colours on the button. */
void attach (juce::TextButton& button, juce::LookAndFeel& look, int w, int h, const Colours& colours);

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
