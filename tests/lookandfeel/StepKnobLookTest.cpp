/*
 * Checks how the step knob look draws a rotary slider: the pointer follows the slider's angles and
 * value over a cap in its thumb colour, the track keeps one span with an open bottom, the fixed
 * parts are filled in a set order, and a caption from the slider's name sits below the knob unless
 * the name is "bal" or empty. The fixture gives the look colours of its own and the slider other
 * ones, so a render shows which source was read. paint sets the angles and value before each
 * offscreen render. The last test matches a reused look against a fresh one after each change of
 * placement.
 */
#include <gtest/gtest.h>

#include "lookandfeel/VkBrindle_CLAF_Knob4.h"
#include "support/gui/FillRecorder.h"
#include "support/gui/ImageDiff.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"
#include "support/gui/TextMatch.h"

#include <cmath>

// This file's own names, apart from those of the files compiled with it.
namespace step_knob_look_test
{

namespace
{
constexpr float pi = juce::MathConstants<float>::pi;
// The pointer's colour in every probe of the first test.
const juce::Colour white (0xFFFFFFFFu);

// The owner's colours on the slider; the look carries other ones that must
// not show.
const juce::Colour trackColour (0xFF00C000u), capColour (0xFF3060F0u), captionColour (0xFFFF00FFu);

class StepKnobLook : public ::testing::Test
{
protected:
    // Declared before installed, which is built from it, since members are built in declaration
    // order.
    VkBrindle_CLAF_Common fonts;
    ScopedDefaultLook installed { fonts };
    // Declared before slider, so it is destroyed after it; the destructor also detaches it before
    // either goes.
    VkBrindle_CLAF_Knob4 look;
    juce::Slider slider { juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox };

    StepKnobLook()
    {
        // None of these may appear in a render: the tests expect the slider's own colours, set
        // below, wherever the track, cap or caption is drawn.
        look.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (0xFFC00000u));
        look.setColour (juce::Slider::thumbColourId, juce::Colour (0xFFF0F000u));
        look.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xFF00FFFFu));

        slider.setLookAndFeel (&look);
        // With a range of 0 to 1, the value passed to paint is the share of the rotary sweep the
        // pointer covers.
        slider.setRange (0.0, 1.0);
        slider.setColour (juce::Slider::rotarySliderOutlineColourId, trackColour);
        slider.setColour (juce::Slider::thumbColourId, capColour);
        slider.setColour (juce::Slider::textBoxTextColourId, captionColour);
        // "bal" draws no caption, so tests not about the caption see the knob alone.
        slider.setName ("bal");
    }

    // Detaches the look while both it and the slider still exist.
    ~StepKnobLook() override { slider.setLookAndFeel (nullptr); }

    // JUCE angles run clockwise from twelve o'clock, so the defaults sweep from 1.25π (half past
    // seven) to 2.75π (half past four), passing 2π at the top. Example: pos 0.5 gives 1.25π + 0.5
    // × 1.5π = 2π, straight up.
    juce::Image paint (int w, int h, double pos, float start = 1.25f * pi, float end = 2.75f * pi)
    {
        // Set on every call because an earlier call may have left other angles on the shared
        // slider.
        slider.setRotaryParameters (start, end, true);
        slider.setValue (pos, juce::dontSendNotification);
        return OffscreenRender::component (slider, w, h);
    }

    // Paints at the middle value; the new name stays on the slider for later calls.
    juce::Image named (const juce::String& name, int w, int h)
    {
        slider.setName (name);
        return paint (w, h, 0.5);
    }

    // Green must exceed red and blue by more than 8, with some alpha. The track colour passes;
    // greys with equal channels, such as the body's 0xFF2A2A2A, fail.
    static bool hasTrackHue (juce::Colour c) noexcept
    {
        return c.getAlpha() > 0 && c.getGreen() > c.getRed() + 8 && c.getGreen() > c.getBlue() + 8;
    }

    // Red and blue must each exceed green by more than 64. The caption colour passes, while the
    // track colour, the cap colour and the greys fail.
    static bool hasCaptionHue (juce::Colour c) noexcept
    {
        return c.getAlpha() > 0 && c.getRed() > c.getGreen() + 64 && c.getBlue() > c.getGreen() + 64;
    }

    static int count (const juce::Image& image, bool (*predicate) (juce::Colour) noexcept)
    {
        int n = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                n += predicate (image.getPixelAt (x, y)) ? 1 : 0;
        return n;
    }
};

