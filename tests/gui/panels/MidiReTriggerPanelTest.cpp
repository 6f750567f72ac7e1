/*
 * Tests the MIDI retrigger panel's three note menus, one per row. The panel is built from a
 * ComboReports sink and a StoredNotes array of three notes. Menus show the stored notes as soon as
 * the panel is built, but report them to the sink only after the message loop runs. A later pick
 * reports the menu's component ID and item ID. Other tests check the menus' bounds at several
 * sizes and the drawing in several skins under the embedded-font look.
 */
#include <gtest/gtest.h>

#include "gui/panels/MidiReTriggerPanel.h"
#include "lookandfeel/VkBrindle_CLAF_Common.h"
#include "support/gui/AssertionCheckedTest.h"
#include "support/gui/ComboReports.h"
#include "support/gui/ComponentSearch.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/MessagePump.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"
#include "support/gui/TextMatch.h"

namespace
{
class MidiReTriggerPanelTest : public AssertionCheckedTest
{
protected:
    // Tests call this before building a panel, because the panel reads the stored notes when it is
    // constructed.
    void store (int row1, int row2, int row3)
    {
        notes[0] = row1;
        notes[1] = row2;
        notes[2] = row3;
    }

    // Rows are numbered 1 to 3, matching the digit at the end of each menu's component ID.
    static juce::ComboBox& menu (juce::Component& panel, int row)
    {
        auto* m = ComponentSearch::findAs<juce::ComboBox> (panel, "midiReTrigger_assignedNote" + juce::String (row));
        EXPECT_NE (m, nullptr) << "row " << row;
        return *m;
    }

