/*
 * Checks the polarity, on-off and rate-sync switch looks from ToggleLookFixture. Each test renders
 * a button's background, text or whole paint and compares it with probes, expected text or images
 * drawn directly with Graphics. Polarity lights one of two blocks and darkens the sign above it;
 * on-off slides a knob and a caption along a fixed track and frames the corners on hover;
 * rate-sync moves a shadowed knob along an inset track under two fixed captions. The last test
 * holds both slide switches to one rule for a text button's font and width.
 */
#include "ToggleLookFixture.h"

#include <cmath>

namespace
{
using R = juce::Rectangle<int>;
using P = juce::Point<int>;
using juce::Colour;

class SwitchLooks : public ToggleLookFixture
{
protected:
    // Fixed colours the on-off look must draw its track and knob in, even on a coloured button.
    static constexpr juce::uint32 track = 0xFF222222u;
    static constexpr juce::uint32 knob = 0xFFDCDCDCu;
};

TEST_F (SwitchLooks, PolarityLightsTheBlockUnderPlusWhenOffAndUnderMinusWhenOn)
{
    // Off lights the left block, under the plus; on lights the right one, under the minus. Each
    // block sits 1 px in from the edge, and column w/2 - 1 between the blocks keeps the off
    // colour, as the corners do: column 19 at 40 wide, 29 at 60.
    const struct { int w, h; bool on; R lit; P litProbe, unlitProbe; } cases[] = {
        { 40, 20, false, R (1, 1, 18, 18), P (3, 3), P (19, 3) },
        { 40, 20, true, R (20, 1, 18, 18), P (36, 3), P (19, 3) },
        { 60, 24, false, R (1, 1, 28, 22), P (28, 12), P (29, 12) },
        { 60, 24, true, R (30, 1, 28, 22), P (30, 12), P (29, 12) },
    };

    for (const auto& c : cases)
    {
        auto b = makeColouredButton (polarity, c.w, c.h, c.on, "Swing");
        const auto image = ButtonLookRender::background (polarity, *b, false, false);
        // The box bounding all on-coloured pixels must be exactly the lit block.
        EXPECT_EQ (ImageCompare::boxOfColour (image, Colour (onColour)), c.lit) << c.w << "x" << c.h << " on " << c.on;
        EXPECT_TRUE (PixelProbe::matches (image, c.litProbe.x, c.litProbe.y, Colour (onColour)));
        EXPECT_TRUE (PixelProbe::matches (image, c.unlitProbe.x, c.unlitProbe.y, Colour (offColour)));
        EXPECT_TRUE (PixelProbe::matches (image, 0, 0, Colour (offColour)));
    }
}

TEST_F (SwitchLooks, PolaritySignsAreDarkOverTheLitBlockAndGreyOverTheOther)
{
    const auto signFont = font ("Robot Bold", 19.0f);
    const Colour dark (0xFF020202u), grey (0xFF959595u);

    for (const bool on : { false, true })
    {
        auto b = makeColouredButton (polarity, 40, 20, on, "Swing");
        const auto image = ButtonLookRender::text (polarity, *b, false, false);
        // The plus fills the left half and the minus the right; the sign over the lit block is
        // dark, the other grey.
        const ExpectedText plus { "+", signFont, { 0, 0, 20, 20 }, juce::Justification::centred, 1, 0.5f, on ? grey : dark };
        const ExpectedText minus { "-", signFont, { 20, 0, 20, 20 }, juce::Justification::centred, 1, 0.5f, on ? dark : grey };
        EXPECT_TRUE (TextMatch::matches (image, plus, juce::Colours::transparentBlack)) << "on " << on;
        EXPECT_TRUE (TextMatch::matches (image, minus, juce::Colours::transparentBlack)) << "on " << on;
    }
}

TEST_F (SwitchLooks, OnOffKnobSitsRightWhenOnAndLeftWhenOff)
{
    // Diameter trunc (0.31 w) at x trunc (0.635 w) on, trunc (0.103 w) off,
    // y = h/2 - d/2, outlined 0.02 w thick. Compared with that knob drawn on the
    // track, over the knob's half away from the caption.
    const struct { int w, h; bool on; int x, y, d; } cases[] = {
        { 60, 24, false, 6, 3, 18 }, { 60, 24, true, 38, 3, 18 },
        { 50, 20, false, 5, 3, 15 }, { 50, 20, true, 31, 3, 15 },
    };

    for (const auto& c : cases)
    {
        auto b = makeColouredButton (onOff, c.w, c.h, c.on);
        const auto image = ButtonLookRender::background (onOff, *b, false, false);
        const auto expected = OffscreenRender::call (c.w, c.h, [&] (juce::Graphics& g) {
            const juce::Rectangle<float> knobArea ((float) c.x, (float) c.y, (float) c.d, (float) c.d);
            g.setColour (Colour (track));
            g.fillRoundedRectangle (0.0f, 0.0f, (float) c.w, (float) c.h, 4.2f);
            g.setColour (Colour (knob));
            g.fillEllipse (knobArea);
            g.setColour (Colour (0x66C4C4C4u));
            g.drawEllipse (knobArea, 0.02f * (float) c.w);
        });

        const auto cx = c.x + c.d / 2;
        // From the knob's centre to 3 px past its edge, on the side away from the caption.
        // Example, 60 wide and on: cx = 47, so x 47 to 58.
        const auto half = c.on ? R (cx, 0, c.x + c.d + 3 - cx, c.h) : R (c.x - 3, 0, cx - c.x + 3, c.h);
        EXPECT_TRUE (ImageDiff::same (image.getClippedImage (half), expected.getClippedImage (half))) << c.w << "x" << c.h << " on " << c.on;
        // The knob's centre shows the plain knob colour.
        EXPECT_TRUE (PixelProbe::matches (image, cx, c.y + c.d / 2, Colour (knob)));
    }
}

TEST_F (SwitchLooks, OnOffCaptionStandsAwayFromTheKnob)
{
    const auto captionFont = font ("Robot Medium", 13.0f);
    // Both captions share this area; ON sits at its left and OFF at its right.
    const R area (9, 2, 42, 20);

    auto b = makeColouredButton (onOff, 60, 24, true, "Power");
    const ExpectedText on { "ON", captionFont, area, juce::Justification::centredLeft, 1, 0.5f, Colour (0xFFEEEEEEu) };
    // Compared over x 9 to 36 only, clear of the knob, which starts at x 38 when on.
    EXPECT_TRUE (TextMatch::matches (ButtonLookRender::background (onOff, *b, false, false), on, Colour (track), 2,
                                     { 9, 2, 28, 20 }));

    b->setToggleState (false, juce::dontSendNotification);
    const ExpectedText off { "OFF", captionFont, area, juce::Justification::centredRight, 1, 0.5f, Colour (0xFFEEEEEEu) };
    // Compared over x 26 to 50 only, clear of the knob, which ends before x 24 when off.
    EXPECT_TRUE (TextMatch::matches (ButtonLookRender::background (onOff, *b, false, false), off, Colour (track), 2,
                                     { 26, 2, 25, 20 }));
}

TEST_F (SwitchLooks, OnOffHoverFrameShowsOnlyOutsideTheRoundedCorners)
{
    for (const bool on : { false, true })
    {
        auto b = makeColouredButton (onOff, 60, 24, on);
        const auto idle = ButtonLookRender::background (onOff, *b, false, false);
        const auto hovered = ButtonLookRender::background (onOff, *b, true, false);

        // Corner pixels take the frame's colour only when hovered.
        EXPECT_TRUE (PixelProbe::matches (hovered, 0, 0, Colour (0x44000000u)));
        EXPECT_TRUE (PixelProbe::matches (hovered, 59, 23, Colour (0x44000000u)));
        EXPECT_TRUE (PixelProbe::matches (idle, 0, 0, juce::Colours::transparentBlack));
        // These strips leave out 5 px at each corner, so only the corners may differ.
        EXPECT_TRUE (ImageDiff::same (hovered.getClippedImage ({ 5, 0, 50, 24 }), idle.getClippedImage ({ 5, 0, 50, 24 }))) << "along the top and bottom edges";
        EXPECT_TRUE (ImageDiff::same (hovered.getClippedImage ({ 0, 5, 60, 14 }), idle.getClippedImage ({ 0, 5, 60, 14 }))) << "along the left and right edges";
    }
}

TEST_F (SwitchLooks, RateSyncTrackIsTheLowerHalfInsetByFifteenPercent)
{
    // 100 x 40: track (15, 18, 70, 20). Probes on the side away from the knob's shadow.
    auto b = makeColouredButton (rateSync, 100, 40, false);
    auto image = ButtonLookRender::background (rateSync, *b, false, false);

    // Inside the track near its top, bottom and right end, on the side away from the knob.
    for (auto p : { P (70, 19), P (70, 36), P (83, 28) })
        EXPECT_TRUE (PixelProbe::matches (image, p.x, p.y, Colour (offColour))) << p.toString();

    // Just outside the track above, below and past its right end.
    for (auto p : { P (70, 16), P (70, 39), P (86, 28) })
        EXPECT_TRUE (PixelProbe::matches (image, p.x, p.y, juce::Colours::transparentBlack)) << p.toString();

    b->setToggleState (true, juce::dontSendNotification);
    image = ButtonLookRender::background (rateSync, *b, false, false);
    // When on, the knob moves right, so the track's left end shows at x 16, while x 13 lies
    // outside it.
    EXPECT_TRUE (PixelProbe::matches (image, 16, 28, Colour (offColour)));
    EXPECT_TRUE (PixelProbe::matches (image, 13, 28, juce::Colours::transparentBlack));
}

TEST_F (SwitchLooks, RateSyncKnobSitsUnderSyncWhenOnAndUnderFreeWhenOff)
{
    // Diameter 21 at (58, 18) on, (19, 18) off, outlined 2.0 thick in a translucent
    // tint: the pixels of the plain knob colour are those the same knob drawn alone shows.
    for (const bool on : { false, true })
    {
        auto b = makeColouredButton (rateSync, 100, 40, on, "Rate");
        const auto image = ButtonLookRender::paint (rateSync, *b, false, false);
        // Off at x 19, inside the track's left end; on at x 58.
        const juce::Rectangle<float> knobArea (on ? 58.0f : 19.0f, 18.0f, 21.0f, 21.0f);
        const auto expected = OffscreenRender::call (100, 40, [&] (juce::Graphics& g) {
            g.setColour (Colour (onColour));
            g.fillEllipse (knobArea);
            g.setColour (Colour (onColour).brighter (0.1f).withAlpha ((juce::uint8) 0x4C));
            g.drawEllipse (knobArea, 2.0f);
        });

        // The plain-colour box of the knob drawn alone must not be empty, or comparing boxes would
        // prove nothing.
        const auto plain = ImageCompare::boxOfColour (expected, Colour (onColour));
        ASSERT_FALSE (plain.isEmpty());
        EXPECT_EQ (ImageCompare::boxOfColour (image, Colour (onColour)), plain) << "on " << on;
    }
}

TEST_F (SwitchLooks, RateSyncShadowIsTheFrameworksDropShadowOfRadiusTenOffsetOneThree)
{
    // With a transparent track fill and captions, whatever lies off the
    // track's outline and off the knob is the knob's shadow alone.
    auto b = makeButton (rateSync, 100, 40, false, "Rate");
    setColours (*b, 0x00000000u, onColour, 0x00000000u, 0x00000000u);
    const auto image = ButtonLookRender::background (rateSync, *b, false, false);

    const juce::Rectangle<float> knobArea (19.0f, 18.0f, 21.0f, 21.0f);
    const auto expected = OffscreenRender::call (100, 40, [&] (juce::Graphics& g) {
        juce::Path circle;
        circle.addEllipse (knobArea);
        juce::DropShadow (juce::Colours::black, 10, { 1, 3 }).drawForPath (g, circle);
    });
    // White marks the pixels left out: the track outline's 2 px stroke and the knob grown by 2 px.
    const auto covered = OffscreenRender::call (100, 40, [&] (juce::Graphics& g) {
        juce::Path outline;
        outline.addRoundedRectangle (15.0f, 18.0f, 70.0f, 20.0f, 8.0f);
        g.setColour (juce::Colours::white);
        g.strokePath (outline, juce::PathStrokeType (2.0f));
        g.fillEllipse (knobArea.expanded (2.0f));
    });

    int compared = 0, differing = 0;

    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x)
            if (covered.getPixelAt (x, y).getAlpha() == 0)
            {
                ++compared;
                // Each remaining pixel must match the reference shadow within 2.
                differing += PixelProbe::matches (image, x, y, expected.getPixelAt (x, y), 2) ? 0 : 1;
            }

