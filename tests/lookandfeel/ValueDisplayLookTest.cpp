/*
 * Tests the note and value display look on a juce::Label: a black frame whose thickness grows with
 * the size, a grey face, and a caption centred in bold Nevis. The label's name selects the format,
 * with exactly noteDisp giving a note name and any other name a three-digit value. paint renders
 * the label offscreen. box renders it with transparent text, giving TextMatch the bare background
 * to draw its expected caption on.
 */
#include <gtest/gtest.h>

#include "lookandfeel/VkBrindle_CLAF_NoteDispLabel2.h"
#include "support/gui/ImageDiff.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"
#include "support/gui/TextMatch.h"

// This file's own names, apart from those of the files compiled with it.
namespace value_display_look_test
{

namespace
{
const juce::Colour frame (0xFF000000u), face (0xFF424242u), textColour (0xFFFFD040u);

class ValueDisplayLook : public ::testing::Test
{
protected:
    VkBrindle_CLAF_Common fonts;
    ScopedDefaultLook installed { fonts };
    // Declared after fonts and installed, so it is built once the fonts are installed and
    // destroyed before they are removed.
    VkBrindle_CLAF_NoteDispLabel2 look;
    juce::Label display;

    ValueDisplayLook()
    {
        // The look's green never appears in any expected image, because the label's own colour,
        // set just below, is the one the caption is drawn in.
        look.setColour (juce::Label::textColourId, juce::Colour (0xFF00FF00u));
        display.setLookAndFeel (&look);
        display.setColour (juce::Label::textColourId, textColour);
    }

    ~ValueDisplayLook() override { display.setLookAndFeel (nullptr); }

    juce::Image paint (const juce::String& name, const juce::String& text, int w = 100, int h = 20)
    {
        display.setName (name);
        display.setText (text, juce::dontSendNotification);
        return OffscreenRender::component (display, w, h);
    }

    // The box alone, as the background the text is drawn on.
    juce::Image box (int w = 100, int h = 20)
    {
        // Transparent text leaves only the frame and face in the image. The caption colour is
        // restored afterwards so that later paints draw text again.
        display.setColour (juce::Label::textColourId, juce::Colours::transparentBlack);
        auto image = OffscreenRender::component (display, w, h);
        display.setColour (juce::Label::textColourId, textColour);
        return image;
    }
};

TEST_F (ValueDisplayLook, BlackBorderAroundAGreyFace)
{
    const auto shown = paint ("noteDisp", "61");
    EXPECT_TRUE (PixelProbe::matches (shown, 50, 2, frame));
    EXPECT_TRUE (PixelProbe::matches (shown, 8, 10, face));

    // t = max (1, trunc (0.06 w), trunc (0.11 h)): 6 at 100 x 20, 1 at 10 x 8, 3 at 20 x 30.
    const struct { int w, h, t; } sizes[] = { { 100, 20, 6 }, { 10, 8, 1 }, { 20, 30, 3 } };

    for (const auto& s : sizes)
    {
        SCOPED_TRACE (juce::String (s.w) + "x" + juce::String (s.h));
        const auto image = box (s.w, s.h);
        const juce::Rectangle<int> inner (s.t, s.t, s.w - 2 * s.t, s.h - 2 * s.t);

        EXPECT_TRUE (PixelProbe::allMatch (image, inner, face));
        // Counting the pixels that are not the face checks that the frame is exactly the ring
        // around the face. At 100 x 20 with t = 6 that is 2000 - 88 x 8 = 1296 pixels.
        EXPECT_EQ (PixelProbe::inkCount (image, {}, face), s.w * s.h - inner.getWidth() * inner.getHeight());
        EXPECT_TRUE (PixelProbe::allMatch (image, { 0, 0, s.w, s.t }, frame));
        EXPECT_TRUE (PixelProbe::allMatch (image, { 0, s.h - s.t, s.w, s.t }, frame));
        EXPECT_TRUE (PixelProbe::allMatch (image, { 0, 0, s.t, s.h }, frame));
        EXPECT_TRUE (PixelProbe::allMatch (image, { s.w - s.t, 0, s.t, s.h }, frame));
    }
}

TEST_F (ValueDisplayLook, ShowsANoteNameOrAThreeDigitValueCentredInNevis)
{
    // 100 x 20 with the label's default border (1, 5, 1, 5): text area (5, 1, 90, 18).
    // Font: trunc (0.75 h) = 15 for notes, trunc (0.745 h) = 14 for values.
    const struct { const char* name; const char* text; const char* shown; } cases[] = {
        { "noteDisp", "61", "C#5" },  { "noteDisp", "0", "C0" },    { "noteDisp", "60", "C5" },
        { "noteDisp", "69", "A5" },   { "noteDisp", "127", "G10" }, { "noteDisp", "-1", "C0" },
        { "noteDisp", "-12", "C-1" }, { "noteDisp", "abc", "C0" },  { "valDisp", "0", "000" },
        { "valDisp", "0.5", "063" },  { "valDisp", "1", "127" },    { "valDisp", "2.0", "254" },
        { "valDisp", "x", "000" },    { "", "0.5", "063" },         { "NoteDisp", "1", "127" },
    };

    const auto background = box();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.name) + " \"" + c.text + "\"");
        const auto height = juce::String (c.name) == "noteDisp" ? 15.0f : 14.0f;
        const ExpectedText expected { c.shown, juce::Font ("Nevis", height, juce::Font::bold), { 5, 1, 90, 18 },
                                      juce::Justification::centred, 1, 0.5f, textColour };

        const auto drawn = paint (c.name, c.text);
        EXPECT_TRUE (TextMatch::matches (drawn, expected, background));
        EXPECT_TRUE (ImageDiff::same (drawn, TextMatch::draw (expected, background), 2)) << "nothing else drawn";
    }
}

TEST_F (ValueDisplayLook, CentresInTheBoundsLessTheBorderWhateverTheLabelsJustification)
{
    const struct { juce::BorderSize<int> border; juce::Justification justification; juce::Rectangle<int> area; } cases[] = {
        { { 1, 5, 1, 5 }, juce::Justification::centredLeft, { 5, 1, 90, 18 } },
        { { 2, 40, 0, 2 }, juce::Justification::topRight, { 40, 2, 58, 18 } },
    };

    for (const auto& c : cases)
    {
        display.setBorderSize (c.border);
        display.setJustificationType (c.justification);
        // In the second case the border (2, 40, 0, 2) leaves x from 40 with width 100 - 40 - 2 =
        // 58, and y from 2 with height 20 - 2 - 0 = 18. The caption is centred there even though
        // the label asks for top right.
        const ExpectedText expected { "C#5", juce::Font ("Nevis", 15.0f, juce::Font::bold), c.area,
                                      juce::Justification::centred, 1, 0.5f, textColour };

        EXPECT_TRUE (TextMatch::matches (paint ("noteDisp", "61"), expected, box(), 2, display.getLocalBounds()))
            << c.area.toString();
    }
}
} // namespace
} // namespace value_display_look_test
