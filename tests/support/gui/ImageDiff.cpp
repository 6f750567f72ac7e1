/*
 * Compares two images pixel by pixel under a per-channel tolerance and returns a gtest result that
 * reports how many pixels differ and the colours at the first one in row order.
 */
#include "support/gui/ImageDiff.h"

#include "support/gui/PixelProbe.h"

#include <cstdlib>

namespace ImageDiff
{
::testing::AssertionResult same (const juce::Image& a, const juce::Image& b, int channelTolerance)
{
    // Sizes are checked first, so the scan over a's pixels also reads inside b.
    if (a.getBounds() != b.getBounds())
        return ::testing::AssertionFailure() << "sizes differ: " << a.getBounds().toString() << " and "
                                             << b.getBounds().toString();

    // The largest absolute gap among alpha, red, green and blue: FF102030 against FF102533 gives
    // 5, which fails at tolerance 4 and passes at 5.
    const auto distance = [] (juce::Colour p, juce::Colour q) {
        return juce::jmax (juce::jmax (std::abs ((int) p.getAlpha() - (int) q.getAlpha()),
                                       std::abs ((int) p.getRed() - (int) q.getRed())),
                           juce::jmax (std::abs ((int) p.getGreen() - (int) q.getGreen()),
                                       std::abs ((int) p.getBlue() - (int) q.getBlue())));
    };

    int differing = 0;
    juce::Point<int> first;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (distance (a.getPixelAt (x, y), b.getPixelAt (x, y)) > channelTolerance)
                if (differing++ == 0)
                    first = { x, y };

    if (differing == 0)
        return ::testing::AssertionSuccess();

    return ::testing::AssertionFailure() << differing << " pixel(s) differ; first (" << first.x << ", " << first.y
                                         << "): " << PixelProbe::hex (a.getPixelAt (first.x, first.y)) << " and "
                                         << PixelProbe::hex (b.getPixelAt (first.x, first.y));
}
} // namespace ImageDiff
