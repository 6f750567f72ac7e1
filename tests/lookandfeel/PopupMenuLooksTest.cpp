/*
 * Paints each popup-menu part of five looks offscreen through the LookAndFeel drawing calls and
 * checks the pixels. The parts are separators, item text colour by state, the missing tick, icon
 * placement, sub-menu squeeze and arrow, shortcut, section header, ideal item size, background and
 * scroll arrows. Every look comes from the menuLooks table and gets the same distinct colours from
 * makeStyled, so one expectation serves all; the table's fields carry the points where looks
 * differ. Items are described with the Item builder and drawn by drawItem into a 200 x 22 image
 * unless a test asks for another size.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "lookandfeel/CustomLookAndFeel_VkComboBox.h"
#include "lookandfeel/LookHelpers.h"
#include "lookandfeel/VKBrindle_CustomLookAndFeel.h"
#include "lookandfeel/VkBrindle_CLAF_FlatComboBox.h"
#include "lookandfeel/VkBrindle_CLAF_FlatComboBox2.h"
#include "lookandfeel/VkCLAF_OutlinedComboBox.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"
#include "support/gui/TextMatch.h"

// This file's own names, apart from those of the files compiled with it.
namespace popup_menu_looks_test
{

namespace
{
using juce::Colour;
using R = juce::Rectangle<int>;

// One row per look: how to build it and what its drawings are expected to show.
struct MenuLook
{
    const char* name;
    // Called fresh by each makeStyled, so a test that changes colours on one instance leaves the
    // others untouched.
    std::function<std::unique_ptr<juce::LookAndFeel>()> make;
    const char* typeface;
    // Multiplied by the item height to give the item font, e.g. 0.65 * 22 = 14.3.
    float fontFactor;
    // Least horizontal scale the item text may be squeezed to.
    float minScale;
    // Alpha byte expected on dimmed text; 0xFF leaves it at full strength.
    juce::uint8 disabledAlpha;
    // True only for the look whose background has transparent corners and a light edge.
    bool rounded;
};

const MenuLook menuLooks[] = {
    { "FlatComboBox2", [] { return std::make_unique<VkBrindle_CLAF_FlatComboBox2>(); }, "Robot Medium", 0.65f, 0.01f, 0x4C, false },
    { "OutlinedComboBox", [] { return std::make_unique<VkCLAF_OutlinedComboBox>(); }, "Robot Medium", 0.65f, 0.01f, 0x4C, false },
    { "FlatComboBox", [] { return std::make_unique<VkBrindle_CLAF_FlatComboBox>(); }, "Robot Regular", 0.62f, 0.01f, 0x4C, true },
    { "CustomComboBox", [] { return std::make_unique<CustomLookAndFeel_VkComboBox>(); }, "Robot Medium", 0.65f, 0.1f, 0x4C, false },
    { "DefaultLook", [] { return std::make_unique<VKBrindle_CustomLookAndFeel>(); }, "Robot Medium", 0.65f, 0.1f, 0xFF, false },
};

// Distinct colours, so each expected pixel shows which colour id the look read.
const Colour textColour (0xFF112233u), highlightFill (0xFF4466AAu), highlightText (0xFFEEDDCCu),
    headerText (0xFF773311u), menuBackground (0xFF203040u);

std::unique_ptr<juce::LookAndFeel> makeStyled (const MenuLook& l)
{
    auto look = l.make();
    look->setColour (juce::PopupMenu::textColourId, textColour);
    look->setColour (juce::PopupMenu::highlightedBackgroundColourId, highlightFill);
    look->setColour (juce::PopupMenu::highlightedTextColourId, highlightText);
    look->setColour (juce::PopupMenu::headerTextColourId, headerText);
    look->setColour (juce::PopupMenu::backgroundColourId, menuBackground);
    return look;
}

// Mirrors the flags of drawPopupMenuItem. Each modifier returns a changed copy, so chains such as
// item ("x").disabled().lit() leave the original untouched.
struct Item
{
    juce::String text;
    bool separator = false, active = true, highlighted = false, ticked = false, subMenu = false;
    juce::String shortcut;
    // A pointer, not a copy: the colour must outlive the Item, as the local own does in its test.
    const Colour* ownColour = nullptr;

    Item asSeparator() const { auto i = *this; i.separator = true; return i; }
    Item disabled() const { auto i = *this; i.active = false; return i; }
    Item lit() const { auto i = *this; i.highlighted = true; return i; }
    Item tick() const { auto i = *this; i.ticked = true; return i; }
    Item withSubMenu() const { auto i = *this; i.subMenu = true; return i; }
    Item withShortcut (const juce::String& s) const { auto i = *this; i.shortcut = s; return i; }
    Item inColour (const Colour& c) const { auto i = *this; i.ownColour = &c; return i; }
};

Item item (const juce::String& text)
{
    Item i;
    i.text = text;
    return i;
}

// Draws one item filling the whole image, with no icon; ownColour is passed as the text-colour
// pointer, null for none.
juce::Image drawItem (juce::LookAndFeel& look, const Item& item, int w = 200, int h = 22)
{
    return OffscreenRender::call (w, h, [&] (juce::Graphics& g)
    {
        look.drawPopupMenuItem (g, { 0, 0, w, h }, item.separator, item.active, item.highlighted, item.ticked,
                                item.subMenu, item.text, item.shortcut, nullptr, item.ownColour);
    });
}

/** The menu font's sub-menu arrow width: 0.6 of the 17-unit menu font's ascent. */
int arrowWidth()
{
    // Truncated to whole pixels; the sub-menu test places the arrow column from it.
    return (int) (0.6f * juce::Font (17.0f).getAscent());
}

