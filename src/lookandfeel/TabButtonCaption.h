#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The caption both tab-button looks draw: bold, 0.68 of the button's height
    for a lone ">" or "<" (compared untrimmed), 0.6 otherwise, on one line in
    the classic indented caption area, squashed to at most half width; nothing
    when the indents leave no room. The colour is the caller's: the looks take
    it from their own colour table, never from the button. Message thread. */
namespace TabButtonCaption
{
void draw (juce::Graphics&, const juce::TextButton&, const juce::String& typefaceKey, juce::Colour colour);
} // namespace TabButtonCaption
