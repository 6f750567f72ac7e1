/*
 * Checks rendered text by drawing the expected string into a reference image on the same
 * background and comparing the two pixel by pixel. The draw overloads build the reference, either
 * on a copy of a given background or on a plain colour. The image overload of matches calls draw,
 * walks the compare area and reports how many pixels differ and which one differs first. The
 * colour overload of matches makes a plain background of the actual image's size and hands it to
 * the image overload.
 */
#include "support/gui/TextMatch.h"

#include "support/gui/PixelProbe.h"

#include <cstdlib>

namespace TextMatch
{
namespace
{
void drawText (juce::Image& image, const ExpectedText& expected)
{
    juce::Graphics g (image);
    g.setColour (expected.colour);
    g.setFont (expected.font);
    g.drawFittedText (expected.text, expected.area, expected.justification, expected.maxLines,
                      expected.minHorizontalScale);
}

// The largest absolute difference over the four channels, alpha included: (255, 10, 20, 30)
// against (250, 12, 20, 30) gives 5, so with the default tolerance of 2 that pixel counts as
// differing.
int distance (juce::Colour a, juce::Colour b) noexcept
{
    return juce::jmax (juce::jmax (std::abs ((int) a.getAlpha() - (int) b.getAlpha()),
                                   std::abs ((int) a.getRed() - (int) b.getRed())),
                       juce::jmax (std::abs ((int) a.getGreen() - (int) b.getGreen()),
                                   std::abs ((int) a.getBlue() - (int) b.getBlue())));
}
} // namespace

juce::Image draw (const ExpectedText& expected, const juce::Image& background)
{
    // A deep copy, so drawing the text leaves the caller's background untouched and one background
    // can serve several references.
    auto image = background.createCopy();
    drawText (image, expected);
    return image;
}

juce::Image draw (const ExpectedText& expected, juce::Colour background, int w, int h)
{
    // The new image starts transparent, and the full fill puts the reference on the same colour
    // the actual was drawn on.
    juce::Image image (juce::Image::ARGB, w, h, true, juce::SoftwareImageType());
    image.clear (image.getBounds(), background);
    drawText (image, expected);
    return image;
}

::testing::AssertionResult matches (const juce::Image& actual, const ExpectedText& expected,
                                    const juce::Image& background, int channelTolerance,
                                    juce::Rectangle<int> compareArea)
{
    // Both images are read at the same coordinates, so they must have the same bounds; this is
    // checked before anything is drawn.
    if (background.getBounds() != actual.getBounds())
        return ::testing::AssertionFailure() << "background is " << background.getBounds().toString()
                                             << ", the drawing " << actual.getBounds().toString();

    const auto reference = draw (expected, background);
    // An empty compareArea means the text's own area, and either is clipped to the image: x 4, y
    // 2, 40 x 20 in a 30 x 30 image becomes x 4, y 2, 26 x 20.
    const auto area = (compareArea.isEmpty() ? expected.area : compareArea).getIntersection (actual.getBounds());

    if (area.isEmpty())
        return ::testing::AssertionFailure() << "nothing to compare: the area lies outside the image";

    int differing = 0;
    juce::Point<int> first;

    // Every pixel is counted, not just the first, so the message shows how widespread the mismatch
    // is.
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (distance (actual.getPixelAt (x, y), reference.getPixelAt (x, y)) > channelTolerance)
                if (differing++ == 0)
                    first = { x, y };

    if (differing == 0)
        return ::testing::AssertionSuccess();

    return ::testing::AssertionFailure()
           << differing << " pixel(s) of " << area.toString() << " differ from \"" << expected.text
           << "\" in " << expected.font.getTypefaceName() << " " << expected.font.getHeight()
           << " px; first (" << first.x << ", " << first.y << ") is "
           << PixelProbe::hex (actual.getPixelAt (first.x, first.y)) << ", expected "
           << PixelProbe::hex (reference.getPixelAt (first.x, first.y));
}

::testing::AssertionResult matches (const juce::Image& actual, const ExpectedText& expected,
                                    juce::Colour background, int channelTolerance,
                                    juce::Rectangle<int> compareArea)
{
    // Built at actual's width and height, so the bounds check in the image overload always passes.
    juce::Image plain (juce::Image::ARGB, actual.getWidth(), actual.getHeight(), true, juce::SoftwareImageType());
    plain.clear (plain.getBounds(), background);
    return matches (actual, expected, plain, channelTolerance, compareArea);
}
} // namespace TextMatch