class PopupMenuLooks : public ::testing::Test
{
protected:
    VKBrindle_CustomLookAndFeel defaultLook;
    ScopedDefaultLook installed { defaultLook };
};

TEST_F (PopupMenuLooks, SeparatorIsTwoFaintRowsInsetFivePixels)
{
    for (const auto& l : menuLooks)
    {
        SCOPED_TRACE (l.name);
        const auto look = makeStyled (l);
        const auto image = drawItem (*look, item ("ignored").asSeparator(), 200, 10);

        // In a 10-high image the two rows sit at y 4 and 5 and run from x 5 to 194. The ink box
        // confirms nothing else is drawn.
        EXPECT_TRUE (PixelProbe::allMatch (image, { 5, 4, 190, 1 }, Colour (0x33000000u)));
        EXPECT_TRUE (PixelProbe::allMatch (image, { 5, 5, 190, 1 }, Colour (0x44000000u)));
        EXPECT_EQ (PixelProbe::inkBox (image), R (5, 4, 190, 2));
    }
}

TEST_F (PopupMenuLooks, ItemTextColourFollowsStateAndDisabledUntickedItemsDim)
{
    const Colour own (0xFF22AA44u);
    // x 26 clears the 25-px icon column after the 1-px inset; width 163 ends at column 188, before
    // the highlight-only strip from 190.
    const R textArea (26, 2, 163, 18);   // 200 x 22 item without sub-menu
    const R highlightArea (1, 1, 198, 20);

    struct Case
    {
        const char* what;
        Item item;
        Colour colour;
        bool dims;   // takes the look's disabled alpha
    };

    const Case cases[] = {
        { "enabled", item ("MMMM"), textColour, false },
        { "disabled", item ("MMMM").disabled(), textColour, true },
        { "disabled ticked", item ("MMMM").disabled().tick(), textColour, false },
        { "highlighted", item ("MMMM").lit(), highlightText, false },
        { "highlighted disabled", item ("MMMM").disabled().lit(), highlightText, true },
        { "own colour", item ("MMMM").inColour (own), own, false },
        { "own colour highlighted", item ("MMMM").inColour (own).lit(), highlightText, false },
    };

    for (const auto& l : menuLooks)
    {
        const auto look = makeStyled (l);

        for (const auto& c : cases)
        {
            SCOPED_TRACE (juce::String (l.name) + ", " + c.what);
            const auto image = drawItem (*look, c.item);

            // TextMatch reference: the highlight fill for highlighted cases, empty otherwise, so
            // only glyph pixels may differ.
            const auto background = OffscreenRender::call (200, 22, [&] (juce::Graphics& g)
            {
                if (c.item.highlighted)
                {
                    g.setColour (highlightFill);
                    g.fillRect (highlightArea);
                }
            });

            if (c.item.highlighted)
            {
                // Right of the text area, columns 190 to 198 hold only the highlight fill.
                EXPECT_TRUE (PixelProbe::allMatch (image, { 190, 1, 9, 20 }, highlightFill));
            }

            // Dimmed cases expect the colour with the look's disabled alpha byte. Ticking a
            // disabled item, or giving an own colour, changes which colour is expected.
            const auto colour = c.dims ? LookHelpers::withAlphaByte (c.colour, l.disabledAlpha) : c.colour;
            // Font height is the look's factor times the 22-px item height, e.g. 0.62 * 22 = 13.64
            // for FlatComboBox.
            const ExpectedText expected { "MMMM", juce::Font (l.typeface, l.fontFactor * 22.0f, juce::Font::bold),
                                          textArea, juce::Justification::centredLeft, 1, l.minScale, colour };
            EXPECT_TRUE (TextMatch::matches (image, expected, background, 2, image.getBounds()));
        }
    }
}

