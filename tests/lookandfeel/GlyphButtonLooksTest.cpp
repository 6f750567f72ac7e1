/*
 * Tests the menu, MIDI-mute and set-all button looks by painting TextButtons offscreen through
 * ButtonLookPaint in chosen states, with the common look installed as default for each test. Glyph
 * captions are matched against ExpectedText descriptions by TextMatch over the look's own
 * background, and frames and fills are probed with PixelProbe. Set-all symbols are compared with a
 * reference drawn directly with OffscreenRender. A glyph's exact shape is hard to match, so
 * massOffset tells which way a triangle points: its alpha-weighted centre lies towards its base.
 * The set-all tests pick the symbol through the component name, never the button text.
 */
#include <gtest/gtest.h>

#include "lookandfeel/VkBrindle_CLAF_Common.h"
#include "lookandfeel/VkBrindle_CLAF_MenuButton.h"
#include "lookandfeel/VkBrindle_CLAF_SetAllKnobButton.h"
#include "lookandfeel/VkCLAF_MidiMuteButton.h"
#include "support/gui/ButtonLookPaint.h"
#include "support/gui/ImageDiff.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"
#include "support/gui/TextMatch.h"

namespace
{
using State = ButtonLookPaint::State;
using namespace ButtonLookPaint::States;
using juce::TextButton;

const juce::Colour setAllColour (0xFF3060A0u);     // buttonColourId
const juce::Colour setAllOnColour (0xFFE0A020u);   // buttonOnColourId

// The text colours set on the button must not be read by these looks.
const ButtonLookPaint::Colours colours { setAllColour, setAllOnColour, juce::Colour (0xFFFF0000u), juce::Colour (0xFF0000FFu) };

class GlyphButtonLooks : public ::testing::Test
{
protected:
    VkBrindle_CLAF_Common fonts;
    // Must follow fonts, so that fonts is built before it and outlives it.
    ScopedDefaultLook installed { fonts };

    static juce::Rectangle<int> ink (const juce::Image& image, juce::Colour background)
    {
        return PixelProbe::inkBox (image, {}, background, 96);
    }

