/*
 * Renders a 60 x 60 rotary slider through the LFO knob look and checks single pixels, ink boxes
 * and text matches against geometry worked out from the knob's radius. The fixture gives the knob
 * a 0..2 range and its own outline and thumb colours, so each probe can tell the look's icon
 * colour from the thumb disc the icon sits on. Every test draws through RotaryRender::drawNamed
 * with a component name, a suffix, a value and a slider position. The name and suffix choose
 * between waveform icon, value text or both, and the position picks the waveform.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "lookandfeel/VkBrindle_CLAF_LfoKnob2.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/RotaryRender.h"
#include "support/gui/ScopedDefaultLook.h"
#include "support/gui/TextMatch.h"

// This file's own names, apart from those of the files compiled with it.
namespace lfo_knob2_test
{

namespace
{
using juce::Colour;
using P = juce::Point<float>;

// These colours differ from each other and from the icon colour, so a probe that finds one of them
// shows which layer is on top at that pixel.
const Colour outline (0xFF8A8F99u);
const Colour thumb (0xFF5A8FD0u);
const Colour icon (VkBrindle_CLAF_LfoKnob2::iconColour);

// A 60 x 60 knob: r = 28 around (30, 30). Ring width about 2r, body scale
// t = 0.84 * 2r, icon side s = 0.8 t, pointer width 0.18 r rounded to 5, so
// the drawing square has side q = s - 10 and levels U, D at 27 % and 73 %.
struct IconFrame
{
    // Worked through: s = 0.8 * 0.84 * 56 = 37.632, q = 27.632, L = T = 30 - 13.816 = 16.184, U =
    // 23.644 and D = 36.355. Every probe built from these lies well inside the thumb disc around
    // (30, 30).
    static constexpr float cx = 30.0f, cy = 30.0f, r = 28.0f;
    static constexpr float s = 0.8f * 0.84f * 2.0f * r;
    static constexpr float q = s - 2.0f * 5.0f;
    static constexpr float L = cx - q / 2.0f, T = cy - q / 2.0f;
    static constexpr float U = T + 0.27f * q, D = T + 0.73f * q;

    // Converts a point in the icon frame to the image pixel that RotaryRender gives for it, so
    // tests probe where the point actually falls.
    static juce::Point<int> pixel (float x, float y) { return RotaryRender::pixelAt (P (x, y)); }
};

// The 26 x 24 box in the middle of a 60 x 60 knob that both texts use.
const juce::Rectangle<int> textBox (17, 18, 26, 24);

class LfoKnob2Render : public ::testing::Test
{
protected:
    VkBrindle_CLAF_LfoKnob2 look;
    // Declared after the look, so it is destroyed first and never outlives the look it installed
    // as default.
    ScopedDefaultLook installed { look };
    juce::Component parent;
    juce::Slider knob;

    // The knob sits in a parent because the disabled test disables the parent, and a component's
    // enablement follows its parent's.
    void SetUp() override
    {
        knob.setRange (0.0, 2.0);
        knob.setSize (60, 60);
        knob.setColour (juce::Slider::rotarySliderOutlineColourId, outline);
        knob.setColour (juce::Slider::thumbColourId, thumb);
        parent.addAndMakeVisible (knob);
    }

    // Value and position are passed to RotaryRender::drawNamed separately. Value defaults to 0
    // where only the icon or pointer is probed.
    juce::Image render (const juce::String& name, const juce::String& suffix, float position, double value = 0.0)
    {
        return RotaryRender::drawNamed (look, knob, name, suffix, value, position);
    }

    static ExpectedText valueText (const juce::String& text)
    {
        // The text the look must draw is bold 16 px in the shared 26 x 24 box, centred, in the
        // look's fixed text colour, so the knob's own colours never reach it.
        return { text, juce::Font ("Robot Bold", 16.0f, juce::Font::bold), textBox, juce::Justification::centred, 1,
                 0.1f, Colour (VkBrindle_CLAF_LfoKnob2::textColour) };
    }

    static juce::Point<int> pointerPixel (float position)
    {
        // Maps position 0..1 linearly onto the travel arc. It then takes the pixel 0.74 r = 20.72
        // px from the centre along that angle, beyond the corners of the drawing square, whose
        // half diagonal is about 19.5 px.
        const auto angle = RotaryRender::travelStart + position * (RotaryRender::travelEnd - RotaryRender::travelStart);
        return RotaryRender::pixelAt ({ IconFrame::cx, IconFrame::cy }, angle, 0.74f * IconFrame::r);
    }
};

TEST_F (LfoKnob2Render, ShapeKnobShowsTheSquareUntilTheEndAndRandomStepsAtIt)
{
    using F = IconFrame;
    // Just below the end of travel the icon is still the square wave; only position 1.0 switches
    // it to random steps.
    const auto square = render ("Shape", {}, 0.9f);

    EXPECT_TRUE (PixelProbe::matches (square, 20, 26, icon));
    EXPECT_TRUE (PixelProbe::matches (square, 40, 34, icon));
    EXPECT_TRUE (PixelProbe::matches (square, 20, 34, thumb));

    const auto random = render ("Shape", {}, 1.0f);
    // a = 0.195 s = 7.34, so both step probes sit at y = 30 + 3.30 = 33.30. At x = L + 0.5 q =
    // 30.0 the pixel must be icon, and at x = L + 0.7 q = 35.53 it must be thumb, which shows that
    // the step level changes between them.
    const auto a = 0.195f * F::s;

    EXPECT_TRUE (PixelProbe::matches (random, 29, 33, icon));
    EXPECT_TRUE (PixelProbe::matches (random, 20, 34, thumb));
    const auto lowStep = F::pixel (F::L + 0.5f * F::q, F::cy + 0.45f * a);
    const auto highStep = F::pixel (F::L + 0.7f * F::q, F::cy + 0.45f * a);
    EXPECT_TRUE (PixelProbe::matches (random, lowStep.x, lowStep.y, icon));
    EXPECT_TRUE (PixelProbe::matches (random, highStep.x, highStep.y, thumb));
}

TEST_F (LfoKnob2Render, EachLowerPositionShowsItsWaveform)
{
    using F = IconFrame;
    // peak = 0.21 s = 7.90 px. Each case probes a quarter or three quarters across the square,
    // with one point on the side where the wave's lobe lies and its mirror on the other side.
    const auto peak = 0.21f * F::s;

    const struct { float position; const char* wave; P inside; P outside; } cases[] = {
        { 0.0f, "sine, upper half disc", { F::L + F::q / 4, F::cy - F::q / 8 }, { F::L + F::q / 4, F::cy + F::q / 8 } },
        { 0.1f, "sine, lower half disc", { F::L + 3 * F::q / 4, F::cy + F::q / 8 }, { F::L + 3 * F::q / 4, F::cy - F::q / 8 } },
        { 0.2f, "triangle, up", { F::L + F::q / 4, F::cy - peak / 2 }, { F::L + F::q / 4, F::cy + peak / 2 } },
        { 0.3f, "triangle, down", { F::L + 3 * F::q / 4, F::cy + peak / 2 }, { F::L + 3 * F::q / 4, F::cy - peak / 2 } },
        { 0.4f, "rising saw", { F::L + 0.45f * F::q, F::D - 0.1f * F::q }, { F::L + 0.1f * F::q, F::U + 0.1f * F::q } },
        { 0.6f, "falling saw", { F::L + 0.1f * F::q, F::D - 0.1f * F::q }, { F::L + 0.45f * F::q, F::U + 0.1f * F::q } },
    };

    for (const auto& c : cases)
    {
        // Each case needs its own render, since the position selects the waveform.
        const auto image = render ("Shape", {}, c.position);
        const auto in = F::pixel (c.inside.x, c.inside.y);
        const auto out = F::pixel (c.outside.x, c.outside.y);
        EXPECT_TRUE (PixelProbe::matches (image, in.x, in.y, icon)) << c.wave;
        EXPECT_TRUE (PixelProbe::matches (image, out.x, out.y, thumb)) << c.wave;
    }
}

TEST_F (LfoKnob2Render, TrianglePeaksLieTwentyOnePercentOfTheIconSquareFromTheMiddle)
{
    using F = IconFrame;
    const auto peak = 0.21f * F::s;
    const auto image = render ("Shape", {}, 0.2f);

    // A strip through both peaks, inside the thumb disc and clear of the pointer.
    const auto icon = PixelProbe::inkBox (image, { 22, 17, 16, 26 }, thumb, 8);
    // Worked through: cy - peak = 22.10 truncates to 22, and cy + peak = 37.90 rounds up to 38.
    // The ink must therefore cover rows 22 to 37, with the box's exclusive bottom at 38.
    EXPECT_EQ (icon.getY(), (int) (F::cy - peak));
    EXPECT_EQ (icon.getBottom(), (int) std::ceil (F::cy + peak));
}

TEST_F (LfoKnob2Render, DisabledShapeKnobKeepsItsPointerButShowsNoIcon)
{
    // The knob is disabled through its parent. The pointer stays white, while both points that
    // were icon-coloured at 0.9 fall back to the thumb colour.
    parent.setEnabled (false);
    const auto image = render ("Shape", {}, 0.9f);
    const auto pointer = pointerPixel (0.9f);

    EXPECT_TRUE (PixelProbe::matches (image, 20, 26, thumb));
    EXPECT_TRUE (PixelProbe::matches (image, 40, 34, thumb));
    EXPECT_TRUE (PixelProbe::matches (image, pointer.x, pointer.y, juce::Colours::white));
}

TEST_F (LfoKnob2Render, RateAndSyncTextsAreDrawnInTheMiddleEnabledOrNot)
{
    const struct { const char* suffix; double value; const char* text; } cases[] = {
        { "rate", 0.5, "1Hz" },
        { "ratesync", 0.5, "1/4D" },
    };

    for (bool enabled : { true, false })
    {
        parent.setEnabled (enabled);

        for (const auto& c : cases)
        {
            // Each text is compared against a render of the same knob without a suffix, so
            // TextMatch sees only what the suffix added. Enabled and disabled renders must give
            // the same text.
            const auto plain = render ("Phase", {}, 0.3f, c.value);
            const auto withText = render ("Phase", c.suffix, 0.3f, c.value);
            EXPECT_TRUE (TextMatch::matches (withText, valueText (c.text), plain))
                << c.suffix << (enabled ? " enabled" : " disabled");
        }
    }
}

TEST_F (LfoKnob2Render, ShapeWithRateSuffixGetsIconAndTextAndAPhaseKnobNeither)
{
    // The icon-only render is the reference, so the 20Hz text must be the only difference in the
    // render with the rate suffix.
    const auto iconOnly = render ("Shape", {}, 0.9f, 1.0);
    const auto both = render ("Shape", "rate", 0.9f, 1.0);
    EXPECT_TRUE (TextMatch::matches (both, valueText ("20Hz"), iconOnly));
    EXPECT_TRUE (PixelProbe::matches (iconOnly, 20, 26, icon));

    // The text box lies inside the thumb disc and clear of the pointer, so
    // with neither icon nor text it is the thumb colour throughout.
    const auto plain = render ("Phase", {}, 0.9f, 1.0);
    EXPECT_TRUE (PixelProbe::allMatch (plain, textBox, thumb));
}

TEST_F (LfoKnob2Render, RingAndDiscTakeTheKnobsOwnColours)
{
    const auto image = render ("Phase", {}, 0.0f);
    // The top edge of the ring is antialiased, so its alpha is read first and the expected colour
    // is the outline at that same alpha.
    const auto ring = PixelProbe::at (image, 30, 2);

    // Requiring alpha above 0x80 makes sure the ring really covers (30, 2) and that the probe is
    // not reading a faint edge.
    EXPECT_GT (ring.getAlpha(), 0x80);
    EXPECT_TRUE (PixelProbe::matches (image, 30, 2, outline.withAlpha (ring.getAlpha()), 1));
    EXPECT_TRUE (PixelProbe::matches (image, 30, 30, thumb));
}
} // namespace
} // namespace lfo_knob2_test
