/*
 * Pins the exact arithmetic of the look helpers: alpha fractions to bytes, rectangle reduction
 * clamped at zero, font construction and the inset caption area of a button. Each is checked
 * against tables of inputs and expected outputs.
 */
#include <gtest/gtest.h>

#include "lookandfeel/LookHelpers.h"

namespace
{
TEST (LookHelpers, AlphaFractionToByteTruncatesAfterScalingBy255_996)
{
    // The fraction is scaled by 255.996 and truncated. 0.3 gives 76.8, so 0x4C, and 0.7 gives
    // 179.2, so 0xB3. Values below 0 clamp to 0x00 and values above 1 clamp to 0xFF.
    const struct { float in; int out; } cases[] = {
        { -0.5f, 0x00 }, { 0.0f, 0x00 }, { 0.3f, 0x4C }, { 0.7f, 0xB3 }, { 0.8f, 0xCC },
        { 0.999f, 0xFF }, { 1.0f, 0xFF }, { 2.0f, 0xFF },
    };

    for (auto c : cases)
        EXPECT_EQ ((int) LookHelpers::alphaByte (c.in), c.out) << "alpha " << c.in;

    EXPECT_EQ (LookHelpers::withAlphaFraction (juce::Colour (0xFF123456u), 0.7f).getARGB(), 0xB3123456u);
    EXPECT_EQ (LookHelpers::withAlphaByte (juce::Colour (0x00FFFFFFu), 0x21).getARGB(), 0x21FFFFFFu);
}

TEST (LookHelpers, ReducedRectangleSizesStopAtZero)
{
    // Width is 30 - 2 * 4 = 22. Height 8 - 2 * 5 = -2 is clamped to 0, while the origin still
    // moves to (14, 25).
    EXPECT_EQ (LookHelpers::reducedClamped (juce::Rectangle<int> (10, 20, 30, 8), 4, 5),
               juce::Rectangle<int> (14, 25, 22, 0));
    EXPECT_EQ (LookHelpers::reducedClamped (juce::Rectangle<float> (0.0f, 0.0f, 3.0f, 40.0f), 2.5f, 1.0f),
               juce::Rectangle<float> (2.5f, 1.0f, 0.0f, 38.0f));
}

TEST (LookHelpers, FontByKeyCarriesNameHeightAndBoldFlag)
{
    const auto bold = LookHelpers::fontFor ("Nevis", 17.5f, true);
    const auto plain = LookHelpers::fontFor ("Robot Medium", 9.0f, false);

    EXPECT_EQ (bold.getTypefaceName(), "Nevis");
    EXPECT_FLOAT_EQ (bold.getHeight(), 17.5f);
    EXPECT_TRUE (bold.isBold());
    EXPECT_EQ (plain.getTypefaceName(), "Robot Medium");
    EXPECT_FALSE (plain.isBold());
}

TEST (LookHelpers, IndentedCaptionAreaFollowsSizeFontAndConnectedEdges)
{
    using R = juce::Rectangle<int>;
    // At a width of 4 there is no caption area at all. A connected edge changes the inset on that
    // side: connecting on the left moves x from 9 to 5, and connecting on the right keeps x and
    // widens the area by 4.
    const struct { int w, h; float font; bool left, right; std::optional<R> area; } cases[] = {
        { 40, 20, 13.0f, false, false, R (7, 4, 26, 12) },
        { 100, 30, 22.5f, false, false, R (9, 4, 82, 22) },
        { 100, 30, 22.5f, true, false, R (5, 4, 86, 22) },
        { 100, 30, 22.5f, false, true, R (9, 4, 86, 22) },
        { 60, 20, 14.0f, false, false, R (7, 4, 46, 12) },
        { 60, 20, 14.0f, true, false, R (4, 4, 49, 12) },
        { 60, 10, 14.0f, false, false, R (4, 3, 52, 4) },
        { 4, 30, 14.0f, false, false, std::nullopt },
    };

    for (const auto& c : cases)
        EXPECT_EQ (LookHelpers::indentedCaptionArea (c.w, c.h, c.font, c.left, c.right), c.area)
            << c.w << "x" << c.h << " font " << c.font << " connected " << c.left << c.right;

    juce::TextButton button;
    button.setBounds (0, 0, 60, 20);
    button.setConnectedEdges (juce::Button::ConnectedOnLeft);
    // The button overload must agree with the plain form for the same left-connected 60 x 20 case.
    EXPECT_EQ (LookHelpers::indentedCaptionArea (button, 14.0f), R (4, 4, 49, 12));
}
} // namespace
