#pragma once

#include <gtest/gtest.h>

#include <juce_graphics/juce_graphics.h>

/** Reading what was drawn. Colours are the image's pixels unpremultiplied
    (Image::getPixelAt): the alpha byte is exact, red, green and blue of
    translucent pixels may be off by rounding, hence the channel tolerance.

        EXPECT_TRUE (PixelProbe::matches (image, 0, 0, juce::Colour (0xFFCFCFCFu)));
        EXPECT_TRUE (PixelProbe::allMatch (image, { 0, 0, 120, 1 }, juce::Colour (0xFFCFCFCFu)));
        auto box = PixelProbe::inkBox (image);   // bounds of everything not transparent */
namespace PixelProbe
{
/** The pixel at (x, y); transparent black outside the image. */
juce::Colour at (const juce::Image& image, int x, int y);

/** Alpha equal to expected's alpha byte, red, green and blue each within
    channelTolerance. */
::testing::AssertionResult matches (const juce::Image& image, int x, int y, juce::Colour expected,
                                    int channelTolerance = 0);

/** matches() for every pixel of area (clipped to the image; an empty result fails).
    The message names the first pixel that differs and how many do. */
::testing::AssertionResult allMatch (const juce::Image& image, juce::Rectangle<int> area, juce::Colour expected,
                                     int channelTolerance = 0);

/** True when pixel differs from background by more than threshold in some
    channel; against a fully transparent background only alpha counts. */
bool isInk (juce::Colour pixel, juce::Colour background, int threshold = 0) noexcept;

/** Smallest rectangle holding every ink pixel of area (default: whole image);
    empty when there is none. */
juce::Rectangle<int> inkBox (const juce::Image& image, juce::Rectangle<int> area = {},
                             juce::Colour background = juce::Colours::transparentBlack, int threshold = 0);

/** Number of ink pixels in area (default: whole image). */
int inkCount (const juce::Image& image, juce::Rectangle<int> area = {},
              juce::Colour background = juce::Colours::transparentBlack, int threshold = 0);

/** "0xAARRGGBB", for messages. */
std::string hex (juce::Colour colour);
} // namespace PixelProbe
