/*
 * Tests the MIDI transposer panel. Its centre-note menu lists the C of each octave from 0 to 8 and
 * reports the stored centre note once, after construction. Its on/off switch is bound to a
 * parameter. Its keyboard holds only the key equal to the transposition in brindle_row1_tp. Other
 * tests cover layout at several sizes and colours. The build helper constructs a panel and then
 * pumps the message loop, so the deferred report and the panel's first update have happened before
 * a test looks at it.
 */
#include <gtest/gtest.h>

#include "gui/panels/MidiTranspPanel.h"
#include "gui/panels/PanelChildren.h"
#include "support/gui/BoundControlTest.h"
#include "support/gui/ComboReports.h"
#include "support/gui/ComponentSearch.h"
#include "support/gui/MessagePump.h"

namespace
{
constexpr auto menuId = "miditransp_assignmenu";

class MidiTranspPanelTest : public BoundControlTest
{
protected:
    // The 30-period pump lets the deferred menu report and the keyboard's first update run before
    // the caller inspects the panel.
    std::unique_ptr<MidiTranspPanel> build (int centreNote)
    {
        auto panel = std::make_unique<MidiTranspPanel> (rig.state(), &reports, centreNote);
        MessagePump::run (30);
        return panel;
    }

    // The parameter is normalised over 24 semitones, so 19 is written as 19/24, about 0.79.
    void setTranspose (int value) { rig.setWithoutHost ("brindle_row1_tp", (float) value / 24.0f); }

    /** Every note the keyboard holds, on any channel. */
    static std::vector<int> heldNotes (const MidiTranspPanel& panel)
    {
        // The mask 0xffff covers all 16 MIDI channels, so a note held on any channel is found.
        std::vector<int> held;
        for (int n = 0; n < 128; ++n)
            if (panel.getKeyboardState().isNoteOnForChannels (0xffff, n))
                held.push_back (n);
        return held;
    }

    juce::ComboBox& menu (MidiTranspPanel& panel) { return *ComponentSearch::findAs<juce::ComboBox> (panel, menuId); }

