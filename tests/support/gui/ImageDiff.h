#pragma once

#include <gtest/gtest.h>

#include <juce_graphics/juce_graphics.h>

/** Whether two drawings are the same picture, e.g. a control drawn in two
    states that must look alike. Message thread.

        EXPECT_TRUE (ImageDiff::same (render (knobA), render (knobB))); */
namespace ImageDiff
{
/** Same size and every pixel equal within channelTolerance in each channel,
    alpha included. The message names how many pixels differ and the first. */
::testing::AssertionResult same (const juce::Image& a, const juce::Image& b, int channelTolerance = 0);
} // namespace ImageDiff