TEST_F (PopupMenuLooks, TickedItemShowsNoTickMark)
{
    for (const auto& l : menuLooks)
    {
        SCOPED_TRACE (l.name);
        const auto look = makeStyled (l);
        const auto image = drawItem (*look, item ("").tick());
        // A ticked item with empty text leaves no ink, so no tick mark is drawn.
        EXPECT_EQ (PixelProbe::inkCount (image), 0);
    }
}

TEST_F (PopupMenuLooks, IconIsShrunkIntoHalfTheIconColumnAndCentred)
{
    juce::Path square;
    square.addRectangle (0.0f, 0.0f, 100.0f, 100.0f);
    juce::DrawablePath icon;
    icon.setPath (square);
    icon.setFill (Colour (0xFF00AA00u));

    for (const auto& l : menuLooks)
    {
        SCOPED_TRACE (l.name);
        const auto look = makeStyled (l);
        const auto image = OffscreenRender::call (200, 22, [&] (juce::Graphics& g)
        {
            // No text, shortcut or own colour, so only the icon can leave ink.
            look->drawPopupMenuItem (g, { 0, 0, 200, 22 }, false, true, false, false, false, {}, {}, &icon, nullptr);
        });

        // Column 25 wide: the icon gets (4, 4, 9.5, 14), a 9.5-px square centred in it.
        EXPECT_EQ (PixelProbe::inkBox (image), R (4, 6, 10, 10));
        // The inner 8 x 8 pixels are fully covered; the square's fractional edges only partly
        // cover their pixels.
        EXPECT_TRUE (PixelProbe::allMatch (image, { 5, 7, 8, 8 }, Colour (0xFF00AA00u)));
    }
}

