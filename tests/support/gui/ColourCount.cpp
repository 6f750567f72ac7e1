/*
 * Counts the pixels of an image that match a colour within a per-channel tolerance.
 */
#include "support/gui/ColourCount.h"

#include <cstdlib>

namespace ColourCount
{
int of (const juce::Image& image, juce::Colour colour, juce::Rectangle<int> area, int channelTolerance)
{
    const auto within = [channelTolerance] (int a, int b) { return std::abs (a - b) <= channelTolerance; };
    // An empty area means the whole image, and either way the region is clipped to the image, so
    // an area partly outside counts only its inside pixels.
    const auto region = (area.isEmpty() ? image.getBounds() : area).getIntersection (image.getBounds());
    int count = 0;

    for (int y = region.getY(); y < region.getBottom(); ++y)
        for (int x = region.getX(); x < region.getRight(); ++x)
        {
            const auto p = image.getPixelAt (x, y);

            // Every channel, alpha included, must be within tolerance: with a tolerance of 2, a
            // pixel off by 3 in red alone is not counted.
            if (within (p.getAlpha(), colour.getAlpha()) && within (p.getRed(), colour.getRed())
                && within (p.getGreen(), colour.getGreen()) && within (p.getBlue(), colour.getBlue()))
                ++count;
        }

    return count;
}
} // namespace ColourCount