    // -1 stands for no note. It shows as "---" and is reported as item 1.
    MidiReTriggerPanel::StoredNotes notes { -1, -1, -1 };
    ComboReports reports;
};

TEST_F (MidiReTriggerPanelTest, EveryMenuListsNoNoteThenTheMidiNotesByName)
{
    MidiReTriggerPanel panel (&reports, notes);
    // The item ID is the MIDI note plus 2, with item 1 kept for "---". For example, ID 62 is note
    // 60, C4, and ID 129 is note 127, G9.
    const std::pair<int, const char*> items[] = { { 1, "---" }, { 2, "C-1" }, { 13, "B-1" }, { 14, "C0" },
                                                  { 62, "C4" },  { 63, "C#4" }, { 72, "A#4" }, { 129, "G9" } };

    for (int row = 1; row <= 3; ++row)
    {
        auto& m = menu (panel, row);
        // 129 items are "---" plus the 128 MIDI notes.
        EXPECT_EQ (m.getNumItems(), 129);
        EXPECT_EQ (m.getName(), "Midi ReTrigger Midi Note");

        for (auto [id, text] : items)
            EXPECT_EQ (m.getItemText (m.indexOfItemId (id)), text) << "row " << row << ", item " << id;
    }
}

TEST_F (MidiReTriggerPanelTest, StoredNotesAreShownAndEachReportedOnceLater)
{
    struct Case { int notes[3]; const char* texts[3]; };
    const Case cases[] = { { { -1, -1, -1 }, { "---", "---", "---" } },
                           { { 0, 60, 127 }, { "C-1", "C4", "G9" } },
                           { { 61, -1, 61 }, { "C#4", "---", "C#4" } } };

    for (const auto& c : cases)
    {
        store (c.notes[0], c.notes[1], c.notes[2]);
        reports.reports.clear();
        MidiReTriggerPanel panel (&reports, notes);

        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ (menu (panel, row).getText(), c.texts[row - 1]) << "row " << row;

        // Nothing may be reported during construction. Reports are deferred to the message loop.
        EXPECT_TRUE (reports.reports.empty()) << "reported before the message loop ran";
        MessagePump::run (30);

        // Each menu reports its stored note plus 2 exactly once, for example 60 as 62 and -1 as 1.
        // "---" rows are reported too, which is why the total is always 3.
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ (reports.of ("midiReTrigger_assignedNote" + juce::String (row)),
                       std::vector<int> { c.notes[row - 1] + 2 })
                << "row " << row;
        EXPECT_EQ (reports.reports.size(), 3u);
    }
}

TEST_F (MidiReTriggerPanelTest, PickReportsTheMenuAndItsItem)
{
    store (60, 60, 60);
    MidiReTriggerPanel panel (&reports, notes);
    MessagePump::run (30);
    // The three deferred startup reports are drained first, so only picks are counted below.
    reports.reports.clear();

    // setSelectedItemIndex notifies asynchronously by default, so the pump is needed before the
    // report arrives.
    auto pick = [&] (int row, int id) {
        auto& m = menu (panel, row);
        m.setSelectedItemIndex (m.indexOfItemId (id));   // what a pick in the popup does
        MessagePump::run (30);
    };

    pick (2, 63);   // C#4
    pick (3, 1);    // ---

    ASSERT_EQ (reports.reports.size(), 2u);
    EXPECT_EQ (reports.reports[0].componentID, "midiReTrigger_assignedNote2");
    EXPECT_EQ (reports.reports[0].itemID, 63);
    EXPECT_EQ (reports.reports[1].componentID, "midiReTrigger_assignedNote3");
    EXPECT_EQ (reports.reports[1].itemID, 1);
}

TEST_F (MidiReTriggerPanelTest, MenusSitUnderTheirColumns)
{
    using R = juce::Rectangle<int>;
    struct Case { int w, h; R menus[3]; };
    const Case cases[] = {
        { 223, 82, { { 10, 51, 56, 21 }, { 83, 51, 56, 21 }, { 157, 51, 56, 21 } } },
        // 26.5 and 46.5 round to the even neighbour
        { 106, 75, { { 5, 46, 26, 20 }, { 40, 46, 26, 20 }, { 75, 46, 26, 20 } } },
        { 100, 50, { { 4, 31, 25, 13 }, { 38, 31, 25, 13 }, { 70, 31, 25, 13 } } },
    };

    // One panel is reused for every size, so the layout must depend only on the current bounds.
    MidiReTriggerPanel panel (&reports, notes);

    for (const auto& c : cases)
    {
        panel.setBounds (0, 0, c.w, c.h);
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ (menu (panel, row).getBounds(), c.menus[row - 1]) << c.w << "x" << c.h << ", row " << row;
    }
}

/** The panel as drawn, with the embedded fonts. */
class MidiReTriggerPanelDrawing : public MidiReTriggerPanelTest
{
protected:
    // fonts is declared before installed, because members are built in declaration order and the
    // scoped look is handed fonts.
    VkBrindle_CLAF_Common fonts;
    ScopedDefaultLook installed { fonts };
};

// Only the background and title colour come from the skin. The field, captions and menus keep
// fixed colours in every skin.
TEST_F (MidiReTriggerPanelDrawing, SkinChangesBackgroundAndTitleOnly)
{
    // 223 x 82: title 22 high (font 18), field from 25, captions from 31, 18 high (font 14), columns 73 wide.
    MidiReTriggerPanel panel (&reports, notes);
    GallerySheet sheet ("midi_retrigger_panel_skins", 1, 2);

    for (int skin : { 0, 3, 1 })
    {
        panel.setColourTheme (skin);
        const auto palette = PaletteTable::skin (skin);
        const juce::Colour background (palette[1]), title (palette[6]);
        const auto image = OffscreenRender::component (panel, 223, 82);
        sheet.add ("skin " + juce::String (skin), image);

        // The bottom-left corner lies outside the dark field, so the field is inset from the
        // panel's edges.
        EXPECT_TRUE (PixelProbe::matches (image, 0, 81, background)) << "skin " << skin << ": corner outside the field";
        // Rows 23 and 24 separate the 22-high title from the field that starts at 25.
        EXPECT_TRUE (PixelProbe::allMatch (image, { 0, 23, 223, 2 }, background)) << "skin " << skin;
        EXPECT_TRUE (PixelProbe::allMatch (image, { 5, 26, 213, 4 }, juce::Colour (0xFF121212u))) << "skin " << skin;

        const ExpectedText titleText { "Midi >> ReTrigger", juce::Font ("Robot Medium", 18.0f, juce::Font::bold),
                                       { 0, 0, 223, 22 }, juce::Justification::centredTop, 1, 0.5f, title };
        EXPECT_TRUE (TextMatch::matches (image, titleText, background)) << "skin " << skin;

        for (int column = 0; column < 3; ++column)
        {
            // Caption columns start at 1 plus 74 per column and are 73 wide, giving x 1, 75 and
            // 149.
            const ExpectedText caption { "SEQ" + juce::String (column + 1),
                                         juce::Font ("Robot Medium", 14.0f, juce::Font::bold),
                                         { 1 + 74 * column, 31, 73, 18 }, juce::Justification::centredTop, 1, 0.5f,
                                         juce::Colour (0xFFAAAAAAu) };
            EXPECT_TRUE (TextMatch::matches (image, caption, juce::Colour (0xFF121212u)))
                << "skin " << skin << ", column " << column;
        }

        for (int row = 1; row <= 3; ++row)
        {
            auto& m = menu (panel, row);
            // The menu colours are fixed values that do not change with the skin.
            EXPECT_EQ (m.findColour (juce::ComboBox::outlineColourId).getARGB(), 0xFF606060u);
            EXPECT_EQ (m.findColour (juce::ComboBox::backgroundColourId).getARGB(), 0xFF202020u);
            EXPECT_EQ (m.findColour (juce::ComboBox::textColourId).getARGB(), 0xFFCFCFCFu);
            // The background colour is not set on the menu itself, so its value comes from the
            // installed look.
            EXPECT_FALSE (m.isColourSpecified (juce::ComboBox::backgroundColourId)) << "row " << row;
        }
    }

    sheet.write();
}
} // namespace
