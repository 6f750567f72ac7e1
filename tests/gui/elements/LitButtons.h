#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** What a strip of buttons shows, one character per button: '1' lit, '0' not. */
namespace LitButtons
{
inline const juce::Button& asButton (const juce::Button& b) { return b; }
inline const juce::Button& asButton (const juce::Button* b) { return *b; }

template <typename Buttons>
juce::String pattern (const Buttons& buttons)
{
    juce::String lit;

    for (auto&& b : buttons)
        lit << (asButton (b).getToggleState() ? "1" : "0");

    return lit;
}

/** The pattern with only button `index` lit among `count`. */
inline juce::String only (int index, int count)
{
    juce::String lit;

    for (int i = 0; i < count; ++i)
        lit << (i == index ? "1" : "0");

    return lit;
}

/** One timer tick of a strip, with its deferred update run at once. */
template <typename Strip>
void tick (Strip& strip)
{
    strip.timerCallback();
    strip.handleUpdateNowIfNeeded();
}
} // namespace LitButtons
