/*
 * Checks how the knob look with a caption draws a 100 x 100 rotary slider, by rendering it through
 * RotaryRender and probing pixels, ink boxes and text. Dial holds the geometry that the pixel
 * positions are derived from. caption, mark and emptyCaptionBox build the expected text and the
 * background that TextMatch compares against. The off-screen fixture keeps the slider inside a
 * parent so tests can disable it through the parent. The on-screen fixture shows the slider on the
 * desktop so hover and drag come from real mouse moves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "lookandfeel/VkBrindle_CLAF_KnobWithNameLabel.h"
#include "support/gui/ImageDiff.h"
#include "support/gui/OnScreenFixture.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/RotaryRender.h"
#include "support/gui/ScopedDefaultLook.h"
#include "support/gui/TextMatch.h"

namespace
{
using juce::Colour;
using Look = VkBrindle_CLAF_KnobWithNameLabel;
constexpr auto pi = juce::MathConstants<float>::pi;

// A 100 x 100 knob drawn into its whole bounds: r = 37 around (50, 37); the
// body's diameter b is the track's height (1 + cos 0.3 pi) r less 2, its
// face I is 0.9 b across.
struct Dial
{
    // The ring's square is d = 74 pixels, from x 13 to 87 and y 0 to 74.
    static constexpr float cx = 50.0f, cy = 37.0f, r = 37.0f, d = 2.0f * r;
    // cos 0.3 pi is about 0.588, so b = 1.588 x 37 - 2, about 56.8 pixels.
    static float b() { return (1.0f + std::cos (0.3f * pi)) * r - 2.0f; }
    // 0.9 b is about 51.1 pixels, so the face spans roughly x 24.5..75.5 and y 11.5..62.5.
    static juce::Rectangle<float> face() { return juce::Rectangle<float> (0.9f * b(), 0.9f * b()).withCentre ({ cx, cy }); }

    /** A pixel in the middle of the ring's band (0.87 r..r) at angle. */
    static juce::Point<int> onRing (float angle) { return RotaryRender::pixelAt ({ cx, cy }, angle, 0.935f * r); }

    /** A pixel on the pointer (0.2 r..0.8 r from the centre) at angle. */
    static juce::Point<int> onPointer (float angle) { return RotaryRender::pixelAt ({ cx, cy }, angle, 0.5f * r); }
};

// The strip under the dial where the caption is drawn, from y 80 to the bottom.
const juce::Rectangle<int> captionBox (15, 80, 70, 20);
// Band between ring and caption where circle2 draws its minus and plus marks, at its left and
// right.
const juce::Rectangle<int> markBox (6, 58, 88, 20);
// Everything above the caption strip, used to compare or bound the dial alone.
const juce::Rectangle<int> dialArea (0, 0, 100, 78);

// Caption text expected centred on one line in the caption box; the 0.5f sits where
// LabelLookCases' expectedText puts the minimum horizontal scale.
ExpectedText caption (const juce::String& text, Colour colour)
{
    return { text, juce::Font ("Robot Medium", 18.0f, juce::Font::bold), captionBox,
             juce::Justification::centred, 1, 0.5f, colour };
}

/** An empty 100 x 100 image with only the caption box filled. */
juce::Image emptyCaptionBox()
{
    // Transparent except the caption box, the background against which TextMatch looks for the
    // caption.
    juce::Image image (juce::Image::ARGB, 100, 100, true, juce::SoftwareImageType());
    juce::Graphics g (image);
    g.setColour (Colour (Look::captionBoxColour));
    g.fillRect (captionBox);
    return image;
}

class KnobWithNameLabelRender : public ::testing::Test
{
protected:
    Look look;
    // Installs the look as the default while the fixture lives.
    ScopedDefaultLook installed { look };
    juce::Component parent;
    juce::Slider knob;

    // Gives the slider a parent so tests can disable it through that parent.
    void SetUp() override
    {
        knob.setSize (100, 100);
        parent.addAndMakeVisible (knob);
    }

    // The value defaults to 0 and is passed apart from the position, because the filter-type text
    // follows the value and the drawing follows the position.
    juce::Image render (const juce::String& name, const juce::String& suffix, float position, double value = 0.0)
    {
        return RotaryRender::drawNamed (look, knob, name, suffix, value, position);
    }

    static ExpectedText mark (const char* text, juce::Justification side, Colour colour)
    {
        return { text, juce::Font ("Robot Medium", 18.0f, juce::Font::bold), markBox, side, 1, 0.5f, colour };
    }

    // Copies the area so each comparison works on its own pixels.
    static juce::Image part (const juce::Image& image, juce::Rectangle<int> area)
    {
        return image.getClippedImage (area).createCopy();
    }
};

