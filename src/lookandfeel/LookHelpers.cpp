/*
 * Holds small pure helpers: an exact alpha byte, rectangles shrunk with their size clamped at
 * zero, the bold-or-plain font, and the classic button caption layout, which the button overload
 * feeds from the button's size and connected edges.
 */
#include "lookandfeel/LookHelpers.h"

namespace LookHelpers
{
juce::Colour withAlphaByte (juce::Colour colour, juce::uint8 alpha) noexcept
{
    return colour.withAlpha (alpha);
}

juce::uint8 alphaByte (float alpha) noexcept
{
    if (alpha <= 0.0f)
        return 0;

    if (alpha >= 1.0f)
        return 255;

    // Checked against 255.996 rather than 255, 0.7 gives 179.197, which truncates to 0xB3; 0.7 *
    // 255 = 178.5 would truncate to 0xB2.
    return (juce::uint8) (alpha * 255.996f);
}

juce::Colour withAlphaFraction (juce::Colour colour, float alpha) noexcept
{
    return withAlphaByte (colour, alphaByte (alpha));
}

juce::Rectangle<float> reducedClamped (juce::Rectangle<float> r, float dx, float dy) noexcept
{
    return { r.getX() + dx, r.getY() + dy,
             juce::jmax (0.0f, r.getWidth() - 2.0f * dx), juce::jmax (0.0f, r.getHeight() - 2.0f * dy) };
}

juce::Rectangle<int> reducedClamped (juce::Rectangle<int> r, int dx, int dy) noexcept
{
    return { r.getX() + dx, r.getY() + dy,
             juce::jmax (0, r.getWidth() - 2 * dx), juce::jmax (0, r.getHeight() - 2 * dy) };
}

juce::Font fontFor (const juce::String& key, float height, bool bold)
{
    return juce::Font (key, height, bold ? juce::Font::bold : juce::Font::plain);
}

std::optional<juce::Rectangle<int>> indentedCaptionArea (int w, int h, float fontHeight,
                                                         bool connectedLeft, bool connectedRight) noexcept
{
    // For a 60 x 20 button with a 12-px font: yIndent = min (4, 6) = 4, cornerSize = 10,
    // indentLimit = 7, and both unconnected indents are min (7, 2 + 5) = 7, so the area is (7, 4,
    // 46, 12).
    const auto yIndent = juce::jmin (4, juce::roundToInt ((float) h * 0.3f));
    const auto cornerSize = juce::jmin (w, h) / 2;
    const auto indentLimit = juce::roundToInt (fontHeight * 0.6f);
    const auto leftIndent = juce::jmin (indentLimit, 2 + cornerSize / (connectedLeft ? 4 : 2));
    const auto rightIndent = juce::jmin (indentLimit, 2 + cornerSize / (connectedRight ? 4 : 2));
    const auto textWidth = w - leftIndent - rightIndent;

    // For w = 8, h = 20, cornerSize is 4 and both indents are 4, so the width is 0 and callers
    // skip the caption.
    if (textWidth <= 0)
        return std::nullopt;

    return juce::Rectangle<int> (leftIndent, yIndent, textWidth, h - yIndent * 2);
}

std::optional<juce::Rectangle<int>> indentedCaptionArea (const juce::Button& button, float fontHeight) noexcept
{
    return indentedCaptionArea (button.getWidth(), button.getHeight(), fontHeight,
                                button.isConnectedOnLeft(), button.isConnectedOnRight());
}
} // namespace LookHelpers
