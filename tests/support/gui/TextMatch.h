#pragma once

#include <gtest/gtest.h>

#include <juce_graphics/juce_graphics.h>

/** Render-equivalence for text: what a look drew is compared, pixel by pixel,
    with the string drawn by plain Graphics::drawFittedText with the intended
    font, area, justification, line count and minimum horizontal scale on the
    same background. Tells "C#5" from "C5" and 15 px from 14 px, without golden
    images. Install the look that resolves the fonts first (ScopedDefaultLook).

        const ExpectedText caption { "C#5", juce::Font ("Nevis", 15.0f, juce::Font::bold),
                                     { 4, 2, 40, 20 }, juce::Justification::centred, 1, 1.0f,
                                     juce::Colours::white };
        EXPECT_TRUE (TextMatch::matches (rendered, caption, juce::Colours::black)); */
struct ExpectedText
{
    juce::String text;
    juce::Font font;
    juce::Rectangle<int> area;
    juce::Justification justification = juce::Justification::centred;
    int maxLines = 1;
    float minHorizontalScale = 0.0f;   // 0: the framework's default (0.7)
    juce::Colour colour = juce::Colours::black;
};

namespace TextMatch
{
/** background with the expected text drawn on it. */
juce::Image draw (const ExpectedText& expected, const juce::Image& background);

/** A w x h image filled with background, with the expected text drawn on it. */
juce::Image draw (const ExpectedText& expected, juce::Colour background, int w, int h);

/** Every pixel of compareArea (default: the text's area) of actual equals the
    expected drawing within channelTolerance in each channel, alpha included.
    The message names how many pixels differ and the first. */
::testing::AssertionResult matches (const juce::Image& actual, const ExpectedText& expected,
                                    const juce::Image& background, int channelTolerance = 2,
                                    juce::Rectangle<int> compareArea = {});

/** The same on a plain background colour. */
::testing::AssertionResult matches (const juce::Image& actual, const ExpectedText& expected,
                                    juce::Colour background, int channelTolerance = 2,
                                    juce::Rectangle<int> compareArea = {});
} // namespace TextMatch