TEST_F (StepKnobLook, PointerFollowsTheSlidersAnglesOverACapInTheSlidersThumbColour)
{
    // Each probe lies on the pointer's line out from the centre (25, 20). Example: pos 0 over
    // 1.25π to 2.75π leaves the angle at 1.25π, half past seven, below and left of the centre; pos
    // 1 over 0 to π ends at π, straight down.
    const struct { float start, end; double pos; juce::Point<int> pointer; } cases[] = {
        { 1.25f * pi, 2.75f * pi, 0.5, { 25, 6 } },    // twelve o'clock
        { 1.25f * pi, 2.75f * pi, 0.0, { 15, 29 } },   // half past seven
        { 0.0f, pi, 1.0, { 25, 33 } },                 // six o'clock
    };

    for (const auto& c : cases)
    {
        const auto image = paint (50, 50, c.pos, c.start, c.end);
        SCOPED_TRACE (juce::String (c.start) + ".." + juce::String (c.end) + " at " + juce::String (c.pos));

        EXPECT_TRUE (PixelProbe::matches (image, c.pointer.x, c.pointer.y, white));
        // (25, 20) is the knob's centre, under the cap, whatever the angle.
        EXPECT_TRUE (PixelProbe::matches (image, 25, 20, capColour));
    }
}

TEST_F (StepKnobLook, TrackKeepsItsSpanWhateverAnglesTheSliderUses)
{
    // Outside 0.85 r only the track (and the shadow) lie; the pointer ends at 0.8 r.
    const auto outsidePointerReach = [] (const juce::Image& source) {
        // A copy, so clearing pixels leaves the rendered images as they were.
        auto image = source.createCopy();
        // 0.85 of the radius 0.37 × 50 = 18.5, that is about 15.7 px from the centre.
        const auto reach = 0.85f * 0.37f * 50.0f;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (std::hypot ((float) x + 0.5f - 25.0f, (float) y + 0.5f - 20.0f) < reach)
                    image.setPixelAt (x, y, juce::Colours::transparentBlack);
        return image;
    };

    const auto fixed = paint (50, 50, 0.5);
    // Angles 0 to π at 0.5 put the pointer at π/2, three o'clock, instead of twelve.
    const auto other = paint (50, 50, 0.5, 0.0f, pi);

    // Without this, two equal images would also pass the next check if the angles were ignored
    // altogether.
    EXPECT_FALSE (ImageDiff::same (other, fixed)) << "the pointer should have moved";
    // Outside the pointer's reach the two must agree, so the track's span does not follow the
    // slider's angles.
    EXPECT_TRUE (ImageDiff::same (outsidePointerReach (other), outsidePointerReach (fixed)));
}