    // Enough pixels must remain for the match to mean something.
    EXPECT_GT (compared, 3000);
    EXPECT_EQ (differing, 0);
    EXPECT_GT (PixelProbe::inkCount (expected, { 44, 0, 56, 40 }), 0) << "the shadow reaches past the knob";
}

TEST_F (SwitchLooks, RateSyncCaptionsAreFreeAndSyncInTextOnColourInBothStates)
{
    const auto captionFont = font ("Robot Medium", 13.2f);

    for (const bool on : { false, true })
    {
        auto b = makeColouredButton (rateSync, 100, 40, on, "Rate");
        const auto drawn = ButtonLookRender::background (rateSync, *b, false, false);
        // Transparent captions give the same background without them.
        b->setColour (juce::TextButton::textColourOnId, juce::Colours::transparentBlack);
        const auto bare = ButtonLookRender::background (rateSync, *b, false, false);

        const ExpectedText free { "Free", captionFont, { 0, 0, 50, 15 }, juce::Justification::centredLeft, 1, 0.5f, Colour (textOn) };
        const ExpectedText sync { "Sync", captionFont, { 50, 0, 50, 15 }, juce::Justification::centredRight, 1, 0.5f, Colour (textOn) };
        EXPECT_TRUE (TextMatch::matches (drawn, free, bare, 2, { 0, 0, 50, 16 })) << "on " << on;
        EXPECT_TRUE (TextMatch::matches (drawn, sync, bare, 2, { 50, 0, 50, 16 })) << "on " << on;
        // Every changed pixel must lie in rows 0 to 14, the captions' band.
        EXPECT_LE (ImageCompare::differenceBox (drawn, bare).getBottom(), 15) << "nothing but the captions changed";
    }
}