TEST_F (PopupMenuLooks, SubMenuItemSqueezesLongTextBeforeTheArrowAndItsMargin)
{
    // Far too long even at a tenth of its width: the looks that allow a
    // hundredth squeeze it whole, the others cut it with an ellipsis.
    const auto longText = juce::String::repeatedString ("Preset folder entry ", 40);
    // The item is inset 1 px and 198 wide, and the arrow's width is taken off its right side.
    const auto arrowX = 1 + 198 - arrowWidth();
    // Text ends 10 px before the arrow; for example, with an arrow width of 8, arrowX = 191 and
    // the width is 191 - 36 = 155.
    const R textArea (26, 2, arrowX - 10 - 26, 18);

    for (const auto& l : menuLooks)
    {
        SCOPED_TRACE (l.name);
        const auto look = makeStyled (l);
        const auto image = drawItem (*look, item (longText).withSubMenu());

        const ExpectedText expected { longText, juce::Font (l.typeface, l.fontFactor * 22.0f, juce::Font::bold),
                                      textArea, juce::Justification::centredLeft, 1, l.minScale, textColour };
        // Only columns left of arrowX are compared, so the arrow does not count against the text.
        EXPECT_TRUE (TextMatch::matches (image, expected, juce::Colours::transparentBlack, 2,
                                         { 0, 0, arrowX, 22 }));

        // The arrow: a right-pointing triangle starting at the arrow column.
        EXPECT_TRUE (PixelProbe::matches (image, arrowX + 1, 10, textColour));
        // The arrow's ink starts exactly at arrowX.
        EXPECT_EQ (PixelProbe::inkBox (image, { arrowX, 0, 200 - arrowX, 22 }).getX(), arrowX);
    }
}

TEST_F (PopupMenuLooks, ShortcutIsRightAlignedInThreeQuartersOfTheMenuFont)
{
    for (const auto& l : menuLooks)
    {
        SCOPED_TRACE (l.name);
        const auto look = makeStyled (l);
        const auto image = drawItem (*look, item ("").withShortcut ("Ctrl+S"));

        // Plain default font at 0.75 * 17 = 12.75 units with horizontal scale 0.95, the same for
        // every look regardless of its typeface.
        auto font = juce::Font (17.0f * 0.75f);
        font.setHorizontalScale (0.95f);
        // The same 26, 2, 163, 18 area as item text, right-aligned and never squeezed (scale 1.0).
        const ExpectedText expected { "Ctrl+S", font, { 26, 2, 163, 18 }, juce::Justification::centredRight, 1, 1.0f,
                                      textColour };
        EXPECT_TRUE (TextMatch::matches (image, expected, juce::Colours::transparentBlack, 2, image.getBounds()));
    }
}

TEST_F (PopupMenuLooks, SectionHeaderIsBoldItalicBottomLeft)
{
    for (const auto& l : menuLooks)
    {
        SCOPED_TRACE (l.name);
        const auto look = makeStyled (l);
        const auto image = OffscreenRender::call (200, 33, [&] (juce::Graphics& g)
        {
            look->drawPopupMenuSectionHeader (g, { 0, 0, 200, 33 }, "Factory");
        });

        // 0.7 * 33 = 23.1 units in one typeface for all looks; the area is inset 12 px left and 4
        // px right, giving 200 - 12 - 4 = 184 px.
        const ExpectedText expected { "Factory",
                                      juce::Font ("Robot Medium", 0.7f * 33.0f, juce::Font::bold | juce::Font::italic),
                                      { 12, 0, 184, 33 }, juce::Justification::bottomLeft, 1, 0.0f, headerText };
        EXPECT_TRUE (TextMatch::matches (image, expected, juce::Colours::transparentBlack, 2, image.getBounds()));
    }
}

