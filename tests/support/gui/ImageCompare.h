#pragma once

#include <juce_graphics/juce_graphics.h>

/** Where two drawings of the same size differ (exact bytes), and where a
    colour lies: for "this flag changes exactly that ring" checks (whether two
    drawings are alike at all: ImageDiff::same). Message thread.

        EXPECT_EQ (ImageCompare::differenceCount (hovered, idle), 104);
        EXPECT_EQ (ImageCompare::boxOfColour (image, lit), juce::Rectangle<int> (2, 2, 16, 6)); */
namespace ImageCompare
{
/** Number of pixels of area (default: all) that differ. */
int differenceCount (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area = {});

/** Smallest rectangle holding every differing pixel; empty when none differs. */
juce::Rectangle<int> differenceBox (const juce::Image& a, const juce::Image& b);

/** Smallest rectangle holding every pixel exactly equal to colour (alpha too);
    empty when there is none. */
juce::Rectangle<int> boxOfColour (const juce::Image& image, juce::Colour colour);
} // namespace ImageCompare
