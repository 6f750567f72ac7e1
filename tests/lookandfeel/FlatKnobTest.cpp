/*
 * Checks two rotary knob looks by rendering a juce::Slider through RotaryRender and probing
 * pixels: ring colours and gaps, pointer extent, value text, and what a disabled knob keeps.
 * FlatKnobs holds both looks and installs the Normal one as default for its lifetime. It builds a
 * knob inside a parent, so tests can disable the knob by disabling the parent, and prepare must
 * run before any render. FlatKnobRender renders offscreen at chosen values and names.
 * FlatKnobOnScreen shows the parent on the desktop, so a real pointer sets the mouse-over state
 * that the hover frame follows.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "lookandfeel/VkBrindle_CLAF_FlatNormalKnob.h"
#include "lookandfeel/VkBrindle_CLAF_LfoDepthKnob.h"
#include "support/gui/ImageDiff.h"
#include "support/gui/OnScreenFixture.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/RotaryRender.h"
#include "support/gui/ScopedDefaultLook.h"
#include "support/gui/TextMatch.h"

namespace
{
using juce::Colour;

const Colour outline (0xFF4A7A9Au);
const Colour textColour (0xFFE0D0C0u);

/** brighter (0.1) as the looks define it: each channel c becomes
    trunc (255 - (255 - c) / 1.1). */
Colour brighterByATenth (Colour c)
{
    // Worked for the outline's red 0x4A = 74: 255 - 181 / 1.1 = 255 - 164.5 = 90.45, and the cast
    // truncates this to 90 (0x5A) rather than rounding it.
    const auto channel = [] (juce::uint8 v) { return (juce::uint8) (255.0f - (255.0f - (float) v) / 1.1f); };
    return Colour (channel (c.getRed()), channel (c.getGreen()), channel (c.getBlue()), c.getAlpha());
}

/** A pixel on the ring's anti-aliased outer edge: nearly opaque, in colour. */
::testing::AssertionResult ringPixel (const juce::Image& image, int x, int y, Colour colour)
{
    const auto alpha = PixelProbe::at (image, x, y).getAlpha();

    // Edge pixels under alpha 0xE0 are rejected outright, so the colour check below only ever
    // compares a nearly opaque pixel.
    if (alpha < 0xE0)
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") has alpha " << (int) alpha;

    // The expected colour takes the pixel's own alpha, so anti-aliasing on the edge cannot fail an
    // otherwise correct colour.
    return PixelProbe::matches (image, x, y, colour.withAlpha (alpha), 1);
}

// 40 x 40 knobs: r = 18 around (20, 20).
constexpr float centre = 20.0f, radius = 18.0f;

/** Both flat looks and a knob in a parent (disable the parent to disable
    the knob), w x h, with the outline and text colours set. */
struct FlatKnobs
{
    VkBrindle_CLAF_FlatNormalKnob normal;
    VkBrindle_CLAF_LfoDepthKnob depth;
    // Declared after normal, so normal is built first and outlives the installation; members are
    // destroyed in reverse order, which also removes knob before parent.
    ScopedDefaultLook installed { normal };
    juce::Component parent;
    juce::Slider knob;

    // Sets every colour and style the looks read before the knob is added; w and h size both the
    // parent and the knob, so the knob fills its parent from (0, 0).
    void prepare (int w, int h)
    {
        knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        knob.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
        knob.setRange (0.0, 24.0);
        knob.setColour (juce::Slider::rotarySliderOutlineColourId, outline);
        knob.setColour (juce::Slider::textBoxTextColourId, textColour);
        parent.setSize (w, h);
        knob.setBounds (0, 0, w, h);
        parent.addAndMakeVisible (knob);
    }
};

class FlatKnobRender : public ::testing::Test, protected FlatKnobs
{
protected:
    void SetUp() override { prepare (40, 40); }

    juce::Image render (juce::LookAndFeel& look, const juce::String& name, double value, float position = 0.5f)
    {
        return RotaryRender::drawNamed (look, knob, name, {}, value, position);
    }
};

