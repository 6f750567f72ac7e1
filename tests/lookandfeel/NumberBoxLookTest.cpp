/*
 * Checks, by pixel, how two number-box looks and a value-display look paint a juce::Label: where
 * the text lands, its font and squeeze, the frame width, and what disabling, hovering or editing
 * changes. BoxParts builds each scene: a default look installed for fonts, the look under test
 * carrying decoy colours, and a 60 x 20 label inside a parent that a test can disable. Its paint
 * method renders the label offscreen. The two gtest fixtures inherit BoxParts directly.
 * NumberLabelOnScreen builds a BoxParts per look and shows its parent on the desktop, because
 * hover and the label editor need a real window and pointer.
 */
#include <gtest/gtest.h>

#include "lookandfeel/VKBrindle_LookAndFeel_NumbBox.h"
#include "lookandfeel/VkBrindle_CLAF_NoteDispLabel2.h"
#include "lookandfeel/VkBrindle_CLAF_NumbBox2.h"
#include "support/gui/ImageDiff.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/OnScreenFixture.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"
#include "support/gui/TextMatch.h"

#include <memory>

// This file's own names, apart from those of the files compiled with it.
namespace number_box_look_test
{

namespace
{
// The owner's colours, set on the label. Every expectation uses these, so any pixel drawn in the
// look's own colours fails a match.
const juce::Colour background (0xFF203040u), textColour (0xFFF0F0F0u), outline (0xFFFF6000u);

// A box inside a parent that can be disabled, with the owner's colours on the
// label; the look carries other ones that must not show.
template <typename Look>
struct BoxParts
{
    // Declared before installed, which is initialised from it; members are built in declaration
    // order.
    VkBrindle_CLAF_Common fonts;
    ScopedDefaultLook installed { fonts };
    Look look;
    juce::Component parent;
    juce::Label box;

    BoxParts()
    {
        // Decoy colours on the look. The label's own colours set below come first in JUCE's colour
        // lookup, so only a look that ignores the label would show these.
        look.setColour (juce::Label::backgroundColourId, juce::Colour (0xFF00FF00u));
        look.setColour (juce::Label::textColourId, juce::Colour (0xFF0000FFu));
        look.setColour (juce::Label::outlineColourId, juce::Colour (0xFFFF00FFu));
        box.setLookAndFeel (&look);
        box.setColour (juce::Label::backgroundColourId, background);
        box.setColour (juce::Label::textColourId, textColour);
        box.setColour (juce::Label::outlineColourId, outline);
        // A test disables this parent, not the box; box.isEnabled() then turns false through the
        // parent.
        parent.setSize (200, 100);
        parent.addAndMakeVisible (box);
        box.setBounds (0, 0, 60, 20);
    }

    // Clears the label's pointer to the look before any member is destroyed.
    ~BoxParts() { box.setLookAndFeel (nullptr); }

    juce::Image paint (const juce::String& text)
    {
        box.setText (text, juce::dontSendNotification);
        // Renders only the box, at its 60 x 20 bounds, not the parent.
        return OffscreenRender::component (box);
    }