TEST_F (StepKnobLook, TrackTopInTheSlidersOutlineColourAndNoTrackInTheOpenBottom)
{
    // The last pair sweeps from three o'clock through six to nine, over the bottom the track must
    // leave open.
    const struct { float start, end; } angles[] = { { 1.25f * pi, 2.75f * pi }, { 0.0f, pi }, { 0.5f * pi, 1.5f * pi } };

    for (const auto& a : angles)
    {
        const auto image = paint (100, 100, 1.0, a.start, a.end);
        SCOPED_TRACE (juce::String (a.start) + ".." + juce::String (a.end));

        // Outer radius 37 and inner 34.8 about (50, 40): rows 3 and 4 at the
        // top, row 3 smoothed a little where the arc's chords cut it.
        const auto top = image.getPixelAt (50, 3);
        // Row 3 may lose a little alpha to smoothing, so its colour is compared at its own alpha.
        EXPECT_GE (top.getAlpha(), 0xF0);
        EXPECT_TRUE (PixelProbe::matches (image, 50, 3, trackColour.withAlpha (top.getAlpha()), 1));
        EXPECT_TRUE (PixelProbe::matches (image, 50, 4, trackColour, 1));

        // Between half past four and half past seven (3 degrees kept clear of
        // the track's square ends), out to just beyond the track.
        int inSector = 0, ofTrackHue = 0;
        // Only rows from the centre down, where the open bottom lies.
        for (int y = 40; y < 80; ++y)
            for (int x = 10; x < 90; ++x)
            {
                const auto dx = (float) x + 0.5f - 50.0f, dy = (float) y + 0.5f - 40.0f;
                // atan2 (dx, -dy) gives the clockwise angle from twelve o'clock in -180 to 180
                // degrees, and adding 360 on the left half maps it to 0 to 360. Example: the pixel
                // (50, 60) has dx 0.5 and dy 20.5, about 178.6 degrees, near six o'clock.
                const auto degrees = juce::radiansToDegrees (std::atan2 (dx, -dy)) + (dx < 0 ? 360.0f : 0.0f);

                // Half past four and half past seven are 135 and 225 degrees; 39 px reaches 2 px
                // past the track's outer radius.
                if (std::hypot (dx, dy) <= 39.0f && degrees > 138.0f && degrees < 222.0f)
                {
                    ++inSector;
                    ofTrackHue += hasTrackHue (image.getPixelAt (x, y)) ? 1 : 0;
                }
            }

        // Guards the zero count below: the sector must hold enough pixels for that count to mean
        // something.
        EXPECT_GT (inSector, 500);
        EXPECT_EQ (ofTrackHue, 0);
    }
}