TEST_F (FlatKnobRender, NormalRingHasABrighterTopBandAndDepthRingAGapAtTwelve)
{
    // Position 0 turns the pointer to the lower left, away from the probes.
    const auto n = render (normal, {}, 0.0, 0.0f);
    // At position 0 the top of the ring at (19, 3) takes brighterByATenth (outline), while the
    // bottom at (19, 37) keeps outline itself.
    EXPECT_TRUE (PixelProbe::matches (n, 19, 3, brighterByATenth (outline)));
    EXPECT_TRUE (ringPixel (n, 19, 37, outline));

    const auto d = render (depth, {}, 0.0, 0.0f);
    // For Depth, the same column one pixel higher, (19, 2), is fully transparent, so the ring is
    // open at twelve; its bottom and its left side at (2, 19) are still drawn.
    EXPECT_TRUE (PixelProbe::matches (d, 19, 2, juce::Colours::transparentBlack));
    EXPECT_TRUE (ringPixel (d, 19, 37, outline));
    EXPECT_TRUE (ringPixel (d, 2, 19, outline));
}

TEST_F (FlatKnobRender, PointerReachesInFromFourFifthsOfTheRadiusByItsLooksLength)
{
    // Pointing at twelve o'clock; the Normal pointer spans 0.65 r..0.8 r, the
    // Depth pointer 0.57 r..0.8 r.
    const struct { juce::LookAndFeel* look; const char* name; float innerEnd; } cases[] = {
        { &normal, "Normal", 0.65f },
        { &depth, "Depth", 0.57f },
    };

    for (const auto& c : cases)
    {
        const auto image = render (*c.look, {}, 0.0);
        // The probe box spans y 5..16 and x 16..23, so it sees only the pointer and not the ring
        // above it.
        const auto box = PixelProbe::inkBox (image, { 16, 5, 8, 12 });   // below the ring's band
        // Worked: 20 - 0.8 * 18 = 5.6, truncated to 5 for both looks.
        EXPECT_EQ (box.getY(), (int) (centre - 0.8f * radius)) << c.name;
        // Normal: 20 - 0.65 * 18 = 8.3, ceil 9; Depth: 20 - 0.57 * 18 = 9.74, ceil 10; so the
        // Depth pointer ends one pixel lower.
        EXPECT_EQ (box.getBottom(), (int) std::ceil (centre - c.innerEnd * radius)) << c.name;
        // y = (int) (20 - 0.72 * 18) = 7, which lies inside both pointers, so each one's body is
        // checked for the outline colour.
        EXPECT_TRUE (PixelProbe::matches (image, 20, (int) (centre - 0.72f * radius), outline)) << c.name;
    }
}

TEST_F (FlatKnobRender, ValueTextIsDrawnInTheLooksBoxAndFont)
{
    // The value text is expected at alpha 0xCC over textBoxTextColourId.
    const auto text = textColour.withAlpha ((juce::uint8) 0xCC);

    // The Depth font scales with the radius, 0.6 * 18 = 10.8 px, while Normal's is given as 14 px;
    // the two boxes differ by a pixel in top and height.
    const struct { juce::LookAndFeel* look; const char* name; double value; ExpectedText expected; } cases[] = {
        { &normal, "range", 0.5,
          { "050%", juce::Font ("Robot Medium", 14.0f, juce::Font::bold), { 10, 12, 20, 16 },
            juce::Justification::centred, 1, 0.5f, text } },
        { &depth, "lfo depth", 0.75,
          { "+50%", juce::Font ("Robot Medium", 0.6f * radius, juce::Font::bold), { 10, 13, 20, 14 },
            juce::Justification::centred, 1, 0.5f, text } },
    };

    for (const auto& c : cases)
    {
        // The same knob under a name the look does not list, which the next test shows carries no
        // text, is the background the text is matched over.
        const auto withoutText = render (*c.look, "unlisted", c.value);
        EXPECT_TRUE (TextMatch::matches (render (*c.look, c.name, c.value), c.expected, withoutText)) << c.name;
    }
}

TEST_F (FlatKnobRender, NamesOfTheOtherLookGetNoText)
{
    // Normal adds nothing for "goct" or "lfo depth", nor Depth for "range" or "ch": each image
    // equals the one under an unlisted name at the same value.
    EXPECT_TRUE (ImageDiff::same (render (normal, "goct", 2.0), render (normal, "unlisted", 2.0)));
    EXPECT_TRUE (ImageDiff::same (render (normal, "lfo depth", 0.75), render (normal, "unlisted", 0.75)));
    EXPECT_TRUE (ImageDiff::same (render (depth, "range", 0.5), render (depth, "unlisted", 0.5)));
    EXPECT_TRUE (ImageDiff::same (render (depth, "ch", 3.0), render (depth, "unlisted", 3.0)));
}