    ComboReports reports;
};

TEST_F (MidiTranspPanelTest, StoredCentreNoteSelectsItsCAndIsReportedOnceLater)
{
    // The item ID is the note divided by 12, so it is valid only for a C from 12 to 108: 60 gives
    // 5, 12 gives 1 and 108 gives 9. Any other note, including 61, 0, 120 and -12, leaves the menu
    // blank and reports nothing.
    struct Case { int note; juce::String text; std::vector<int> reported; };
    const Case cases[] = { { 60, "C4", { 5 } },  { 12, "C0", { 1 } }, { 108, "C8", { 9 } },
                           { 61, "", {} },       { 0, "", {} },       { 120, "", {} },
                           { -12, "", {} } };

    for (const auto& c : cases)
    {
        reports.reports.clear();
        MidiTranspPanel panel (rig.state(), &reports, c.note);

        EXPECT_EQ (menu (panel).getText(), c.text) << c.note;
        // Reports are deferred, so none may exist before the message loop has run.
        EXPECT_TRUE (reports.reports.empty()) << "reported before the message loop ran, note " << c.note;

        MessagePump::run (30);
        EXPECT_EQ (reports.of (menuId), c.reported) << c.note;
        EXPECT_EQ (reports.reports.size(), c.reported.size()) << c.note;
    }
}

TEST_F (MidiTranspPanelTest, MenuListsTheCOfOctavesZeroToEight)
{
    auto panel = build (60);
    auto& m = menu (*panel);

    ASSERT_EQ (m.getNumItems(), 9);
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ (m.getItemText (m.indexOfItemId (k)), "C" + juce::String (k - 1));

    EXPECT_EQ (m.getName(), "Midi Transp Midi Note Assign Menu");
}

TEST_F (MidiTranspPanelTest, PickReportsItsItemAndTouchesNoParameter)
{
    auto panel = build (60);
    reports.reports.clear();
    host.clear();

    // The picks go high and then low, so each report must carry that pick's own ID, and the menu
    // text must follow it.
    for (auto [text, id] : { std::pair { "C8", 9 }, std::pair { "C0", 1 } })
    {
        auto& m = menu (*panel);
        m.setSelectedItemIndex (m.indexOfItemId (id));   // what a pick in the popup does
        MessagePump::run (30);

        ASSERT_FALSE (reports.reports.empty());
        EXPECT_EQ (reports.reports.back().componentID, menuId);
        EXPECT_EQ (reports.reports.back().itemID, id) << text;
        EXPECT_EQ (m.getText(), text);
    }

    EXPECT_EQ (reports.reports.size(), 2u);
    // Picking a centre note must not touch any parameter, so the host records no events.
    EXPECT_TRUE (host.events().empty());
}

TEST_F (MidiTranspPanelTest, KeyboardHoldsOnlyTheKeyOfTheTransposition)
{
    auto panel = build (60);

    for (int value : { 19, 12, 0, 24, 19 })
    {
        setTranspose (value);
        // The wait ends early once only the expected key is held. The assertion after it still
        // fails if the time runs out first.
        MessagePump::until ([&] { return heldNotes (*panel) == std::vector<int> { value }; }, 500);

        EXPECT_EQ (heldNotes (*panel), std::vector<int> { value });
        // The held key must be on channel 1 specifically, not merely on some channel.
        EXPECT_TRUE (panel->getKeyboardState().isNoteOn (1, value)) << "channel 1, value " << value;
    }
}

TEST_F (MidiTranspPanelTest, PanelBuiltLaterShowsTheTranspositionAlreadySet)
{
    // 0 is where the hidden slider starts, so only the panel's own first
    // update can light that key.
    for (int value : { 0, 5, 12, 24 })
    {
        setTranspose (value);
        auto panel = build (60);
        EXPECT_EQ (heldNotes (*panel), std::vector<int> { value }) << value;
    }
}

// The hidden slider is kept out of the child list, so the panel has exactly five children.
TEST_F (MidiTranspPanelTest, HiddenTransposeSliderIsNoChild)
{
    auto panel = build (60);
    EXPECT_EQ (ComponentSearch::findById (*panel, "ctrlknob"), nullptr);
    EXPECT_EQ (panel->getNumChildComponents(), 5);
}

TEST_F (MidiTranspPanelTest, SwitchFollowsAndWritesTheTransposerParameter)
{
    auto panel = build (60);
    auto* onOff = PanelChildren::find<juce::TextButton> (*panel, "Midi Transp OnOff");
    ASSERT_NE (onOff, nullptr);

    rig.setWithoutHost ("brindle_midi_miditransp", 1.0f);
    // The switch follows the parameter without any message pump, so the update happens
    // synchronously.
    EXPECT_TRUE (onOff->getToggleState());
    rig.setWithoutHost ("brindle_midi_miditransp", 0.0f);
    EXPECT_FALSE (onOff->getToggleState());

    host.clear();
    onOff->triggerClick();
    MessagePump::run (30);
    EXPECT_EQ (rig.value ("brindle_midi_miditransp"), 1.0f);
    // The click must reach the host as a complete gesture with value 1, not as a bare value
    // change.
    EXPECT_EQ (host.events(), gesture ("brindle_midi_miditransp", 1.0f));
}

TEST_F (MidiTranspPanelTest, LayoutAtSeveralSizes)
{
    using R = juce::Rectangle<int>;
    struct Case { int w, h; R onOff, title, centre, menu, keys; };
    const Case cases[] = {
        { 322, 92, { 3, 2, 42, 20 }, { 50, 2, 105, 20 }, { 161, 2, 113, 20 }, { 279, 2, 40, 20 }, { 11, 29, 301, 58 } },
        // narrow: the keys are cut to end at 0.99 of the width
        { 8, 92, { 0, 2, 1, 20 }, { 3, 2, 1, 20 }, { 6, 2, 1, 20 }, { 8, 2, 0, 20 }, { 0, 29, 8, 58 } },
        // 2.5, 32.5, 212.5 and 0.5 round to the even neighbour
        { 250, 25, { 2, 1, 32, 6 }, { 38, 1, 82, 6 }, { 125, 1, 87, 6 }, { 216, 1, 32, 6 }, { 5, 8, 241, 16 } },
    };

    // One panel is reused across all sizes, so each layout must come only from the current bounds.
    auto panel = build (60);

    for (const auto& c : cases)
    {
        panel->setBounds (0, 0, c.w, c.h);
        auto* keyboard = PanelChildren::find<juce::MidiKeyboardComponent> (*panel);
        ASSERT_NE (keyboard, nullptr);

        EXPECT_EQ (PanelChildren::find<juce::TextButton> (*panel)->getBounds(), c.onOff) << c.w << "x" << c.h;
        EXPECT_EQ (PanelChildren::label (*panel, "Midi Transposer")->getBounds(), c.title) << c.w << "x" << c.h;
        EXPECT_EQ (PanelChildren::label (*panel, "Center = MidiKey >")->getBounds(), c.centre) << c.w << "x" << c.h;
        EXPECT_EQ (menu (*panel).getBounds(), c.menu) << c.w << "x" << c.h;
        EXPECT_EQ (keyboard->getBounds(), c.keys) << c.w << "x" << c.h;
    }
}

TEST_F (MidiTranspPanelTest, KeyboardShowsNotesZeroToTwentyFourAndTakesNoMouse)
{
    auto panel = build (60);
    panel->setBounds (0, 0, 322, 92);
    auto* keyboard = PanelChildren::find<juce::MidiKeyboardComponent> (*panel);

    // The keyboard shows notes 0 to 24, which matches the 24-semitone transposition range, and it
    // starts scrolled to key 0.
    EXPECT_EQ (keyboard->getRangeStart(), 0);
    EXPECT_EQ (keyboard->getRangeEnd(), 24);
    EXPECT_EQ (keyboard->getKeyWidth(), 20.0f);
    EXPECT_EQ (keyboard->getBlackNoteLengthProportion(), 0.65f);
    EXPECT_EQ (keyboard->getLowestVisibleKey(), 0);

    // Both flags start true, so reading false shows that the keyboard really refuses mouse clicks
    // for itself and its children.
    bool self = true, children = true;
    keyboard->getInterceptsMouseClicks (self, children);
    EXPECT_FALSE (self);
    EXPECT_FALSE (children);
}

TEST_F (MidiTranspPanelTest, SkinRecoloursSwitchMenuCaptionsAndKeys)
{
    auto panel = build (60);
    auto& p = *panel;
    auto* onOff = PanelChildren::find<juce::TextButton> (p);
    auto* keyboard = PanelChildren::find<juce::MidiKeyboardComponent> (p);
    auto* title = PanelChildren::label (p, "Midi Transposer");
    auto* centre = PanelChildren::label (p, "Center = MidiKey >");

    struct Word { juce::Component* control; int colourId; int word; };
    // Each entry names a control, a JUCE colour ID and the palette word that the skin must copy
    // into it.
    const Word words[] = {
        { onOff, juce::TextButton::buttonOnColourId, 31 },  { onOff, juce::TextButton::buttonColourId, 32 },
        { onOff, juce::TextButton::textColourOnId, 33 },    { onOff, juce::TextButton::textColourOffId, 34 },
        { &menu (p), juce::ComboBox::backgroundColourId, 22 }, { &menu (p), juce::ComboBox::buttonColourId, 23 },
        { &menu (p), juce::ComboBox::textColourId, 24 },       { &menu (p), juce::ComboBox::outlineColourId, 25 },
        { title, juce::Label::textColourId, 6 },            { centre, juce::Label::textColourId, 6 },
        { keyboard, juce::MidiKeyboardComponent::whiteNoteColourId, 53 },
        { keyboard, juce::MidiKeyboardComponent::blackNoteColourId, 54 },
        { keyboard, juce::MidiKeyboardComponent::keySeparatorLineColourId, 55 },
        { keyboard, juce::MidiKeyboardComponent::keyDownOverlayColourId, 56 },
    };

    // The skins are applied out of order, so a colour left over from an earlier skin would be
    // caught.
    for (int skin : { 3, 0, 4, 1, 2 })
    {
        p.setColourTheme (skin);
        const auto palette = PaletteTable::skin (skin);

        for (const auto& w : words)
            EXPECT_EQ (w.control->findColour (w.colourId).getARGB(), palette[(size_t) w.word])
                << "skin " << skin << ", word " << w.word << ", " << w.control->getName();

        // These three keyboard colours have alpha 0 in every skin, so the hover overlay, key
        // labels and shadow are never visible.
        for (auto id : { juce::MidiKeyboardComponent::mouseOverKeyOverlayColourId,
                         juce::MidiKeyboardComponent::textLabelColourId, juce::MidiKeyboardComponent::shadowColourId })
            EXPECT_EQ (keyboard->findColour (id).getARGB(), 0x00DDDDDDu) << "skin " << skin;
    }
}

TEST_F (MidiTranspPanelTest, SwitchAndKeysStartFromTheConstructionColumn)
{
    auto panel = build (60);
    // Before any skin is applied, the switch and keyboard take their colours from the
    // construction-column palette.
    const auto palette = PaletteTable::constructionColumn();
    auto* onOff = PanelChildren::find<juce::TextButton> (*panel);
    auto* keyboard = PanelChildren::find<juce::MidiKeyboardComponent> (*panel);

    EXPECT_EQ (onOff->findColour (juce::TextButton::buttonOnColourId).getARGB(), palette[31]);
    EXPECT_EQ (onOff->findColour (juce::TextButton::textColourOffId).getARGB(), palette[34]);
    EXPECT_EQ (keyboard->findColour (juce::MidiKeyboardComponent::keyDownOverlayColourId).getARGB(), palette[56]);
    // The combo box colours here are fixed values and do not come from the palette.
    EXPECT_EQ (panel->VkBrindle_CLAF_FlatComboBox.findColour (juce::ComboBox::backgroundColourId).getARGB(),
               0xFF404040u);
    EXPECT_EQ (panel->VkBrindle_CLAF_FlatComboBox.findColour (juce::ComboBox::textColourId).getARGB(), 0xFFCFCFCFu);
}
} // namespace
