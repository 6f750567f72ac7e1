/*
 * Scans every pixel to count exact differences in an area, or to bound the pixels that differ or
 * that match one colour. Both box functions share one scanner that takes a per-pixel test.
 */
#include "support/gui/ImageCompare.h"

#include <functional>

namespace ImageCompare
{
namespace
{
juce::Rectangle<int> boxWhere (const juce::Image& image, const std::function<bool (int, int)>& test)
{
    // Bounds start inverted, so any hit shrinks left and top and grows right and bottom; right
    // staying -1 means no pixel passed.
    int left = image.getWidth(), top = image.getHeight(), right = -1, bottom = -1;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (test (x, y))
            {
                left = juce::jmin (left, x);
                top = juce::jmin (top, y);
                right = juce::jmax (right, x);
                bottom = juce::jmax (bottom, y);
            }

    if (right < 0)
        return {};

    // Inclusive bounds become a size: hits at (2, 3) and (5, 4) give x 2, y 3, width 4, height 2.
    return { left, top, right - left + 1, bottom - top + 1 };
}

juce::Rectangle<int> areaOf (const juce::Image& a, juce::Rectangle<int> area)
{
    return area.isEmpty() ? a.getBounds() : area.getIntersection (a.getBounds());
}
} // namespace

int differenceCount (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
{
    // An empty area means all of a, and the result is also clipped to b, so both reads stay inside
    // their images.
    const auto r = areaOf (a, area).getIntersection (b.getBounds());
    int count = 0;

    for (int y = r.getY(); y < r.getBottom(); ++y)
        for (int x = r.getX(); x < r.getRight(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                ++count;

    return count;
}

juce::Rectangle<int> differenceBox (const juce::Image& a, const juce::Image& b)
{
    return boxWhere (a, [&] (int x, int y) { return a.getPixelAt (x, y) != b.getPixelAt (x, y); });
}

juce::Rectangle<int> boxOfColour (const juce::Image& image, juce::Colour colour)
{
    return boxWhere (image, [&] (int x, int y) { return image.getPixelAt (x, y) == colour; });
}
} // namespace ImageCompare