TEST_F (FlatKnobRender, DisabledKnobShowsItsRingOnly)
{
    // Inside the ring's hole (0.87 r) nothing but pointer and text is drawn.
    const juce::Rectangle<int> hole (9, 9, 22, 22);

    for (auto* look : { (juce::LookAndFeel*) &normal, (juce::LookAndFeel*) &depth })
    {
        const auto enabled = render (*look, "swing", 0.5);
        // ASSERT rather than EXPECT: without ink in the enabled render, the disabled check below
        // would pass without proving anything.
        ASSERT_GT (PixelProbe::inkCount (enabled, hole), 0);

        parent.setEnabled (false);
        const auto disabled = render (*look, "swing", 0.5);
        // Re-enabled straight after the render, because the same fixture serves the next look in
        // the loop.
        parent.setEnabled (true);

        EXPECT_EQ (PixelProbe::inkCount (disabled, hole), 0);
        // (2, 2, 36, 36) is the ring's square, 20 ± 18, so nothing outside the ring, such as a
        // frame, is drawn either.
        EXPECT_EQ (PixelProbe::inkBox (disabled), juce::Rectangle<int> (2, 2, 36, 36));
    }
}
// Flat knobs under the real pointer: the frame follows the framework's own
// mouse-over state and lies on the component's edge.
class FlatKnobOnScreen : public OnScreenFixture, protected FlatKnobs
{
protected:
    void SetUp() override
    {
        OnScreenFixture::SetUp();
        // 40 x 50 leaves a 10-px strip below the 40 x 40 drawing area, where the lower parts of
        // the frame are probed.
        prepare (40, 50);
        knob.setName ("range");
        knob.setValue (0.5, juce::dontSendNotification);
        showOnDesktop (parent);
    }
};

TEST_F (FlatKnobOnScreen, HoverFramesTheWholeComponentAtAlphaB3)
{
    const auto frame = outline.withAlpha ((juce::uint8) 0xB3);
    // The assert stops the test if the move did not register, so hover checks below cannot fail
    // for the wrong reason.
    moveTo (knob, { 20, 20 });
    ASSERT_TRUE (knob.isMouseOverOrDragging());

    for (auto* look : { (juce::LookAndFeel*) &normal, (juce::LookAndFeel*) &depth })
    {
        // Drawn in the upper 40 x 40, as beside a text box; the frame still
        // runs round all 40 x 50.
        const auto image = RotaryRender::draw (*look, knob, { 0, 0, 40, 40 }, 0.5f);
        // The probes sit on the component's outermost rows and columns, x 0 or 39 and y 0 or 49,
        // including the strip below the drawing area.
        EXPECT_TRUE (PixelProbe::matches (image, 0, 20, frame, 1));
        EXPECT_TRUE (PixelProbe::matches (image, 0, 45, frame, 1));
        EXPECT_TRUE (PixelProbe::matches (image, 39, 45, frame, 1));
        EXPECT_TRUE (PixelProbe::matches (image, 20, 49, frame, 1));
        EXPECT_TRUE (PixelProbe::matches (image, 20, 0, frame, 1));
        // One pixel inside the left edge, below the drawing area, is empty, so the frame there is
        // a single pixel wide.
        EXPECT_TRUE (PixelProbe::matches (image, 1, 45, juce::Colours::transparentBlack));
    }

    moveAway();
    ASSERT_FALSE (knob.isMouseOverOrDragging());
    // Once the pointer leaves, the left-edge pixel that carried the frame is empty.
    EXPECT_TRUE (PixelProbe::matches (RotaryRender::draw (normal, knob, { 0, 0, 40, 40 }, 0.5f), 0, 20,
                                      juce::Colours::transparentBlack));
}

TEST_F (FlatKnobOnScreen, DisabledKnobUnderThePointerShowsOnlyItsRing)
{
    parent.setEnabled (false);
    moveTo (knob, { 20, 20 });
    ASSERT_TRUE (knob.isMouseOverOrDragging());

    for (auto* look : { (juce::LookAndFeel*) &normal, (juce::LookAndFeel*) &depth })
    {
        const auto image = RotaryRender::draw (*look, knob, { 0, 0, 40, 40 }, 0.5f);
        // The ink box equals the ring's square although the pointer is over the knob.
        EXPECT_EQ (PixelProbe::inkBox (image), juce::Rectangle<int> (2, 2, 36, 36));   // no frame
        EXPECT_EQ (PixelProbe::inkCount (image, { 9, 9, 22, 22 }), 0);                   // no pointer, no text
    }
}
} // namespace
