#pragma once

#include <optional>

#include <juce_gui_basics/juce_gui_basics.h>

/** Small rules the looks share. Pure functions; any thread. */
namespace LookHelpers
{
/** colour with its alpha byte replaced by alpha (exact; Colour::withAlpha (float)
    rounds, so 0.7f would give 0xB2 where the design means 0xB3). */
juce::Colour withAlphaByte (juce::Colour colour, juce::uint8 alpha) noexcept;

/** Alpha fraction to byte: <= 0 -> 0, >= 1 -> 255, else trunc (v * 255.996)
    (0.7 -> 0xB3, 0.8 -> 0xCC, 0.3 -> 0x4C). */
juce::uint8 alphaByte (float alpha) noexcept;

/** colour with the alpha byte alphaByte (alpha) gives. */
juce::Colour withAlphaFraction (juce::Colour colour, float alpha) noexcept;

/** r moved in by dx at the left and right and by dy at the top and bottom; a
    width or height that would fall below zero is zero (position as moved). */
juce::Rectangle<float> reducedClamped (juce::Rectangle<float> r, float dx, float dy) noexcept;
juce::Rectangle<int> reducedClamped (juce::Rectangle<int> r, int dx, int dy) noexcept;

/** The font the looks ask for: typeface name key at height, bold flag or plain. */
juce::Font fontFor (const juce::String& key, float height, bool bold);

/** Caption area of the framework's classic button text layout, for a w x h
    button whose caption font has fontHeight:
      yIndent    = min (4, roundToInt (h * 0.3))
      cornerSize = min (w, h) / 2
      indent     = min (roundToInt (fontHeight * 0.6), 2 + cornerSize / (connected side ? 4 : 2))
      area       = (leftIndent, yIndent, w - leftIndent - rightIndent, h - 2 * yIndent)
    Empty (no caption is drawn) when the text width is not positive. */
std::optional<juce::Rectangle<int>> indentedCaptionArea (int w, int h, float fontHeight,
                                                         bool connectedLeft, bool connectedRight) noexcept;

/** The same for a button, from its size and edge connections. */
std::optional<juce::Rectangle<int>> indentedCaptionArea (const juce::Button& button, float fontHeight) noexcept;
} // namespace LookHelpers