TEST_F (StepKnobLook, FixedPartsAreDrawnInOrderWithExactColoursAndFromTheSlidersCorner)
{
    // Matches the area passed to drawRotarySlider below.
    slider.setBounds (0, 0, 100, 100);
    // Keeps each fill in the order the look makes it, with its kind, fill and bounds.
    const auto rec = FillRecorder::call (100, 100, [&] (juce::Graphics& g) {
        look.drawRotarySlider (g, 0, 0, 100, 100, 0.5f, 1.25f * pi, 2.75f * pi, slider);
    });

    // r = 37 about (50, 40); the body's side is the track's width less 8 %
    // on each side, less 2 % on each side again.
    const auto b = 74.0f * 0.84f * 0.96f;
    const auto body = juce::Rectangle<float> (b, b).withCentre ({ 50.0f, 40.0f });
    // Inset by 7 % of b on each side: about 51.3 px across.
    const auto ring = body.reduced (0.07f * b);
    // Inset by 9 % of the ring's width on each side: 0.82 × 51.3, about 42.1 px across.
    const auto cap = ring.reduced (0.09f * ring.getWidth());

    using Kind = FillRecorder::Fill::Kind;
    ASSERT_EQ (rec.fills.size(), 8u) << "bal: no caption";

    // Empty entries are the shadow and the two gradients, checked further down. The track's box
    // starts at (50 - 37, 40 - 37) and ends where its ends lie, 37 cos 45° below the centre, a
    // height of about 63.2. The pointer's bounds stay empty, so only its kind and colour are
    // checked.
    const struct { Kind kind; juce::uint32 colour; juce::Rectangle<float> bounds; } solid[] = {
        { Kind::path, trackColour.getARGB(), { 13.0f, 3.0f, 74.0f, 37.0f * (1.0f + std::cos (0.25f * pi)) } },
        {},
        { Kind::path, 0xFF2A2A2A, body },
        {},
        {},
        { Kind::path, 0xFF2A2A2A, ring },
        { Kind::path, capColour.getARGB(), cap },
        { Kind::path, 0xFFFFFFFF, {} },
    };

    for (size_t i : { 0u, 2u, 5u, 6u, 7u })
    {
        const auto& f = rec.fills[i];
        SCOPED_TRACE ("fill " + std::to_string (i));
        EXPECT_EQ (f.kind, solid[i].kind);
        ASSERT_TRUE (f.fill.isColour());
        EXPECT_EQ (PixelProbe::hex (f.fill.colour), PixelProbe::hex (juce::Colour (solid[i].colour)));

        // An empty expected box skips the bounds check.
        if (! solid[i].bounds.isEmpty())
        {
            EXPECT_NEAR (f.bounds.getX(), solid[i].bounds.getX(), 0.1f);
            EXPECT_NEAR (f.bounds.getY(), solid[i].bounds.getY(), 0.1f);
            EXPECT_NEAR (f.bounds.getWidth(), solid[i].bounds.getWidth(), 0.1f);
            EXPECT_NEAR (f.bounds.getHeight(), solid[i].bounds.getHeight(), 0.1f);
        }
    }

    // Shadow: the smaller ellipse moved by (trunc (0.1 b), trunc (0.15 b)) =
    // (5, 8) and blurred, black at alpha 0x7F where the blur leaves it whole.
    const auto& shadow = rec.fills[1];
    EXPECT_EQ (shadow.kind, Kind::image);
    // The body's centre (50, 40) moved by (5, 8).
    EXPECT_NEAR (shadow.bounds.getCentreX(), 55.0f, 1.0f);
    EXPECT_NEAR (shadow.bounds.getCentreY(), 48.0f, 1.0f);
    ASSERT_TRUE (shadow.image.isValid());

    const auto shadowCentre = shadow.image.getBounds().getCentre();
    // A default Colour has alpha 0, so the first pixel with any alpha replaces it.
    juce::Colour strongest;
    for (int y = 0; y < shadow.image.getHeight(); ++y)
        for (int x = 0; x < shadow.image.getWidth(); ++x)
            if (const auto c = shadow.image.getPixelAt (x, y); c.getAlpha() > strongest.getAlpha())
                strongest = c;

    // Matching 0x7F000000 means no pixel is stronger than alpha 0x7F and none is tinted.
    EXPECT_EQ (PixelProbe::hex (strongest), PixelProbe::hex (juce::Colour (0x7F000000u)));
    EXPECT_TRUE (PixelProbe::matches (shadow.image, shadowCentre.x, shadowCentre.y, juce::Colour (0x7F000000u)));

    // Points are offsets within the body's b × b square: the radial gradient runs from its centre
    // (b/2, b/2) to the middle of its bottom edge, the linear one from corner to corner.
    const struct { size_t index; bool radial; juce::uint32 from, to; juce::Point<float> p1, p2; } gradients[] = {
        { 3, true, 0xB34D4D4D, 0xB3212121, { b / 2, b / 2 }, { b / 2, b } },
        { 4, false, 0x19FFFFFF, 0x19000000, { 0.0f, 0.0f }, { b, b } },
    };

    for (const auto& gr : gradients)
    {
        const auto& f = rec.fills[gr.index];
        SCOPED_TRACE ("gradient fill " + std::to_string (gr.index));
        EXPECT_EQ (f.kind, Kind::path);
        // Both gradients cover exactly the body, the fill at index 2.
        EXPECT_EQ (f.bounds, rec.fills[2].bounds) << "over the body";
        ASSERT_TRUE (f.fill.isGradient());

        const auto& grad = *f.fill.gradient;
        EXPECT_EQ (grad.isRadial, gr.radial);
        ASSERT_EQ (grad.getNumColours(), 2);
        EXPECT_EQ (PixelProbe::hex (grad.getColour (0)), PixelProbe::hex (juce::Colour (gr.from)));
        EXPECT_EQ (PixelProbe::hex (grad.getColour (1)), PixelProbe::hex (juce::Colour (gr.to)));
        EXPECT_NEAR (grad.point1.x, gr.p1.x, 0.05f);
        EXPECT_NEAR (grad.point1.y, gr.p1.y, 0.05f);
        EXPECT_NEAR (grad.point2.x, gr.p2.x, 0.05f);
        EXPECT_NEAR (grad.point2.y, gr.p2.y, 0.05f);
    }
}

