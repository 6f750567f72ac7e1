/*
 * Checks that TextMatch::matches can tell a bold Nevis label caption from one that differs by one
 * character or one point of height, in either direction. The label helper renders a real
 * juce::Label offscreen at 60 x 24. The expected helper describes the same caption, area and
 * colour, so between the two only the text or the height varies.
 */
#include <gtest/gtest.h>

#include "lookandfeel/VkBrindle_CLAF_Common.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/ScopedDefaultLook.h"
#include "support/gui/TextMatch.h"

namespace
{
// The comparison must be sharp enough for the looks' captions: one character
// or one pixel of font height apart must fail.
class TextMatchHarness : public ::testing::Test
{
protected:
    VkBrindle_CLAF_Common look;
    // Declared after look, so the look is built before it is installed and is destroyed only after
    // this member has been torn down.
    ScopedDefaultLook installed { look };

    static juce::Image label (const juce::String& text, float height)
    {
        juce::Label l;
        l.setText (text, juce::dontSendNotification);
        l.setFont (juce::Font ("Nevis", height, juce::Font::bold));
        l.setJustificationType (juce::Justification::centred);
        // No border and a minimum horizontal scale of 1 keep the caption from being squeezed, and
        // it is centred over the full 60 x 24 area that the expected text also names.
        l.setBorderSize ({});
        l.setColour (juce::Label::backgroundColourId, juce::Colours::black);
        l.setColour (juce::Label::textColourId, juce::Colours::white);
        l.setMinimumHorizontalScale (1.0f);
        return OffscreenRender::component (l, 60, 24);
    }

    static ExpectedText expected (const juce::String& text, float height)
    {
        return { text, juce::Font ("Nevis", height, juce::Font::bold), { 0, 0, 60, 24 },
                 juce::Justification::centred, 1, 1.0f, juce::Colours::white };
    }
};

TEST_F (TextMatchHarness, AcceptsTheSameTextAndRejectsAnotherStringOrSize)
{
    const auto drawn = label ("C#5", 15.0f);

    EXPECT_TRUE (TextMatch::matches (drawn, expected ("C#5", 15.0f), juce::Colours::black));
    EXPECT_FALSE (TextMatch::matches (drawn, expected ("C5", 15.0f), juce::Colours::black));
    EXPECT_FALSE (TextMatch::matches (drawn, expected ("C#5", 14.0f), juce::Colours::black));
    EXPECT_FALSE (TextMatch::matches (label ("C5", 15.0f), expected ("C#5", 15.0f), juce::Colours::black));
}
} // namespace