    // The box without its text, as the background the text is drawn on.
    juce::Image withoutText()
    {
        // A transparent text colour keeps everything else the look draws (background, frame) while
        // adding no ink. The owner's text colour is restored afterwards so later paints are
        // unaffected.
        box.setColour (juce::Label::textColourId, juce::Colours::transparentBlack);
        auto image = paint ("");
        box.setColour (juce::Label::textColourId, textColour);
        return image;
    }
};

class NumberBoxLook : public ::testing::Test, protected BoxParts<VKBrindle_LookAndFeel_NumbBox>
{
};

class SetAllBoxLook : public ::testing::Test, protected BoxParts<VkBrindle_CLAF_NumbBox2>
{
};

TEST_F (NumberBoxLook, TextFillsTheWholeBoxWithTheLabelsJustification)
{
    // The label's border (1, 5, 1, 5 by default) takes no part; font 0.84 h = 16.8.
    const auto font = juce::Font ("Robot Medium", 16.8f, juce::Font::bold);
    // Left, right, centred: the ink boxes gathered below must come out ordered left < centred <
    // right.
    const juce::Justification justifications[] = { juce::Justification::centredLeft,
                                                   juce::Justification::centredRight, juce::Justification::centred };
    // Reference background for TextMatch: outside the glyphs, a render with text must equal this
    // text-free one.
    const auto empty = withoutText();
    juce::Rectangle<int> inkBoxes[3];

    for (int i = 0; i < 3; ++i)
    {
        box.setJustificationType (justifications[i]);
        const auto drawn = paint ("127");
        // The expected area is the full 0, 0, 60, 20 bounds, not the bounds less the border. The
        // text is one line, squeezed to no less than 0.3 of its natural width.
        const ExpectedText expected { "127", font, { 0, 0, 60, 20 }, justifications[i], 1, 0.3f, textColour };

        // Inside the 1-px frame, which is drawn over the text.
        EXPECT_TRUE (TextMatch::matches (drawn, expected, empty, 2, { 1, 1, 58, 18 })) << i;
        // Bounding box of the pixels that differ from the background beyond the given threshold,
        // inside the frame, so the three positions can be compared.
        inkBoxes[i] = PixelProbe::inkBox (drawn, { 1, 1, 58, 18 }, background, 64);
    }

    EXPECT_LT (inkBoxes[0].getX(), inkBoxes[2].getX());
    EXPECT_LT (inkBoxes[2].getX(), inkBoxes[1].getX());

    // Squeezed to at most 0.3 of its width on one line.
    const ExpectedText squeezed { "127 127 127 127", font, { 0, 0, 60, 20 }, juce::Justification::centred, 1, 0.3f,
                                  textColour };
    // The label asks for at least 0.9, yet the expectation stays at 0.3: this look keeps its own
    // minimum scale, not the label's.
    box.setMinimumHorizontalScale (0.9f);
    EXPECT_TRUE (TextMatch::matches (paint (squeezed.text), squeezed, empty, 2, { 1, 1, 58, 18 }));
}

TEST_F (NumberBoxLook, DisabledBoxDrawsTextAndFrameAtHalfTheirAlpha)
{
    // Over a transparent background the alpha bytes show exactly (the colour
    // channels of a translucent pixel only within rounding).
    box.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    box.setJustificationType (juce::Justification::centred);

    // Enabled draws frame and text at alpha 0xFF; with the parent disabled both drop to 0x80.
    const struct { bool enabled; juce::uint8 alpha; } cases[] = { { true, 0xFF }, { false, 0x80 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.enabled ? "enabled" : "parent disabled");
        parent.setEnabled (c.enabled);
        const auto image = paint ("64");

        // Top row, then left column: the frame colour at the case's alpha, within a tolerance of
        // 3.
        EXPECT_TRUE (PixelProbe::allMatch (image, { 0, 0, 60, 1 }, outline.withAlpha (c.alpha), 3));
        EXPECT_TRUE (PixelProbe::allMatch (image, { 0, 0, 1, 20 }, outline.withAlpha (c.alpha), 3));
        // Columns 1 to 6 inside the frame stay empty: the frame is 1 px wide, and the centred "64"
        // does not reach them.
        EXPECT_TRUE (PixelProbe::allMatch (image, { 1, 1, 6, 18 }, juce::Colours::transparentBlack)) << "1-px frame";

        // Highest alpha over the interior. On a transparent background only glyph pixels carry
        // alpha, so the most opaque one must equal the case's alpha exactly.
        int strongest = 0;
        for (int y = 1; y < 19; ++y)
            for (int x = 1; x < 59; ++x)
                strongest = juce::jmax (strongest, (int) image.getPixelAt (x, y).getAlpha());

        EXPECT_EQ (strongest, c.alpha) << "text";
    }
}

TEST_F (SetAllBoxLook, TextInTheBoundsLessTheBorderWithTheLabelsJustificationAndScale)
{
    // Font 0.6 h = 12; one line (area height / font height < 2).
    const struct { const char* text; juce::BorderSize<int> border; juce::Justification justification; float scale;
                   // Border fields run top, left, bottom, right, and the area is the 60 x 20
                   // bounds less the border. For example, {2, 30, 1, 2} gives x 30, y 2, width 60
                   // - 30 - 2 = 28 and height 20 - 2 - 1 = 17.
                   juce::Rectangle<int> area; } cases[] = {
        { "64", { 1, 5, 1, 5 }, juce::Justification::centred, 0.7f, { 5, 1, 50, 18 } },
        { "127", { 1, 5, 1, 5 }, juce::Justification::centredLeft, 0.7f, { 5, 1, 50, 18 } },
        { "127", { 2, 30, 1, 2 }, juce::Justification::centredRight, 1.0f, { 30, 2, 28, 17 } },
        { "127 127 127 127", { 1, 5, 1, 5 }, juce::Justification::centred, 0.45f, { 5, 1, 50, 18 } },
        { "127 127 127 127", { 1, 5, 1, 5 }, juce::Justification::centred, 0.9f, { 5, 1, 50, 18 } },
    };

    const auto empty = withoutText();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.text) + " in " + c.area.toString());
        box.setBorderSize (c.border);
        box.setJustificationType (c.justification);
        // This look takes the label's minimum horizontal scale, so the long text is expected at
        // 0.45 in one case and 0.9 in the other.
        box.setMinimumHorizontalScale (c.scale);
        const ExpectedText expected { c.text, juce::Font ("Robot Medium", 12.0f, juce::Font::bold), c.area,
                                      c.justification, 1, c.scale, textColour };

        // The compared region stays inside the 1-px frame, whatever the border.
        EXPECT_TRUE (TextMatch::matches (paint (c.text), expected, empty, 2, { 1, 1, 58, 18 }));
    }
}