TEST_F (KnobWithNameLabelRender, RingFillsItsSquareAndCaptionSitsInItsBoxBelow)
{
    for (const auto* name : { "Rate", "Time" })
    {
        const auto image = render (name, {}, 0.5f);
        // The ring's ink exactly fills its square: x 13 = 50 - 37, width and height 74 = d.
        EXPECT_EQ (PixelProbe::inkBox (image, dialArea), juce::Rectangle<int> (13, 0, 74, 74)) << name;
        // Below the dial, ink covers exactly the caption box.
        EXPECT_EQ (PixelProbe::inkBox (image, { 0, 78, 100, 22 }), captionBox) << name;
        // A pixel just inside the box's corner shows the box colour, not text.
        EXPECT_TRUE (PixelProbe::matches (image, 16, 81, Colour (Look::captionBoxColour))) << name;
        EXPECT_TRUE (TextMatch::matches (image, caption (name, Colour (Look::captionColour)), emptyCaptionBox())) << name;
    }
}

TEST_F (KnobWithNameLabelRender, BalHasBodyAndPointerButNoCaptionOrArc)
{
    const auto bal = render ("bal", "circle1", 0.25f);
    const auto ordinary = render ("Cutoff", {}, 0.25f);

    EXPECT_EQ (PixelProbe::inkCount (bal, { 0, 79, 100, 21 }), 0);
    // bal's dial matches an ordinary knob without a suffix, so its circle1 suffix draws no arc.
    EXPECT_TRUE (ImageDiff::same (part (bal, dialArea), part (ordinary, dialArea)));

    // The ordinary knob itself has an opaque body and a pointer that moves.
    const auto pointer = Dial::onPointer (RotaryRender::travelStart + 0.25f * 1.5f * pi);
    const auto elsewhere = render ("Cutoff", {}, 0.75f);
    EXPECT_EQ (PixelProbe::at (ordinary, 50, 37).getAlpha(), 0xFF);
    // The pointer pixel is clearly redder where the pointer sits than when the pointer points
    // elsewhere, which shows the pointer moves.
    EXPECT_GT (PixelProbe::at (ordinary, pointer.x, pointer.y).getRed(),
               PixelProbe::at (elsewhere, pointer.x, pointer.y).getRed() + 0x30);
}

TEST_F (KnobWithNameLabelRender, RingOnlyNamesDrawNoBodyAndNoPointer)
{
    const auto pointer = Dial::onPointer (0.0f);   // position 0.5 points at twelve o'clock
    // About 17 pixels (0.3 b) below the centre, inside where a body would be.
    const auto belowCentre = RotaryRender::pixelAt ({ Dial::cx, Dial::cy + 0.3f * Dial::b() });

    for (const auto* name : { "Rate", "Time", "Ftype" })
    {
        const auto image = render (name, {}, 0.5f, 0.5);
        // Nearly transparent at the pointer spot, so there is no pointer and no body there.
        EXPECT_LT (PixelProbe::at (image, pointer.x, pointer.y).getAlpha(), 0x40) << name;
        EXPECT_LT (PixelProbe::at (image, belowCentre.x, belowCentre.y).getAlpha(), 0x40) << name;
    }
}

TEST_F (KnobWithNameLabelRender, Circle2ArcGrowsFromTwelveAndLightsTheMarkOfItsSide)
{
    const Colour arc (Look::valueArcColour), track (Look::trackColour);
    const Colour lit (Look::accentColour), unlit (Look::inactiveMarkColour);
    // Plus and minus pi/6 from twelve o'clock, on either side of the position-0.5 angle.
    const auto elevenOClock = Dial::onRing (-pi / 6.0f), oneOClock = Dial::onRing (pi / 6.0f);

    // Position 0.5 draws no arc and lights neither mark, 0.25 runs the arc toward eleven and
    // lights minus, and 0.75 runs it toward one and lights plus.
    const struct { float position; Colour atEleven, atOne, minus, plus; } cases[] = {
        { 0.5f, track, track, unlit, unlit },
        { 0.25f, arc, track, lit, unlit },
        { 0.75f, track, arc, unlit, lit },
    };

    for (const auto& c : cases)
    {
        const auto image = render ("Cutoff", "circle2", c.position);
        const auto noMarks = render ("Cutoff", {}, c.position);
        const auto minus = mark ("-", juce::Justification::topLeft, c.minus);
        const auto plus = mark ("+", juce::Justification::topRight, c.plus);

        EXPECT_TRUE (PixelProbe::matches (image, elevenOClock.x, elevenOClock.y, c.atEleven)) << c.position;
        EXPECT_TRUE (PixelProbe::matches (image, oneOClock.x, oneOClock.y, c.atOne)) << c.position;
        // Each mark is compared on a background that already holds the other mark, so only the
        // mark under test has to match.
        EXPECT_TRUE (TextMatch::matches (image, minus, TextMatch::draw (plus, noMarks))) << c.position;
        EXPECT_TRUE (TextMatch::matches (image, plus, TextMatch::draw (minus, noMarks))) << c.position;
    }
}

