/*
 * Tests the MIDI settings panel against its bound parameters and combo-report listener, with a
 * headless message loop. Each test builds a panel from the fixture's rig state, its shared `notes`
 * array and its `reports` collector, then checks layout, child order, skin colours, control
 * behaviour or rendered pixels. Combo reports arrive only after `MessagePump::run`, so the tests
 * pump before reading `reports` and clear it before the action they check. The drawing fixture
 * installs the embedded fonts as the default look, so the pixel checks and the gallery depend on
 * those fonts.
 */
#include <gtest/gtest.h>

#include "gui/panels/PanelChildren.h"
#include "gui/panels/VkBrindle_MidiSettingPanel.h"
#include "lookandfeel/KnobValueTexts.h"
#include "lookandfeel/VkBrindle_CLAF_Common.h"
#include "support/gui/BoundControlTest.h"
#include "support/gui/ComboReports.h"
#include "support/gui/ComponentSearch.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/HeadlessMouse.h"
#include "support/gui/MessagePump.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/ScopedDefaultLook.h"
#include "support/gui/TextMatch.h"

namespace
{
class MidiSettingPanelTest : public BoundControlTest
{
protected:
    // The panel reads `notes` when it is built, so tests that change `notes` must do it before
    // calling `build`. The defaults, base 36 and centre 60, are what most tests assume.
    std::unique_ptr<VkBrindle_MidiSettingPanel> build (int baseNote = 36, int centreNote = 60)
    {
        return std::make_unique<VkBrindle_MidiSettingPanel> (rig.state(), &reports, centreNote, notes, baseNote);
    }

    // This relies on the component ID "basemidinote" being set, which is also the ID the reports
    // carry.
    static juce::ComboBox& baseMenu (juce::Component& panel)
    {
        return *ComponentSearch::findAs<juce::ComboBox> (panel, "basemidinote");
    }

    static juce::Slider& knob (juce::Component& panel) { return *PanelChildren::find<juce::Slider> (panel, "ch"); }
    static juce::TextButton& lock (juce::Component& panel) { return *PanelChildren::find<juce::TextButton> (panel); }