TEST_F (SwitchLooks, RateSyncTooSmallForAShadowDrawsNone)
{
    // All white: only a shadow could darken a pixel. At 8 x 8 the knob is 1 px
    // across, too small for a shadow; at 100 x 40 the shadow shows.
    const auto darkest = [this] (int w, int h) {
        auto b = makeButton (rateSync, w, h, false);
        setColours (*b, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu);
        const auto image = ButtonLookRender::paint (rateSync, *b, false, false);
        int minimum = 255;

        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (const auto c = image.getPixelAt (x, y); c.getAlpha() > 0)
                    minimum = juce::jmin (minimum, (int) c.getRed());

        return minimum;
    };

    // Stays near white at 8 × 8; at 100 × 40 the shadow takes some pixel below half.
    EXPECT_GE (darkest (8, 8), 250);
    EXPECT_LT (darkest (100, 40), 128);
}

TEST_F (SwitchLooks, SlideSwitchesSizeTextButtonsByTheClassicRule)
{
    for (auto* look : { (juce::LookAndFeel*) &onOff, (juce::LookAndFeel*) &rateSync })
        for (const int h : { 10, 20, 25, 40 })
        {
            juce::TextButton b ("Sync rate");
            // Height min (15, 0.6 h): 6 at h = 10, 12 at 20, and 15 at both 25 and 40.
            const auto expectedHeight = juce::jmin (15.0f, 0.6f * (float) h);
            const auto f = look->getTextButtonFont (b, h);
            EXPECT_FLOAT_EQ (f.getHeight(), expectedHeight) << h;
            EXPECT_EQ (f.getTypefaceName(), juce::Font::getDefaultSansSerifFontName());
            // The text's width, rounded up, plus h, the height the look is given.
            EXPECT_EQ (look->getTextButtonWidthToFitText (b, h),
                       (int) std::ceil (juce::Font (expectedHeight).getStringWidthFloat ("Sync rate")) + h)
                << h;
        }
}
} // namespace