TEST_F (KnobWithNameLabelRender, Circle1ArcRunsFromTheStartAngle)
{
    const auto image = render ("Cutoff", "circle1", 0.25f);   // start 1.25 pi, pointer at 1.625 pi
    const auto inGap = Dial::onRing (1.275f * pi);            // between bottom segment and track
    const auto onTrack = Dial::onRing (1.45f * pi);
    // Twelve o'clock lies beyond the pointer at position 0.25, so it keeps the track colour.
    const auto beyond = Dial::onRing (0.0f);

    EXPECT_TRUE (PixelProbe::matches (image, inGap.x, inGap.y, Colour (Look::valueArcColour)));
    EXPECT_TRUE (PixelProbe::matches (image, onTrack.x, onTrack.y, Colour (Look::valueArcColour)));
    EXPECT_TRUE (PixelProbe::matches (image, beyond.x, beyond.y, Colour (Look::trackColour)));
}

TEST_F (KnobWithNameLabelRender, FilterTypeIsWrittenUnderTheGlass)
{
    const auto image = render ("Ftype", {}, 0.5f, 0.47);
    const auto face = Dial::face();
    const auto fw = face.getWidth();
    // With the face about 51.1 pixels wide at (24.5, 11.5), this rounds to about (30, 12, 41, 50):
    // 10% in on each side and 1% at top and bottom.
    const juce::Rectangle<int> textArea (juce::roundToInt (face.getX() + 0.1f * fw), juce::roundToInt (face.getY() + 0.01f * fw),
                                         juce::roundToInt (0.8f * fw), juce::roundToInt (face.getHeight() - 0.02f * fw));

    // "Robot Black" is not embedded: the text comes in the default face.
    const ExpectedText text { "BP/HP", juce::Font ("Robot Bold", 23.0f, juce::Font::bold), textArea,
                              juce::Justification::centred, 1, 0.5f, Colour (0xD19A9A9Au) };

    // Builds the expectation on the ring-only Time knob, then draws the text and paints the glass
    // gradient over it, so the text sits under the glass.
    auto expected = TextMatch::draw (text, render ("Time", {}, 0.5f));
    {
        juce::Graphics g (expected);
        g.setGradientFill (juce::ColourGradient (Colour (0x3FFFFFFFu), face.getX(), face.getY(),
                                                 Colour (0x02FFFFFFu), face.getWidth(), face.getHeight(), true));
        g.fillEllipse (face);
    }

    // Allows a per-channel difference of 2 for the gradient.
    EXPECT_TRUE (ImageDiff::same (part (image, textArea), part (expected, textArea), 2));
    // Value 0.5 reads BP instead of BP/HP, so the text follows the value, not the position.
    EXPECT_FALSE (ImageDiff::same (part (image, textArea), part (render ("Ftype", {}, 0.5f, 0.5), textArea), 2));
}

TEST_F (KnobWithNameLabelRender, ShapeShowsSquareUpTo099AndRandomStepsAt1)
{
    const auto face = Dial::face();
    // round (0.09 x 74) = round (6.66) = 7, so j is the face inset by 7 pixels on each side.
    const auto e = (float) juce::roundToInt (0.09f * Dial::d);
    const auto j = face.reduced (e);
    const auto s = 0.195f * face.getHeight();
    const auto yBottom = j.getY() + 0.73f * j.getWidth();

    const auto squareOnly = RotaryRender::pixelAt ({ j.getX() + 0.7f * j.getWidth(), (Dial::cy + yBottom) / 2.0f });
    const auto stepOnly = RotaryRender::pixelAt ({ j.getX() + 0.45f * j.getWidth(), Dial::cy + 0.45f * s });

    // Where the icon is drawn, its colour lies over the icon face.
    const auto iconOnFace = Colour (Look::iconFaceColour).overlaidWith (Colour (Look::iconColour));
    const Colour bareFace (Look::iconFaceColour);

    const struct { float position; Colour atSquare, atStep; } cases[] = {
        { 0.99f, iconOnFace, bareFace },
        { 1.0f, bareFace, iconOnFace },
    };

    for (const auto& c : cases)
    {
        const auto image = render ("Shape", {}, c.position);
        EXPECT_TRUE (PixelProbe::matches (image, squareOnly.x, squareOnly.y, c.atSquare, 2)) << c.position;
        EXPECT_TRUE (PixelProbe::matches (image, stepOnly.x, stepOnly.y, c.atStep, 2)) << c.position;
    }

    // Disabled: neither spot shows an icon, only the shape face colour, even at position 1.0.
    parent.setEnabled (false);
    const auto disabled = render ("Shape", {}, 1.0f);
    EXPECT_TRUE (PixelProbe::matches (disabled, squareOnly.x, squareOnly.y, Colour (Look::shapeFaceColour)));
    EXPECT_TRUE (PixelProbe::matches (disabled, stepOnly.x, stepOnly.y, Colour (Look::shapeFaceColour)));
}