    // Offset of the ink's centre of mass from its box's centre, in pixels:
    // a solid triangle's mass lies towards its base, away from where it points.
    static juce::Point<float> massOffset (const juce::Image& image)
    {
        // Sums run over the ink box only, each pixel weighted by its alpha at its centre (x + 0.5,
        // y + 0.5).
        const auto box = ink (image, {});
        double sx = 0, sy = 0, total = 0;

        for (int y = box.getY(); y < box.getBottom(); ++y)
            for (int x = box.getX(); x < box.getRight(); ++x)
            {
                const auto a = image.getPixelAt (x, y).getAlpha();
                sx += a * (x + 0.5);
                sy += a * (y + 0.5);
                total += a;
            }

        // Worked: in a 4-px-wide box whose ink is all in the left column, the centre of mass is
        // box.x + 0.5 against a box centre of box.x + 2, an offset of -1.5; mass to the left means
        // the tip points right.
        return { (float) (sx / total) - box.toFloat().getCentreX(), (float) (sy / total) - box.toFloat().getCentreY() };
    }
};

// Menu and mute

TEST_F (GlyphButtonLooks, QAndRDrawTheArrowsTrianglesCentredTopWithIndentsFromTheBaseFont)
{
    VkBrindle_CLAF_MenuButton menu;
    VkCLAF_MidiMuteButton mute;

    // 40 x 20: base fonts 13 px (menu) and 14 px (mute) both give indents of
    // 7; the triangle is 0.95 * 20 = 19 px high.
    const struct { juce::LookAndFeel* look; const char* name; const char* text; State state; juce::Colour colour; } cases[] = {
        { &menu, "menu", "Q", idle, juce::Colour (0xFFCCCCCCu) },
        { &menu, "menu", "R", overArgument, juce::Colour (0xFFCCCCCCu) },
        { &mute, "mute", "Q", { false, false, false, true }, juce::Colour (0xFF121212u) },
        { &mute, "mute", "R", idle, juce::Colour (0xFF9F9F9Fu) },
    };

    for (const auto& c : cases)
    {
        TextButton button (c.text);
        ButtonLookPaint::attach (button, *c.look, 40, 20, colours);

        const ExpectedText triangle { c.text, juce::Font ("Arrows", 19.0f, juce::Font::bold), { 7, 4, 26, 12 },
                                      juce::Justification::centredTop, 1, 0.5f, c.colour };
        // The match runs over the look's background for the same state, with tolerance 2, inside
        // (1, 1, 38, 18), which leaves out the one-pixel frame.
        EXPECT_TRUE (TextMatch::matches (ButtonLookPaint::paint (*c.look, button, c.state), triangle,
                                         ButtonLookPaint::background (*c.look, button, c.state), 2, { 1, 1, 38, 18 }))
            << c.name << " \"" << c.text << "\"";
    }
}

TEST_F (GlyphButtonLooks, MenuQPointsRightAndRLeftFromTheTopOfTheCaptionArea)
{
    VkBrindle_CLAF_MenuButton look;

    for (const char* text : { "Q", "R" })
    {
        TextButton button (text);
        ButtonLookPaint::attach (button, look, 40, 20, colours);
        const auto image = ButtonLookPaint::text (look, button);
        const auto box = ink (image, {});

        // Worked: on a 40-px-wide button the triangle centres on x 20, with its top at the indent
        // of 4.
        EXPECT_NEAR (box.toFloat().getCentreX(), 20.0f, 1.0f) << text << " " << box.toString();
        EXPECT_NEAR (box.getY(), 4, 1) << text << " " << box.toString();
        EXPECT_GT (box.getHeight(), 10) << text << ": taller than the 12-px area, not shrunk";

        const auto offset = massOffset (image);
        // A horizontal arrow's mass shifts along x, so x must outweigh y more than three to one;
        // Q's mass left of centre means it points right, and R's means it points left.
        EXPECT_GT (std::abs (offset.x), 3.0f * std::abs (offset.y)) << text;
        EXPECT_TRUE (std::string (text) == "Q" ? offset.x < 0.0f : offset.x > 0.0f) << text << " mass offset " << offset.x;
    }
}

TEST_F (GlyphButtonLooks, OtherTextsTakeTheBaseFontCentred)
{
    VkBrindle_CLAF_MenuButton menu;
    VkCLAF_MidiMuteButton mute;
    // The base font differs with height: menu takes 13 px at 20 high and 17 px at 25 high, with
    // indents 7 and 8, and mute takes 14 px. "Q " with its trailing space is not the bare glyph,
    // so it gets the base font, not "Arrows".
    const struct { juce::LookAndFeel* look; const char* text; int w, h; ExpectedText caption; } cases[] = {
        { &menu, "q", 40, 20, { "q", juce::Font ("Robot Bold", 13.0f, juce::Font::bold), { 7, 4, 26, 12 },
                                juce::Justification::centred, 1, 0.5f, juce::Colour (0xFFCCCCCCu) } },
        { &menu, "Presets", 80, 25, { "Presets", juce::Font ("Robot Bold", 17.0f, juce::Font::bold), { 8, 4, 64, 17 },
                                      juce::Justification::centred, 1, 0.5f, juce::Colour (0xFFCCCCCCu) } },
        { &mute, "Mute", 60, 20, { "Mute", juce::Font ("Robot Medium", 14.0f, juce::Font::bold), { 7, 4, 46, 12 },
                                   juce::Justification::centred, 1, 0.5f, juce::Colour (0xFF9F9F9Fu) } },
        { &mute, "Q ", 60, 20, { "Q ", juce::Font ("Robot Medium", 14.0f, juce::Font::bold), { 7, 4, 46, 12 },
                                 juce::Justification::centred, 1, 0.5f, juce::Colour (0xFF9F9F9Fu) } },
    };

    for (const auto& c : cases)
    {
        TextButton button (c.text);
        ButtonLookPaint::attach (button, *c.look, c.w, c.h, colours);
        EXPECT_TRUE (TextMatch::matches (ButtonLookPaint::paint (*c.look, button), c.caption,
                                         ButtonLookPaint::background (*c.look, button), 2, { 1, 1, c.w - 2, c.h - 2 }))
            << "\"" << c.text << "\"";
    }
}

TEST_F (GlyphButtonLooks, MenuAndMuteFillsFramesAndTextColours)
{
    VkBrindle_CLAF_MenuButton menu;
    VkCLAF_MidiMuteButton mute;
    // Menu's fill changes only when hovered, not when on or pressed; mute's fill depends on both
    // on and hover, and its text turns dark when on; the pressed states keep the idle fill for
    // both looks.
    const struct { juce::LookAndFeel* look; const char* what; State state; juce::uint32 fill, frame, text; } cases[] = {
        { &menu, "menu idle", idle, 0xFF323232, 0xFF121212, 0xFFCCCCCC },
        { &menu, "menu hovered", overArgument, 0xFF444444, 0xFF121212, 0xFFCCCCCC },
        { &menu, "menu on", { false, false, false, true }, 0xFF323232, 0xFF121212, 0xFFCCCCCC },
        { &menu, "menu pressed", { false, true, true, false }, 0xFF323232, 0xFF121212, 0xFFCCCCCC },
        { &mute, "mute off", idle, 0xFF161616, 0xFF000000, 0xFF9F9F9F },
        { &mute, "mute off hovered", overArgument, 0xFF2B2B2B, 0xFF000000, 0xFF9F9F9F },
        { &mute, "mute on", { false, false, false, true }, 0xFFCCCCCC, 0xFF000000, 0xFF121212 },
        { &mute, "mute on hovered", { true, false, false, true }, 0xFFD0D0D0, 0xFF000000, 0xFF121212 },
        { &mute, "mute off pressed", { false, true, true, false }, 0xFF161616, 0xFF000000, 0xFF9F9F9F },
    };

    for (const auto& c : cases)
    {
        TextButton button ("Learn");
        ButtonLookPaint::attach (button, *c.look, 60, 20, colours);
        const auto image = ButtonLookPaint::paint (*c.look, button, c.state);
        const auto fill = juce::Colour (c.fill);

        // The band (1, 1, 58, 3) lies between the top frame row and the caption area, which starts
        // at y 4, so only fill is probed.
        EXPECT_TRUE (PixelProbe::allMatch (image, { 1, 1, 58, 3 }, fill)) << c.what;
        // The four one-pixel strips are the button's outermost rows and columns; the frame colour
        // differs by look and not by state.
        for (auto edge : { juce::Rectangle<int> (0, 0, 60, 1), juce::Rectangle<int> (0, 19, 60, 1),
                           juce::Rectangle<int> (0, 0, 1, 20), juce::Rectangle<int> (59, 0, 1, 20) })
            EXPECT_TRUE (PixelProbe::allMatch (image, edge, juce::Colour (c.frame))) << c.what << ", edge " << edge.toString();

        const auto base = button.getButtonText();
        // The caption font comes from the look: 13-px "Robot Bold" for menu and 14-px "Robot
        // Medium" for mute, matched over the plain fill.
        const ExpectedText caption { base, c.look == &menu ? juce::Font ("Robot Bold", 13.0f, juce::Font::bold)
                                                           : juce::Font ("Robot Medium", 14.0f, juce::Font::bold),
                                     { 7, 4, 46, 12 }, juce::Justification::centred, 1, 0.5f, juce::Colour (c.text) };
        EXPECT_TRUE (TextMatch::matches (image, caption, fill)) << c.what;
    }
}

// Set-all

struct SetAllSymbol
{
    const char* name;
    const char* character;
    float turns;   // of pi, clockwise
    juce::Justification justification;
};

// As the owners' names map to "Arrows2" characters, turns and placement.
const SetAllSymbol setAllSymbols[] = {
    { "max", "H", 1.0f, juce::Justification::centred },
    { "up", "J", 0.0f, juce::Justification::centred },
    { "c", "s", 0.0f, juce::Justification::centred },
    { "down", "J", 1.0f, juce::Justification::centredTop },
    { "min", "H", 0.0f, juce::Justification::centred },
    { "left", "J", 1.5f, juce::Justification::centred },
    { "right", "J", 0.5f, juce::Justification::centred },
};

// A 25 x 20 button: "Arrows2" at trunc (0.88 * 20) = 17 px in (4, 3, 17, 14),
// turned about (12, 10).
juce::Image expectedSetAll (const SetAllSymbol& s, juce::Colour colour)
{
    // The rotation turns the whole drawing about (12, 10). For a half turn, the area (4, 3, 17,
    // 14) maps onto (3, 3, 17, 14), so "down", justified to the top of the area, ends near its
    // bottom at y 17.
    return OffscreenRender::call (25, 20, [&] (juce::Graphics& g) {
        g.addTransform (juce::AffineTransform::rotation (s.turns * juce::MathConstants<float>::pi, 12.0f, 10.0f));
        g.setColour (colour);
        g.setFont (juce::Font ("Arrows2", 17.0f, juce::Font::bold));
        // A minimum horizontal scale of 0.1 lets drawFittedText squeeze the glyph into the
        // 17-px-wide area rather than truncate it.
        g.drawFittedText (s.character, { 4, 3, 17, 14 }, s.justification, 1, 0.1f);
    });
}

TEST_F (GlyphButtonLooks, SetAllDrawsTheSymbolOfItsComponentName)
{
    VkBrindle_CLAF_SetAllKnobButton look;

    for (const auto& s : setAllSymbols)
    {
        // The second argument is the tooltip, so s.name becomes the component name the look reads.
        TextButton button (s.name, {});
        button.setButtonText ("Set");   // never drawn
        ButtonLookPaint::attach (button, look, 25, 20, colours);

        const auto drawn = ButtonLookPaint::text (look, button);
        // More than 20 inked pixels are required, so the comparison below cannot pass with both
        // images blank.
        EXPECT_GT (PixelProbe::inkCount (drawn), 20) << s.name;
        EXPECT_TRUE (ImageDiff::same (drawn, expectedSetAll (s, setAllColour), 2)) << s.name;
    }
}

TEST_F (GlyphButtonLooks, SetAllTrianglesPointTheirWaysAndDownSitsAtTheBottom)
{
    VkBrindle_CLAF_SetAllKnobButton look;
    const struct { const char* name; int dx, dy; } cases[] = {
        { "up", 0, -1 }, { "down", 0, 1 }, { "left", -1, 0 }, { "right", 1, 0 },
    };

    for (auto c : cases)
    {
        TextButton button (c.name, {});
        ButtonLookPaint::attach (button, look, 25, 20, colours);
        const auto image = ButtonLookPaint::text (look, button);

        // Mass lies opposite the tip.
        const auto offset = massOffset (image);
        // along is the offset on the reversed pointing direction; for up, (0, -1), it is offset.y,
        // positive when mass lies below the centre. across is the sideways part, kept under 0.3 of
        // along.
        const auto along = -(offset.x * (float) c.dx + offset.y * (float) c.dy);
        const auto across = std::abs (offset.x * (float) c.dy) + std::abs (offset.y * (float) c.dx);
        EXPECT_GT (along, 0.5f) << c.name;
        EXPECT_LT (across, 0.3f * along) << c.name;
    }

    TextButton down ("down", {});
    ButtonLookPaint::attach (down, look, 25, 20, colours);
    // Worked: the area runs from y 3 for 14 px, so its bottom is 17, where the turned,
    // top-justified glyph's ink ends.
    EXPECT_NEAR (ink (ButtonLookPaint::text (look, down), {}).getBottom(), 17, 1) << "the area's bottom";
}

TEST_F (GlyphButtonLooks, SetAllUnknownNameDrawsOnlyTheHoverFrame)
{
    VkBrindle_CLAF_SetAllKnobButton look;
    // The name differs from "max" only in case, and the text is exactly "max"; since nothing is
    // drawn, the symbol depends on the exact component name.
    TextButton button ("Max", {});
    button.setButtonText ("max");
    ButtonLookPaint::attach (button, look, 25, 20, colours);

    EXPECT_EQ (PixelProbe::inkCount (ButtonLookPaint::paint (look, button, idle)), 0);

    const auto hovered = ButtonLookPaint::paint (look, button, overArgument);
    // A translucent frame, alpha 0x66, on all four edges within tolerance 2, with nothing inside.
    const auto frame = juce::Colour (0x66121212u);
    for (auto edge : { juce::Rectangle<int> (0, 0, 25, 1), juce::Rectangle<int> (0, 19, 25, 1),
                       juce::Rectangle<int> (0, 0, 1, 20), juce::Rectangle<int> (24, 0, 1, 20) })
        EXPECT_TRUE (PixelProbe::allMatch (hovered, edge, frame, 2)) << edge.toString();
    EXPECT_EQ (PixelProbe::inkCount (hovered, { 1, 1, 23, 18 }), 0);
}

TEST_F (GlyphButtonLooks, SetAllSymbolKeepsButtonColourForEveryHeadlessSource)
{
    // Only a mouse held on the button turns it to buttonOnColourId (on screen).
    VkBrindle_CLAF_SetAllKnobButton look;
    TextButton button ("up", {});
    ButtonLookPaint::attach (button, look, 25, 20, colours);

    // Idle, hover, both pressed forms and on all give the reference drawn in buttonColourId;
    // setAllSymbols[1] is "up".
    for (auto state : { idle, overArgument, downArgument, downState, State { false, false, false, true } })
        EXPECT_TRUE (ImageDiff::same (ButtonLookPaint::text (look, button, state), expectedSetAll (setAllSymbols[1], setAllColour), 2))
            << ButtonLookPaint::describe (state);
}
} // namespace