TEST_F (PopupMenuLooks, IdealItemSizeMeasuresInTheMenuFont)
{
    const auto text = juce::String ("Random walk");
    const auto width = [&] (float fontHeight, int height)
    {
        // Text width in a plain font, rounded up, plus twice the item height.
        return (int) std::ceil (juce::Font (fontHeight).getStringWidthFloat (text)) + 2 * height;
    };

    // standard is the menu's standard item height, 0 meaning none. Separators are 50 wide and half
    // the standard height rounded down (22 gives 11, 21 gives 10), or 10 without one. Items are 22
    // high by default; with standard 13 they take that height and measure in a 10-unit font.
    const struct { bool separator; int standard; int w, h; } cases[] = {
        { false, 0, width (17.0f, 22), 22 },
        { true, 0, 50, 10 },
        { false, 22, width (17.0f, 22), 22 },
        { true, 22, 50, 11 },
        { true, 21, 50, 10 },
        { false, 13, width (10.0f, 13), 13 },
    };

    for (const auto& l : menuLooks)
    {
        const auto look = makeStyled (l);

        for (const auto& c : cases)
        {
            SCOPED_TRACE (juce::String (l.name) + " standard " + juce::String (c.standard) + (c.separator ? " separator" : ""));
            // Starts at -1, so a call that leaves either value unset fails.
            int w = -1, h = -1;
            look->getIdealPopupMenuItemSize (text, c.separator, c.standard, w, h);
            EXPECT_EQ (w, c.w);
            EXPECT_EQ (h, c.h);
        }
    }
}

TEST_F (PopupMenuLooks, BackgroundHasNoOutlineExceptTheFlatLooksRoundedEdge)
{
    for (const auto& l : menuLooks)
    {
        SCOPED_TRACE (l.name);
        const auto look = makeStyled (l);
        const auto image = OffscreenRender::call (120, 80, [&] (juce::Graphics& g)
        {
            look->drawPopupMenuBackground (g, 120, 80);
        });

        // The interior is the menu background in every look.
        EXPECT_TRUE (PixelProbe::allMatch (image, { 5, 5, 110, 70 }, menuBackground));

        if (! l.rounded)
        {
            // Unrounded looks fill the whole image, edges included.
            EXPECT_TRUE (PixelProbe::allMatch (image, image.getBounds(), menuBackground));
            continue;
        }

        // The rounded look leaves opposite corners empty.
        EXPECT_TRUE (PixelProbe::matches (image, 0, 0, juce::Colours::transparentBlack));
        EXPECT_TRUE (PixelProbe::matches (image, 119, 79, juce::Colours::transparentBlack));

        const Colour edge (0xFFDDDDDDu);
        EXPECT_TRUE (PixelProbe::allMatch (image, { 5, 0, 110, 1 }, edge));
        EXPECT_TRUE (PixelProbe::allMatch (image, { 5, 79, 110, 1 }, edge));
        EXPECT_TRUE (PixelProbe::allMatch (image, { 0, 5, 1, 70 }, edge));
        // Each edge is a 1-px line; the right column passes only within a tolerance of 3.
        EXPECT_TRUE (PixelProbe::allMatch (image, { 119, 5, 1, 70 }, edge, 3));
        EXPECT_TRUE (PixelProbe::allMatch (image, R (1, 5, 118, 70), menuBackground));
    }
}

TEST_F (PopupMenuLooks, ScrollArrowIsAHalfTransparentTriangle)
{
    for (const auto& l : menuLooks)
    {
        SCOPED_TRACE (l.name);
        const auto look = makeStyled (l);
        // A transparent background lets the arrow's alpha be read directly.
        look->setColour (juce::PopupMenu::backgroundColourId, juce::Colours::transparentBlack);

        for (const bool up : { true, false })
        {
            const auto image = OffscreenRender::call (100, 20, [&] (juce::Graphics& g)
            {
                look->drawPopupMenuUpDownArrow (g, 100, 20, up);
            });

            // Base 12 px wide at 0.6 (up) or 0.3 (down) of the height, tip at the other.
            EXPECT_TRUE (PixelProbe::matches (image, 49, up ? 10 : 7, textColour.withAlpha ((juce::uint8) 0x7F), 2));
            // In a 100 x 20 image the 12-px base spans x 44 to 55, and the triangle spans rows 6
            // to 11, between 0.3 * 20 = 6 and 0.6 * 20 = 12, in both directions.
            EXPECT_EQ (PixelProbe::inkBox (image), R (44, 6, 12, 6));
        }
    }
}
} // namespace
} // namespace popup_menu_looks_test