TEST_F (StepKnobLook, CaptionIsTheNameInNevisOnOneLineBelowTheKnob)
{
    // Worked for 50 × 50: r = 18.5, so m = round (7.4) = 7 and the width is 50 - 2 × 7 = 36; y =
    // round (37.5) = 38 and the height is round (12.5) = 12. The long name keeps the same area
    // because it must fit on one line.
    const struct { int w, h; const char* name; juce::Rectangle<int> area; float font; } cases[] = {
        // m = round (0.4 r), y = round (0.75 h), height = round (0.25 h): halves to even.
        { 50, 50, "7", { 7, 38, 36, 12 }, 10.0f },
        { 80, 50, "7", { 7, 38, 66, 12 }, 10.0f },
        { 50, 50, "Sixteen long", { 7, 38, 36, 12 }, 10.0f },
        { 100, 100, "16", { 15, 75, 70, 25 }, 22.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.w) + "x" + juce::String (c.h) + " " + c.name);
        // "bal" draws no caption, so this image is what lies under the text.
        const auto background = named ("bal", c.w, c.h);
        const auto drawn = named (c.name, c.w, c.h);
        const ExpectedText caption { c.name, juce::Font ("Nevis", c.font, juce::Font::bold), c.area,
                                     juce::Justification::centred, 1, 0.5f, captionColour };

        EXPECT_TRUE (TextMatch::matches (drawn, caption, background));
        // Drawing only the expected caption over that background must give the whole rendered
        // image within 2, so the name changes nothing else.
        EXPECT_TRUE (ImageDiff::same (drawn, TextMatch::draw (caption, background), 2)) << "nothing outside the caption";
    }
}

TEST_F (StepKnobLook, BalAndAnEmptyNameDrawNoCaption)
{
    // Shows the hue check can find a caption at this size, so the zero counts below mean
    // something.
    ASSERT_GT (count (named ("7", 50, 50), hasCaptionHue), 10);

    EXPECT_EQ (count (named ("bal", 50, 50), hasCaptionHue), 0);
    EXPECT_EQ (count (named ("", 50, 50), hasCaptionHue), 0);
}

TEST_F (StepKnobLook, CachedGeometryFollowsEveryChangeOfPlacement)
{
    // A name that draws a caption, so the caption's place is part of what must follow each change.
    slider.setName ("12");
    // Each step changes only what its label says from the step before; "width 0" followed by "back
    // after width 0" checks that a draw with no width leaves nothing stale behind.
    const struct { int x, y, w, h, sliderW, sliderH; const char* change; } steps[] = {
        { 0, 0, 60, 60, 60, 60, "first paint" },
        { 0, 0, 40, 60, 60, 60, "width" },
        { 0, 0, 40, 44, 60, 60, "height only" },
        { 6, 5, 40, 44, 60, 60, "x and y only" },
        { 6, 5, 40, 44, 60, 80, "slider height only" },
        { 6, 5, 40, 44, 72, 80, "slider width only" },
        { 0, 0, 0, 60, 72, 80, "width 0" },
        { 6, 5, 40, 44, 72, 80, "back after width 0" },
    };

    for (const auto& s : steps)
    {
        SCOPED_TRACE (s.change);
        slider.setSize (s.sliderW, s.sliderH);
        // Both looks make the same call at value 0.3 into an 80 × 80 image.
        const auto draw = [&] (VkBrindle_CLAF_Knob4& l) {
            return OffscreenRender::call (80, 80, [&] (juce::Graphics& g) {
                l.drawRotarySlider (g, s.x, s.y, s.w, s.h, 0.3f, 1.25f * pi, 2.75f * pi, slider);
            });
        };

        // A new look per step has nothing cached, so its image is the reference for the shared
        // look, which drew every step before.
        VkBrindle_CLAF_Knob4 fresh;
        const auto cached = draw (look);
        EXPECT_TRUE (ImageDiff::same (cached, draw (fresh)));

        if (s.w == 0)
        {
            // At width 0 nothing is drawn, caption included.
            EXPECT_EQ (PixelProbe::inkCount (cached), 0);
        }
    }
}
} // namespace
} // namespace step_knob_look_test
