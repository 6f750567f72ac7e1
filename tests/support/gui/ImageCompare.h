#pragma once

#include <gtest/gtest.h>

#include <juce_graphics/juce_graphics.h>

/** Comparing two drawings of the same size pixel by pixel (exact bytes), and
    finding where a colour lies. For "this flag changes nothing" and "this
    flag changes exactly that ring" checks.

        EXPECT_TRUE (ImageCompare::equal (pressed, idle));
        EXPECT_EQ (ImageCompare::differenceCount (hovered, idle), 104); */
namespace ImageCompare
{
/** Every pixel of area (default: all) equal; the message names the first that differs. */
::testing::AssertionResult equal (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area = {});

/** Number of pixels of area (default: all) that differ. */
int differenceCount (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area = {});

/** Smallest rectangle holding every differing pixel; empty when none differs. */
juce::Rectangle<int> differenceBox (const juce::Image& a, const juce::Image& b);

/** Smallest rectangle holding every pixel exactly equal to colour (alpha too);
    empty when there is none. */
juce::Rectangle<int> boxOfColour (const juce::Image& image, juce::Colour colour);
} // namespace ImageCompare