TEST_F (SetAllBoxLook, DisabledBoxDrawsTheSameWithAOnePixelFrame)
{
    box.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    box.setJustificationType (juce::Justification::centred);
    // Reference taken while enabled; the disabled render must equal it pixel for pixel.
    const auto enabled = paint ("64");

    parent.setEnabled (false);
    // Guards the premise that disabling the parent reaches the box; without it the comparison
    // would prove nothing.
    ASSERT_FALSE (box.isEnabled());
    EXPECT_TRUE (ImageDiff::same (paint ("64"), enabled));

    // Full-opacity frame on the top row and right column, only 1 px thick, since columns 1 to 4
    // are empty.
    EXPECT_TRUE (PixelProbe::allMatch (enabled, { 0, 0, 60, 1 }, outline));
    EXPECT_TRUE (PixelProbe::allMatch (enabled, { 59, 0, 1, 20 }, outline));
    EXPECT_TRUE (PixelProbe::allMatch (enabled, { 1, 1, 4, 18 }, juce::Colours::transparentBlack));
}

// Hover is the framework's own only with a real pointer, and a label's editor
// opens only on a label that is showing.
class NumberLabelOnScreen : public OnScreenFixture
{
protected:
    // Renders an empty label idle, then hovered, and checks columns 0 to 5 on row 10: the first
    // hoveredThickness columns must be the outline and the rest the background.
    template <typename Look>
    void frameUnderThePointer (const char* lookName, int hoveredThickness)
    {
        SCOPED_TRACE (lookName);
        BoxParts<Look> parts;
        parts.box.setText ("", juce::dontSendNotification);
        parts.parent.setSize (60, 20);
        showOnDesktop (parts.parent);

        moveAway();
        const auto idle = OffscreenRender::component (parts.box);
        // Idle: column 0 is frame and column 2 is already background.
        EXPECT_TRUE (PixelProbe::matches (idle, 0, 10, outline));
        EXPECT_TRUE (PixelProbe::matches (idle, 2, 10, background));

        moveTo (parts.box, { 30, 10 });
        // Hover comes only from the real pointer; if it is not over the box, the checks below
        // would test nothing.
        ASSERT_TRUE (parts.box.isMouseOver());
        const auto hovered = OffscreenRender::component (parts.box);

        for (int x = 0; x < 6; ++x)
            EXPECT_TRUE (PixelProbe::matches (hovered, x, 10, x < hoveredThickness ? outline : background)) << x;

        // Pointer and window are cleared before parts is destroyed at the end of the scope.
        moveAway();
        parts.parent.removeFromDesktop();
    }

    // The editor paints over the label; the look draws the same under it.
    template <typename Look>
    void drawsTheSameWhileEdited (const char* lookName)
    {
        SCOPED_TRACE (lookName);
        BoxParts<Look> parts;
        auto& box = parts.box;
        box.setName ("noteDisp");
        box.setText ("64", juce::dontSendNotification);
        box.setEditable (true);
        showOnDesktop (parts.parent);
        moveAway();   // the step box's frame follows the pointer

        // Calls drawLabel straight into a 60 x 20 image, so only what the look paints is captured,
        // not the editor component covering the label.
        const auto draw = [&] {
            return OffscreenRender::call (60, 20, [&] (juce::Graphics& g) { parts.look.drawLabel (g, box); });
        };

        const auto idle = draw();
        box.showEditor();
        // Runs queued messages so the editor has opened before it is checked.
        pumpMessages (20);
        ASSERT_TRUE (box.isBeingEdited());
        const auto edited = draw();
        // Passing true discards the editor's contents, so the label keeps "64" for the final
        // comparison.
        box.hideEditor (true);
        pumpMessages (20);

        EXPECT_TRUE (ImageDiff::same (edited, idle));
        // A redraw after closing must still match, so opening the editor left no mark on the
        // drawing.
        EXPECT_TRUE (ImageDiff::same (draw(), idle)) << "after the editor closed";
        parts.parent.removeFromDesktop();
    }
};

TEST_F (NumberLabelOnScreen, FrameIsFourPixelsOnlyOnTheStepBoxUnderThePointer)
{
    // The number box widens its frame to 4 px under the pointer; the set-all box keeps 1 px.
    frameUnderThePointer<VKBrindle_LookAndFeel_NumbBox> ("number box", 4);
    frameUnderThePointer<VkBrindle_CLAF_NumbBox2> ("set-all box", 1);
}

TEST_F (NumberLabelOnScreen, LooksIgnoreAnOpenEditor)
{
    drawsTheSameWhileEdited<VKBrindle_LookAndFeel_NumbBox> ("number box");
    drawsTheSameWhileEdited<VkBrindle_CLAF_NumbBox2> ("set-all box");
    drawsTheSameWhileEdited<VkBrindle_CLAF_NoteDispLabel2> ("value display");
}
} // namespace
} // namespace number_box_look_test