    // These are the default stored re-trigger notes; -1 is a valid entry, which the sub-panel test
    // shows reports as item 1.
    MidiReTriggerPanel::StoredNotes notes { 60, -1, 127 };
    ComboReports reports;
};

// Item id k shows 12·k for k from 1 to 8, so a stored 40 is shown as 36 and 107 as 96. A stored
// 108 or 5 rounds to 108 or 0, which are not in the list, so the menu shows empty text. Building
// from a stored note must not send a report, even after the pump.
TEST_F (MidiSettingPanelTest, StoredBaseNoteShowsTheMultipleOfTwelveAtOrBelowItSilently)
{
    struct Case { int note; juce::String text; };
    const Case cases[] = { { 36, "36" }, { 40, "36" }, { 12, "12" }, { 107, "96" },
                           { 108, "" },  { 5, "" },    { -12, "" },  { 0, "" } };

    for (const auto& c : cases)
    {
        // The fixture persists across loop iterations, so reports from the previous build must be
        // cleared.
        reports.reports.clear();
        auto panel = build (c.note);

        EXPECT_EQ (baseMenu (*panel).getText(), c.text) << c.note;
        MessagePump::run (30);
        EXPECT_TRUE (reports.of ("basemidinote").empty()) << c.note;
    }
}

TEST_F (MidiSettingPanelTest, BaseMenuListsTwelveToNinetySixAndReportsPicks)
{
    auto panel = build();
    auto& m = baseMenu (*panel);

    ASSERT_EQ (m.getNumItems(), 8);
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ (m.getItemText (m.indexOfItemId (k)), juce::String (12 * k));

    // Reports from construction are pumped out and cleared first, so only the pick is counted
    // afterwards.
    MessagePump::run (30);
    reports.reports.clear();
    host.clear();

    m.setSelectedItemIndex (m.indexOfItemId (5));   // what a pick of "60" in the popup does
    MessagePump::run (30);

    ASSERT_EQ (reports.reports.size(), 1u);
    EXPECT_EQ (reports.reports[0].componentID, "basemidinote");
    EXPECT_EQ (reports.reports[0].itemID, 5);
    // A base-note pick goes only to the report listener and never to the host as a parameter
    // event.
    EXPECT_TRUE (host.events().empty());
}

// Each stored re-trigger note n is reported as item id n + 2: 48 gives 50, -1 gives 1 and 0 gives
// 2. The centre note 72 comes back on the transposer menu as item 6. The total of four reports
// confirms that the base menu stays silent.
TEST_F (MidiSettingPanelTest, SubPanelMenusReportTheirStoredNotesThroughTheSameListener)
{
    notes[0] = 48;
    notes[1] = -1;
    notes[2] = 0;
    auto panel = build (36, 72);
    MessagePump::run (30);

    EXPECT_EQ (reports.of ("miditransp_assignmenu"), std::vector<int> { 6 });
    EXPECT_EQ (reports.of ("midiReTrigger_assignedNote1"), std::vector<int> { 50 });
    EXPECT_EQ (reports.of ("midiReTrigger_assignedNote2"), std::vector<int> { 1 });
    EXPECT_EQ (reports.of ("midiReTrigger_assignedNote3"), std::vector<int> { 2 });
    EXPECT_EQ (reports.reports.size(), 4u);
}

TEST_F (MidiSettingPanelTest, LayoutAtSeveralSizes)
{
    using R = juce::Rectangle<int>;
    struct Case { int w, h; R title, knob, caption, lock, baseLabel, baseMenu, transposer, reTrigger; };
    // The knob's x tracks 0.07 of the width: 0.07 × 1240 = 86.8 rounds to 87, and 0.07 × 1000 =
    // 70.
    const Case cases[] = {
        { 1240, 102, { 10, 4, 56, 24 }, { 87, 7, 51, 51 }, { 87, 60, 51, 16 }, { 87, 80, 51, 17 },
          { 174, 5, 99, 22 }, { 174, 31, 99, 22 }, { 310, 5, 322, 92 }, { 669, 10, 223, 82 } },
        // the base caption and menu keep 2 pixels and a gap of 2; the re-trigger panel shrinks to nothing
        { 1000, 3, { 8, 0, 45, 1 }, { 70, 0, 2, 2 }, { 70, 2, 2, 0 }, { 70, 3, 2, 0 },
          { 140, 0, 80, 2 }, { 140, 4, 80, 2 }, { 250, 0, 260, 3 }, { 540, 2, 180, 0 } },
        // 52.5, 22.5, 2.5 (0.07 W, 0.5 H, 0.03 W) and 4.5 round to the even neighbour
        { 750, 45, { 6, 2, 34, 10 }, { 52, 3, 22, 22 }, { 52, 26, 22, 7 }, { 52, 35, 22, 8 },
          { 105, 2, 60, 10 }, { 105, 14, 60, 10 }, { 188, 2, 195, 41 }, { 405, 4, 135, 37 } },
    };

    auto panel = build();

    for (const auto& c : cases)
    {
        panel->setBounds (0, 0, c.w, c.h);
        const auto size = juce::String (c.w) + "x" + juce::String (c.h);

        EXPECT_EQ (PanelChildren::label (*panel, "Midi")->getBounds(), c.title) << size;
        EXPECT_EQ (knob (*panel).getBounds(), c.knob) << size;
        EXPECT_EQ (PanelChildren::label (*panel, "Out CH")->getBounds(), c.caption) << size;
        EXPECT_EQ (lock (*panel).getBounds(), c.lock) << size;
        EXPECT_EQ (PanelChildren::label (*panel, "Base Midi Note")->getBounds(), c.baseLabel) << size;
        EXPECT_EQ (baseMenu (*panel).getBounds(), c.baseMenu) << size;
        EXPECT_EQ (PanelChildren::find<MidiTranspPanel> (*panel)->getBounds(), c.transposer) << size;
        EXPECT_EQ (PanelChildren::find<MidiReTriggerPanel> (*panel)->getBounds(), c.reTrigger) << size;
    }
}

// The expected list is the z-order: the two sub-panels come after the lock and before the
// base-note caption and menu.
TEST_F (MidiSettingPanelTest, ChildrenStackInTheirOrder)
{
    auto panel = build();
    auto& p = *panel;
    const std::vector<juce::Component*> expected {
        PanelChildren::label (p, "Midi"),       &knob (p),
        PanelChildren::label (p, "Out CH"),     &lock (p),
        PanelChildren::find<MidiTranspPanel> (p), PanelChildren::find<MidiReTriggerPanel> (p),
        PanelChildren::label (p, "Base Midi Note"), &baseMenu (p),
    };

    std::vector<juce::Component*> children;
    for (auto* child : p.getChildren())
        children.push_back (child);

    EXPECT_EQ (children, expected);
    for (auto* child : children)
        EXPECT_TRUE (child->isVisible());
    // An opaque panel must paint its whole area, so the pixel tests see no parent showing through.
    EXPECT_TRUE (p.isOpaque());
}

TEST_F (MidiSettingPanelTest, ChannelKnobShowsChannelsOneToSixteenAndDoubleClicksToTheFirst)
{
    auto panel = build();
    panel->setBounds (0, 0, 1240, 102);
    auto& k = knob (*panel);

    EXPECT_EQ (k.getSliderStyle(), juce::Slider::RotaryHorizontalVerticalDrag);
    EXPECT_EQ (k.getTextBoxPosition(), juce::Slider::NoTextBox);
    // These angles equal 1.3π and 2.7π, a sweep of 1.4π, and the knob stops at each end instead of
    // wrapping.
    EXPECT_FLOAT_EQ ((float) k.getRotaryParameters().startAngleRadians, 4.0840702f);
    EXPECT_FLOAT_EQ ((float) k.getRotaryParameters().endAngleRadians, 8.4823008f);
    EXPECT_TRUE (k.getRotaryParameters().stopAtEnd);

    for (auto [channel, text] : { std::pair { 0, "1" }, std::pair { 15, "16" }, std::pair { 7, "8" } })
    {
        // The parameter is normalised over 15 steps, so channel 7 is written as 7/15. The knob
        // value is that step, and its text adds one.
        rig.setWithoutHost ("brindle_midi_midich", (float) channel / 15.0f);
        EXPECT_EQ (k.getValue(), channel);
        EXPECT_EQ (KnobValueTexts::flatNormal (k.getName(), k.getValue()), text);
    }

    host.clear();
    HeadlessMouse mouse (k);
    // (25, 25) lies inside the 51 × 51 knob at this size. The double-click resets the knob to
    // channel 1, value 0, writes the parameter and notifies the host.
    mouse.doubleClick ({ 25.0f, 25.0f });
    MessagePump::run (30);

    EXPECT_EQ (k.getValue(), 0.0);
    EXPECT_EQ (rig.value ("brindle_midi_midich"), 0.0f);
    EXPECT_FALSE (host.events().empty());
}

TEST_F (MidiSettingPanelTest, LockFollowsAndWritesItsParameter)
{
    auto panel = build();
    auto& l = lock (*panel);

    EXPECT_EQ (l.getButtonText(), "Lock");
    // A parameter change from outside turns the toggle off, and a click must both write 1 and send
    // the host a full gesture.
    EXPECT_TRUE (l.getToggleState());   // default on

    rig.setWithoutHost ("brindle_midichlock", 0.0f);
    EXPECT_FALSE (l.getToggleState());

    host.clear();
    l.triggerClick();
    MessagePump::run (30);
    EXPECT_EQ (rig.value ("brindle_midichlock"), 1.0f);
    EXPECT_EQ (host.events(), gesture ("brindle_midichlock", 1.0f));
}

TEST_F (MidiSettingPanelTest, SkinRecoloursOwnControlsAndReachesBothSubPanels)
{
    auto panel = build();
    auto& p = *panel;
    auto* title = PanelChildren::label (p, "Midi");
    auto* caption = PanelChildren::label (p, "Out CH");
    auto* baseCaption = PanelChildren::label (p, "Base Midi Note");

    // Before any skin: construction colours, none yet on the two captions.
    const auto construction = PaletteTable::constructionColumn();
    // Before any skin is set, the colours come from the construction column at the same word
    // indices the skins use below.
    EXPECT_EQ (knob (p).findColour (juce::Slider::rotarySliderOutlineColourId).getARGB(), construction[41]);
    EXPECT_EQ (lock (p).findColour (juce::TextButton::buttonOnColourId).getARGB(), construction[31]);
    EXPECT_EQ (baseCaption->findColour (juce::Label::textColourId).getARGB(), construction[6]);
    EXPECT_EQ (baseMenu (p).findColour (juce::ComboBox::outlineColourId).getARGB(), construction[25]);
    EXPECT_FALSE (title->isColourSpecified (juce::Label::textColourId));
    EXPECT_FALSE (caption->isColourSpecified (juce::Label::textColourId));

    struct Word { juce::Component* control; int colourId; int word; };
    const Word words[] = {
        { title, juce::Label::textColourId, 6 },   { caption, juce::Label::textColourId, 6 },
        { baseCaption, juce::Label::textColourId, 6 },
        { &knob (p), juce::Slider::rotarySliderOutlineColourId, 41 }, { &knob (p), juce::Slider::textBoxTextColourId, 42 },
        { &baseMenu (p), juce::ComboBox::backgroundColourId, 22 }, { &baseMenu (p), juce::ComboBox::buttonColourId, 23 },
        { &baseMenu (p), juce::ComboBox::textColourId, 24 },       { &baseMenu (p), juce::ComboBox::outlineColourId, 25 },
        { &lock (p), juce::TextButton::buttonOnColourId, 31 },  { &lock (p), juce::TextButton::buttonColourId, 32 },
        { &lock (p), juce::TextButton::textColourOnId, 33 },    { &lock (p), juce::TextButton::textColourOffId, 34 },
    };

    // The shuffled order means each skin replaces a different predecessor, so a colour left over
    // from the previous skin would fail the check.
    for (int skin : { 2, 0, 4, 3, 1 })
    {
        p.setColourTheme (skin);
        const auto palette = PaletteTable::skin (skin);

        for (const auto& w : words)
            EXPECT_EQ (w.control->findColour (w.colourId).getARGB(), palette[(size_t) w.word])
                << "skin " << skin << ", word " << w.word << ", " << w.control->getName();

        // Each sub-panel gets the skin offset by 3000, not the raw skin number.
        EXPECT_EQ (PanelChildren::find<MidiTranspPanel> (p)->colourThemeId, 3000 + skin);
        EXPECT_EQ (PanelChildren::find<MidiReTriggerPanel> (p)->colourThemeId, 3000 + skin);
    }
}

/** The page as drawn, with the embedded fonts. */
class MidiSettingPanelDrawing : public MidiSettingPanelTest
{
protected:
    VkBrindle_CLAF_Common fonts;
    ScopedDefaultLook installed { fonts };
};

TEST_F (MidiSettingPanelDrawing, StorageNoteKeepsItsColourInEverySkin)
{
    // 1240 x 102: the note box (174, 63, 103, 32), font 11.
    auto panel = build();
    // The expected text is drawn in a fixed 0xFFDDDDDD on two lines in every skin. Only the colour
    // passed alongside it, word 1 of each skin's palette, changes.
    const ExpectedText note { "This setting is stored\nin global setting file",
                              juce::Font ("Robot Medium", 11.0f, juce::Font::bold), { 174, 63, 103, 32 },
                              juce::Justification::left, 2, 0.2f, juce::Colour (0xFFDDDDDDu) };

    for (int skin = 0; skin < 5; ++skin)
    {
        panel->setColourTheme (skin);
        const auto image = OffscreenRender::component (*panel, 1240, 102);
        EXPECT_TRUE (TextMatch::matches (image, note, juce::Colour (PaletteTable::skin (skin)[1]))) << "skin " << skin;
    }
}

TEST_F (MidiSettingPanelDrawing, GalleryOfThePageInEverySkin)
{
    notes[0] = 60;
    notes[1] = -1;
    notes[2] = 37;
    GallerySheet sheet ("midi_settings_page_skins_and_transpositions", 1);
    auto panel = build (36, 60);
    MessagePump::run (30);

    for (int skin = 0; skin < 5; ++skin)
    {
        panel->setColourTheme (skin);

        for (int value : { 0, 12, 24 })
        {
            // The transpose parameter is normalised over 24, so 0, 12 and 24 map to 0, 0.5 and 1.
            // The pump lets the change reach the panel before rendering.
            rig.setWithoutHost ("brindle_row1_tp", (float) value / 24.0f);
            MessagePump::run (20);
            sheet.add ("skin " + juce::String (skin) + ", transpose " + juce::String (value),
                       OffscreenRender::component (*panel, 1240, 102));
        }
    }

    // The sheet is written only after all 15 images (five skins by three transpositions) are
    // added. The test checks only that the file exists.
    EXPECT_TRUE (sheet.write().existsAsFile());
}
} // namespace