TEST_F (KnobWithNameLabelRender, DisabledOrdinaryKnobIgnoresItsPosition)
{
    parent.setEnabled (false);

    // No arc, no pointer and no marks: every position draws the same.
    const auto low = render ("Cutoff", "circle2", 0.25f);
    // Positions 0.25 and 0.75 render the same pixels.
    EXPECT_TRUE (ImageDiff::same (low, render ("Cutoff", "circle2", 0.75f)));

    const auto oneOClock = Dial::onRing (pi / 6.0f);
    // No arc, since one o'clock shows the plain track.
    EXPECT_TRUE (PixelProbe::matches (low, oneOClock.x, oneOClock.y, Colour (Look::trackColour)));
    // The body stays opaque when disabled.
    EXPECT_EQ (PixelProbe::at (low, 50, 37).getAlpha(), 0xFF);
    EXPECT_TRUE (TextMatch::matches (low, caption ("Cutoff", Colour (Look::captionColour)), emptyCaptionBox()));
}
// Pointer and caption colours follow the framework's own mouse state: the
// caption lights while the mouse is over or dragging, the pointer while it is
// over or a button is held on the knob.
class KnobWithNameLabelOnScreen : public OnScreenFixture
{
protected:
    Look look;
    ScopedDefaultLook installed { look };
    juce::Slider knob;

    // Position 0.5 points at twelve o'clock; half the radius up from (50, 37).
    const juce::Point<int> onPointer { 50, 37 - 18 };

    // The base SetUp runs first, before the slider is configured and shown.
    void SetUp() override
    {
        OnScreenFixture::SetUp();
        knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        knob.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
        knob.setName ("Cutoff");
        knob.setSize (100, 100);
        // Shown on the desktop so isMouseOver and isMouseButtonDown reflect real mouse events.
        showOnDesktop (knob);
    }

    juce::Image render() { return RotaryRender::draw (look, knob, 0.5f); }

    // The caption is compared against an empty caption box, so only its colour varies between
    // calls.
    static ::testing::AssertionResult captionIn (const juce::Image& image, Colour colour)
    {
        return TextMatch::matches (image, caption ("Cutoff", colour), emptyCaptionBox());
    }
};

TEST_F (KnobWithNameLabelOnScreen, PointerAndCaptionLightUnderTheMouse)
{
    // Starts from a known state with the mouse off the knob, checked by the ASSERT below.
    moveAway();
    ASSERT_FALSE (knob.isMouseOver());
    const auto idle = render();
    const auto idlePointer = PixelProbe::at (idle, onPointer.x, onPointer.y);

    // 0x7AFFFFFF over the dark body: a plain grey.
    EXPECT_NEAR (idlePointer.getRed(), idlePointer.getBlue(), 2);
    // Equal channels and a red above 0x70 mean a light grey: the idle pointer is neither dark nor
    // tinted.
    EXPECT_NEAR (idlePointer.getGreen(), idlePointer.getBlue(), 2);
    EXPECT_GT (idlePointer.getRed(), 0x70);
    EXPECT_TRUE (captionIn (idle, Colour (Look::captionColour)));

    // A point in the caption box still counts as over the knob, since it lies inside the slider's
    // bounds.
    moveTo (knob, { 50, 90 });
    ASSERT_TRUE (knob.isMouseOver());
    const auto hovered = render();
    EXPECT_TRUE (PixelProbe::matches (hovered, onPointer.x, onPointer.y, Colour (Look::activePointerColour)));
    EXPECT_TRUE (captionIn (hovered, Colour (Look::accentColour)));
}

TEST_F (KnobWithNameLabelOnScreen, DraggingOutsideKeepsPointerAndCaptionLit)
{
    // The press starts on the knob, so the held button stays with it after the mouse leaves.
    press (knob, { 50, 90 });
    moveTo (knob, { 300, 300 });
    ASSERT_FALSE (knob.isMouseOver());
    ASSERT_TRUE (knob.isMouseButtonDown());

    const auto dragged = render();
    EXPECT_TRUE (PixelProbe::matches (dragged, onPointer.x, onPointer.y, Colour (Look::activePointerColour)));
    EXPECT_TRUE (captionIn (dragged, Colour (Look::accentColour)));
    // Releasing ends the drag so no button stays down after the test.
    release (knob, { 300, 300 });
}
} // namespace
