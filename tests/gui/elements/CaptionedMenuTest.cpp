/*
 * Checks the captioned menu panel built on the rig's parameter state for a given row and menu
 * kind. The tests cover the default text, item count and item IDs for each row and kind, how a
 * normalised parameter value selects an item, and how picking an item writes the value back. They
 * also cover how the width is split between caption and menu, and how the caption and menu colours
 * are drawn under each skin.
 */
#include <gtest/gtest.h>

#include "gui/elements/VkBrindle_PanelMenu.h"
#include "lookandfeel/LookHelpers.h"
#include "lookandfeel/VKBrindle_CustomLookAndFeel.h"
#include "support/gui/BoundControlTest.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/ScopedDefaultLook.h"
#include "support/gui/TextMatch.h"

namespace
{
using CaptionedMenu = BoundControlTest;

TEST_F (CaptionedMenu, DefaultsShowTheRowsOwnTexts)
{
    // Row 1's step-size menu shows "16 Step" while rows 2 and 3 show "16", so the default text
    // depends on the row as well as the kind; items is the list length: 12 speeds, 15 step sizes
    // and 16 start steps.
    const struct { int row, kind; const char* id; const char* shown; int items; } cases[] = {
        { 1, 0, "brindle_row1_seqspd", "1/16", 12 },   { 1, 1, "brindle_row1_seqstepsize", "16 Step", 15 },
        { 1, 2, "brindle_row1_seqstartstep", "1", 16 }, { 2, 0, "brindle_row2_seqspd", "1/16", 12 },
        { 2, 1, "brindle_row2_seqstepsize", "16", 15 }, { 3, 1, "brindle_row3_seqstepsize", "16", 15 },
        { 3, 2, "brindle_row3_seqstartstep", "1", 16 },
    };

    for (auto& c : cases)
    {
        // Every case passes "Speed" as the caption, so the menu's ID, text and items come from row
        // and kind alone.
        VkBrindle_PanelMenu menu (rig.state(), "Speed", c.row, c.kind);

        EXPECT_EQ (menu.menu.getText(), c.shown) << c.id;
        EXPECT_EQ (menu.menu.getNumItems(), c.items) << c.id;
        EXPECT_EQ (menu.menu.getComponentID(), c.id);
        EXPECT_EQ (menu.menu.getName(), c.id) << "the MIDI-learn popup's fallback through the text's parent";
        // Item IDs start at 1, so index i has ID i + 1; the pick test below relies on this.
        EXPECT_EQ (menu.menu.getItemId (0), 1) << c.id;
    }
}

TEST_F (CaptionedMenu, AnyValueOfTheRangeShowsTheItemAtItsRoundedPosition)
{
    // top is the highest item index, one less than the item count, so the normalised value v / top
    // reaches 1.0 exactly at the last item.
    const struct { int kind; const char* id; float top; } ranges[] = {
        { 0, "brindle_row2_seqspd", 11.0f }, { 1, "brindle_row2_seqstepsize", 14.0f }, { 2, "brindle_row2_seqstartstep", 15.0f },
    };

    for (auto& r : ranges)
    {
        VkBrindle_PanelMenu menu (rig.state(), "Size", 2, r.kind);

        // Quarter steps put values between items, such as 2.25 and 2.75 on the speed menu, so the
        // selected index must follow the rounded position rather than the truncated one.
        for (float v = 0.0f; v <= r.top; v += 0.25f)
        {
            rig.setWithoutHost (r.id, v / r.top);
            EXPECT_NE (menu.menu.getText(), "(Seq Speed)") << r.id << " " << v;
            EXPECT_EQ (menu.menu.getSelectedItemIndex(), juce::roundToInt (v)) << r.id << " " << v;
        }
    }

    VkBrindle_PanelMenu speed (rig.state(), "Speed", 2, 0);
    // 2.4 rounds down to index 2, "1/8", and 2.6 rounds up to index 3, "1/4"; 8.0 is index 8,
    // "1/32D".
    const struct { float value; const char* shown; } between[] = { { 2.4f, "1/8" }, { 2.6f, "1/4" }, { 8.0f, "1/32D" } };

    for (auto& b : between)
    {
        // The speed menu has 12 items, so each value is normalised by dividing the index by 11.
        rig.setWithoutHost ("brindle_row2_seqspd", b.value / 11.0f);
        EXPECT_EQ (speed.menu.getText(), b.shown) << b.value;
    }
}

TEST_F (CaptionedMenu, PickingAnItemWritesItsValueAsOneGesture)
{
    VkBrindle_PanelMenu menu (rig.state(), "Speed", 2, 0);

    menu.menu.setSelectedId (9, juce::sendNotificationSync);   // "1/32D", as the user's pick

    EXPECT_EQ (menu.menu.getText(), "1/32D");
    // ID 9 is index 8, stored as 8 on the parameter's 0 to 11 scale and reported to the host as 8
    // / 11 inside a single gesture.
    EXPECT_EQ (rig.value ("brindle_row2_seqspd"), 8.0f);
    EXPECT_EQ (host.events(), gesture ("brindle_row2_seqspd", 8.0f / 11.0f));
}

TEST_F (CaptionedMenu, MenuTakesTheRightHalfAndTheCaptionEndsBeforeIt)
{
    VkBrindle_PanelMenu menu (rig.state(), "Step Size", 1, 1);

    // 0.5 x 173 = 86.5 and 0.5 x 103 = 51.5: halves to even.
    const struct { int w, h; juce::Rectangle<int> menuBounds, captionArea; } sizes[] = {
        { 173, 21, { 86, 0, 87, 21 }, { 5, 0, 73, 21 } },
        { 103, 23, { 52, 0, 51, 23 }, { 3, 0, 43, 23 } },
    };

    // The caption area ends at x 78 for width 173 and at x 46 for width 103, both short of the
    // menu's left edge.
    for (auto& s : sizes)
    {
        menu.setSize (s.w, s.h);
        EXPECT_EQ (menu.menu.getBounds(), s.menuBounds) << s.w;
        EXPECT_EQ (VkBrindle_PanelMenu::captionArea (s.w, s.h), s.captionArea) << s.w;
    }
}

TEST_F (CaptionedMenu, CaptionIsDrawnRightAlignedWithAColonInItsSkinsColour)
{
    VKBrindle_CustomLookAndFeel fonts;
    ScopedDefaultLook installed { fonts };
    GallerySheet sheet ("captioned_menus", 3, 2);

    // The last case checks that an overlong caption stays inside the caption area instead of
    // running over the menu.
    const struct { const char* caption; int row, kind, w, h, skin; } cases[] = {
        { "Step Size", 1, 1, 173, 21, 0 }, { "Speed", 2, 0, 103, 23, 1 }, { "Start", 3, 2, 103, 23, 3 },
        { "A caption far too long to fit", 2, 0, 103, 23, 2 },
    };

    for (auto& c : cases)
    {
        VkBrindle_PanelMenu menu (rig.state(), c.caption, c.row, c.kind);
        menu.setColourTheme (c.skin);
        const auto image = OffscreenRender::component (menu, c.w, c.h);
        const auto p = PaletteTable::skin (c.skin);

        // The expected caption appends " :" and sizes its bold font at 78% of the panel height,
        // 16.38 for a height of 21.
        const ExpectedText expected { juce::String (c.caption) + " :",
                                      LookHelpers::fontFor ("Robot Bold", 0.78f * (float) c.h, true),
                                      VkBrindle_PanelMenu::captionArea (c.w, c.h),
                                      juce::Justification::right, 1, 0.7f, juce::Colour (p[6]) };

        // Matching is limited to the strip left of the menu, against the skin's background entry,
        // so the menu's own pixels play no part in the comparison.
        EXPECT_TRUE (TextMatch::matches (image, expected, juce::Colour (p[1]), 2, { 0, 0, menu.menu.getX(), c.h }))
            << c.caption;
        EXPECT_EQ (menu.menu.findColour (juce::ComboBox::backgroundColourId).getARGB(), p[22]);
        EXPECT_EQ (menu.menu.findColour (juce::ComboBox::outlineColourId).getARGB(), p[25]);
        sheet.add (c.caption, image);
    }

    // Written once, after every case has been added.
    sheet.write();
}
} // namespace
