/*
 * Reads pixels and judges them against expected or background colours. Single-pixel and area
 * checks return gtest results whose messages show colours in hex, and the ink functions bound or
 * count pixels that stand out from a background. Checks need alpha to match exactly, while red,
 * green and blue may differ by a tolerance; reads outside the image give transparent black.
 */
#include "support/gui/PixelProbe.h"

#include <cstdlib>

namespace PixelProbe
{
namespace
{
juce::Rectangle<int> clippedArea (const juce::Image& image, juce::Rectangle<int> area)
{
    // An empty area stands for the whole image; any other area is clipped to it.
    return area.isEmpty() ? image.getBounds() : area.getIntersection (image.getBounds());
}

int channelDistance (juce::Colour a, juce::Colour b) noexcept
{
    // Colour channels only: callers handle alpha separately.
    return juce::jmax (std::abs ((int) a.getRed() - (int) b.getRed()),
                       std::abs ((int) a.getGreen() - (int) b.getGreen()),
                       std::abs ((int) a.getBlue() - (int) b.getBlue()));
}

bool sameColour (juce::Colour actual, juce::Colour expected, int channelTolerance) noexcept
{
    // Alpha must be equal, so FF808080 against FF828080 passes at tolerance 2, while 80808080
    // against FF808080 fails at any tolerance.
    return actual.getAlpha() == expected.getAlpha() && channelDistance (actual, expected) <= channelTolerance;
}
} // namespace

std::string hex (juce::Colour colour)
{
    return "0x" + colour.toDisplayString (true).toStdString();
}

juce::Colour at (const juce::Image& image, int x, int y)
{
    if (! image.getBounds().contains (x, y))
        return juce::Colours::transparentBlack;

    return image.getPixelAt (x, y);
}

::testing::AssertionResult matches (const juce::Image& image, int x, int y, juce::Colour expected,
                                    int channelTolerance)
{
    // Checked here so an off-image point fails with its own message instead of being compared as
    // transparent black.
    if (! image.getBounds().contains (x, y))
        return ::testing::AssertionFailure() << "(" << x << ", " << y << ") lies outside the "
                                             << image.getWidth() << "x" << image.getHeight() << " image";

    const auto actual = at (image, x, y);

    if (sameColour (actual, expected, channelTolerance))
        return ::testing::AssertionSuccess();

    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << hex (actual) << ", expected "
                                         << hex (expected) << " (channel tolerance " << channelTolerance << ")";
}

::testing::AssertionResult allMatch (const juce::Image& image, juce::Rectangle<int> area, juce::Colour expected,
                                     int channelTolerance)
{
    // Intersected directly rather than through clippedArea, so an empty area fails instead of
    // meaning the whole image.
    const auto clipped = area.getIntersection (image.getBounds());

    if (clipped.isEmpty())
        return ::testing::AssertionFailure() << "area " << area.toString() << " holds no pixel of the image";

    int differing = 0;
    juce::Point<int> first;
    juce::Colour firstColour;

    for (int y = clipped.getY(); y < clipped.getBottom(); ++y)
        for (int x = clipped.getX(); x < clipped.getRight(); ++x)
            if (const auto c = at (image, x, y); ! sameColour (c, expected, channelTolerance))
            {
                // Post-increment: only the first mismatch in row order is stored with its colour.
                if (differing++ == 0)
                {
                    first = { x, y };
                    firstColour = c;
                }
            }

    if (differing == 0)
        return ::testing::AssertionSuccess();

    return ::testing::AssertionFailure() << differing << " pixel(s) of " << clipped.toString() << " differ from "
                                         << hex (expected) << ", first (" << first.x << ", " << first.y << ") is "
                                         << hex (firstColour);
}

bool isInk (juce::Colour pixel, juce::Colour background, int threshold) noexcept
{
    const auto alphaDistance = std::abs ((int) pixel.getAlpha() - (int) background.getAlpha());

    // Against a fully transparent background the colour channels are ignored: on transparent black
    // at threshold 0, pixel 01FF0000 is ink and 00FF0000 is not.
    if (background.getAlpha() == 0)
        return alphaDistance > threshold;

    // Otherwise the largest of the alpha and colour gaps must exceed threshold: FF000000 on
    // FF0A0A0A is ink at threshold 9 but not at 10.
    return juce::jmax (alphaDistance, channelDistance (pixel, background)) > threshold;
}

juce::Rectangle<int> inkBox (const juce::Image& image, juce::Rectangle<int> area, juce::Colour background,
                             int threshold)
{
    const auto clipped = clippedArea (image, area);
    // Bounds start inverted, just past the clipped edges; right still below left afterwards means
    // no ink pixel was found.
    int left = clipped.getRight(), right = clipped.getX() - 1, top = clipped.getBottom(), bottom = clipped.getY() - 1;

    for (int y = clipped.getY(); y < clipped.getBottom(); ++y)
        for (int x = clipped.getX(); x < clipped.getRight(); ++x)
            if (isInk (at (image, x, y), background, threshold))
            {
                left = juce::jmin (left, x);
                right = juce::jmax (right, x);
                top = juce::jmin (top, y);
                bottom = juce::jmax (bottom, y);
            }

    if (right < left)
        return {};

    return { left, top, right - left + 1, bottom - top + 1 };
}

int inkCount (const juce::Image& image, juce::Rectangle<int> area, juce::Colour background, int threshold)
{
    const auto clipped = clippedArea (image, area);
    int count = 0;

    for (int y = clipped.getY(); y < clipped.getBottom(); ++y)
        for (int x = clipped.getX(); x < clipped.getRight(); ++x)
            if (isInk (at (image, x, y), background, threshold))
                ++count;

    return count;
}
} // namespace PixelProbe
