/*
 * Checks the target-parameter panel, which an LFO or a row uses to choose what it modulates. Its
 * main selector strip picks a target group, and a seq, midi or cc menu then picks the lane. Each
 * panel binds four parameters named from its source prefix. The tests write those parameters
 * through the rig and read the widgets back, pick menu items and read the parameters back, check
 * which menu shows for each main value, and check layout and skin colours. The helpers turn a menu
 * into text and run the panel's polling by hand.
 */
#include <gtest/gtest.h>

#include "gui/elements/LitButtons.h"
#include "gui/panels/VkBrindle_TargetParamPanel.h"
#include "lookandfeel/LookHelpers.h"
#include "lookandfeel/VKBrindle_CustomLookAndFeel.h"
#include "support/gui/BoundControlTest.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/ScopedDefaultLook.h"
#include "support/gui/TextMatch.h"

namespace
{
using TargetParamPanel = BoundControlTest;

// Builds "text=id" for each item, in menu order, so that a whole menu can be compared as one
// string.
juce::StringArray itemTexts (const juce::ComboBox& menu)
{
    juce::StringArray texts;

    for (int i = 0; i < menu.getNumItems(); ++i)
        texts.add (menu.getItemText (i) + "=" + juce::String (menu.getItemId (i)));

    return texts;
}

/** The text the box shows: its item's, or the text for no selection. */
juce::String shownText (const juce::ComboBox& menu)
{
    // An ID of 0 means nothing is selected.
    return menu.getSelectedId() == 0 ? menu.getTextWhenNothingSelected() : menu.getText();
}

/** "seq", "midi", "cc" for the visible menus, joined. */
juce::String visibleMenus (const VkBrindle_TargetParamPanel& panel)
{
    juce::StringArray shown;

    if (panel.seqMenu.isVisible()) shown.add ("seq");
    if (panel.midiMenu.isVisible()) shown.add ("midi");
    if (panel.ccMenu.isVisible()) shown.add ("cc");

    return shown.joinIntoString (",");
}

// Runs the panel's timer poll and then any pending async update, so visibility changes take effect
// without a message loop.
void tick (VkBrindle_TargetParamPanel& panel)
{
    panel.timerCallback();
    panel.handleUpdateNowIfNeeded();
}

TEST_F (TargetParamPanel, EachSourceBindsItsOwnParametersAndListsItsOwnLanes)
{
    const juce::String lfoLanes = "---=1,Pitch=2,Velo=3,Gate=4,Prob=5,SEQ2=6,SEQ3=7";
    const juce::String rowLanes = "---=1,Velo=2,Gate=3,Prob=4";
    // Sources are zero-based: an LFO with index 0 uses the "lfo1" prefix, and a row with index 1
    // uses "row2". LFOs list three more lanes than rows.
    const struct { bool isRow; int index; const char* prefix; juce::String lanes; } sources[] = {
        { false, 0, "brindle_lfo1", lfoLanes }, { false, 1, "brindle_lfo2", lfoLanes },
        { true, 1, "brindle_row2", rowLanes },  { true, 2, "brindle_row3", rowLanes },
    };

    for (auto& s : sources)
    {
        const juce::String p (s.prefix);
        VkBrindle_TargetParamPanel panel (rig.state(), s.isRow, s.index);

        EXPECT_EQ (itemTexts (panel.seqMenu).joinIntoString (","), s.lanes) << p;
        EXPECT_EQ (itemTexts (panel.midiMenu).joinIntoString (","), "--=1,MW=2,PB=3,AT=4") << p;
        ASSERT_EQ (panel.ccMenu.getNumItems(), 128) << p;
        EXPECT_EQ (panel.ccMenu.getItemText (0), "CC 0");
        EXPECT_EQ (panel.ccMenu.getItemText (127), "CC 127");
        // Item IDs are the controller number plus one, because a ComboBox reserves ID 0 for no
        // selection.
        EXPECT_EQ (panel.ccMenu.getItemId (127), 128);

        // Each control follows its own parameter of the prefix, set the
        // system's way (no host notification).
        rig.setWithoutHost (p + "_targetmenu_seq", 0.0f);
        rig.setWithoutHost (p + "_targetmenu_midi", 0.5f);
        // The cc parameter spans 0..128, so 5 / 128 selects "CC 5". On the main parameter, 0.75
        // reads back as 3.0 on the slider.
        rig.setWithoutHost (p + "_targetmenu_cc", 5.0f / 128.0f);
        rig.setWithoutHost (p + "_targetmenu_main", 0.75f);
        EXPECT_EQ (panel.seqMenu.getText(), "---") << p;
        EXPECT_EQ (panel.midiMenu.getText(), "PB") << p;
        EXPECT_EQ (panel.ccMenu.getText(), "CC 5") << p;
        EXPECT_EQ (panel.mainSelector->selectorSlider.getValue(), 3.0) << p;

        for (auto* menu : { &panel.seqMenu, &panel.midiMenu, &panel.ccMenu })
        {
            EXPECT_TRUE (menu->getComponentID().isEmpty()) << "no MIDI-learn entry for " << p;
            EXPECT_EQ (menu->getName(), "panel menu");
            EXPECT_FALSE (menu->isTextEditable());
        }
    }
}

TEST_F (TargetParamPanel, MenusShowTheItemAtTheValueAndPicksWriteIdMinusOne)
{
    VkBrindle_TargetParamPanel row2 (rig.state(), true, 1);
    VkBrindle_TargetParamPanel row3 (rig.state(), true, 2);

    // Row 2's seq parameter is normalised over 7, so 1 / 7 is lane value 1, ID 2, "Velo".
    rig.setWithoutHost ("brindle_row2_targetmenu_seq", 1.0f / 7.0f);
    EXPECT_EQ (shownText (row2.seqMenu), "Velo");

    rig.setWithoutHost ("brindle_row3_targetmenu_seq", 1.0f);   // 4: past the last lane of row 3
    // A value with no matching item leaves the menu with no selection, and it then shows its
    // nothing-selected text.
    EXPECT_EQ (row3.seqMenu.getSelectedId(), 0);
    EXPECT_EQ (shownText (row3.seqMenu), "(Seq Menu)");

    rig.setWithoutHost ("brindle_row3_targetmenu_cc", 1.0f);   // 128: no controller item
    EXPECT_EQ (shownText (row3.ccMenu), "(CC Menu)");
    rig.setWithoutHost ("brindle_row3_targetmenu_cc", 64.0f / 128.0f);
    EXPECT_EQ (shownText (row3.ccMenu), "CC 64");

    // Picking ID 4 writes the value 3. The host sees a gesture with 3 / 7, the normalised form of
    // that value.
    row2.seqMenu.setSelectedId (4, juce::sendNotificationSync);   // "Prob", as the user's pick
    EXPECT_EQ (rig.value ("brindle_row2_targetmenu_seq"), 3.0f);
    EXPECT_EQ (host.events(), gesture ("brindle_row2_targetmenu_seq", 3.0f / 7.0f));

    row3.ccMenu.setSelectedId (1, juce::sendNotificationSync);   // "CC 0"
    EXPECT_EQ (rig.value ("brindle_row3_targetmenu_cc"), 0.0f);

    row3.midiMenu.setSelectedId (4, juce::sendNotificationSync);   // "AT"
    EXPECT_EQ (rig.value ("brindle_row3_targetmenu_midi"), 3.0f);
}

TEST_F (TargetParamPanel, OnlyTheMenuOfTheTruncatedMainTargetShows)
{
    VkBrindle_TargetParamPanel panel (rig.state(), false, 1);

    // Values in the main target's own units 0..4, in this order.
    const struct { float main; const char* shown; const char* stripLit; } steps[] = {
        { 0.0f, "", "1000" },    { 2.0f, "midi", "0010" }, { 3.0f, "cc", "0001" }, { 4.0f, "", "0000" },
        { 1.0f, "seq", "0100" }, { 2.7f, "midi", "0001" }, { 0.0f, "", "1000" },
    };

    for (auto& s : steps)
    {
        // Normalised over 4, matching the units 0..4 given above.
        rig.setWithoutHost ("brindle_lfo2_targetmenu_main", s.main / 4.0f);
        tick (panel);
        // Both the panel and its strip are ticked, because the strip's lit pattern updates
        // separately from the menu visibility.
        LitButtons::tick (*panel.mainSelector);
        EXPECT_EQ (visibleMenus (panel), s.shown) << s.main;
        EXPECT_EQ (LitButtons::pattern (panel.mainSelector->buttons), s.stripLit) << s.main;
        EXPECT_TRUE (panel.mainSelector->isVisible());
    }
}

TEST_F (TargetParamPanel, StripAndMenusAreLaidOutFromThePanelsSize)
{
    VkBrindle_TargetParamPanel panel (rig.state(), true, 1);

    // 250 x 150 and 175 x 85 land on halves (97.5, 12.5, 3.5).
    const struct { int w, h; juce::Rectangle<int> strip, menus, caption; } sizes[] = {
        { 200, 100, { 4, 28, 192, 28 }, { 12, 65, 176, 22 }, { 10, 0, 180, 22 } },
        { 250, 150, { 5, 42, 240, 42 }, { 15, 98, 220, 33 }, { 12, 0, 226, 33 } },
        { 175, 85, { 4, 24, 167, 23 }, { 11, 55, 153, 19 }, { 9, 0, 157, 18 } },
    };

    for (auto& s : sizes)
    {
        panel.setSize (s.w, s.h);
        EXPECT_EQ (panel.mainSelector->getBounds(), s.strip) << s.w;
        // All three menus share the same bounds, because only one of them shows at a time.
        EXPECT_EQ (panel.seqMenu.getBounds(), s.menus) << s.w;
        EXPECT_EQ (panel.midiMenu.getBounds(), s.menus) << s.w;
        EXPECT_EQ (panel.ccMenu.getBounds(), s.menus) << s.w;
        EXPECT_EQ (VkBrindle_TargetParamPanel::captionArea (s.w, s.h), s.caption) << s.w;
    }

    // After the call, widths must be zero or more.
    panel.setSize (10, 4);   // too small for the gaps: nothing negative
    EXPECT_GE (panel.seqMenu.getWidth(), 0);
    EXPECT_GE (panel.mainSelector->getWidth(), 0);
}

TEST_F (TargetParamPanel, EverySkinColoursCaptionStripAndMenus)
{
    VKBrindle_CustomLookAndFeel fonts;
    ScopedDefaultLook installed { fonts };

    for (int skin = 0; skin < PaletteTable::numSkins; ++skin)
    {
        // Each skin gets a fresh panel and its own sheet, with four renders per sheet.
        GallerySheet sheet (juce::String ("target_param_panels_") + PaletteTable::skinName (skin), 4, 2);
        VkBrindle_TargetParamPanel panel (rig.state(), false, 0);
        panel.setColourTheme (skin);
        const auto p = PaletteTable::skin (skin);

        EXPECT_EQ (panel.mainSelector->colourThemeId, 3000 + skin);

        for (auto* menu : { &panel.seqMenu, &panel.midiMenu, &panel.ccMenu })
        {
            // Menus take words 22 to 25 of the skin for background, arrow button, text and
            // outline.
            EXPECT_EQ (menu->findColour (juce::ComboBox::backgroundColourId).getARGB(), p[22]);
            EXPECT_EQ (menu->findColour (juce::ComboBox::buttonColourId).getARGB(), p[23]);
            EXPECT_EQ (menu->findColour (juce::ComboBox::textColourId).getARGB(), p[24]);
            EXPECT_EQ (menu->findColour (juce::ComboBox::outlineColourId).getARGB(), p[25]);
        }

        const char* names[] = { "---", "SEQ", "Midi", "CC" };

        for (int target = 0; target < 4; ++target)
        {
            // target / 4 steps through each main target 0..3 once.
            rig.setWithoutHost ("brindle_lfo1_targetmenu_main", (float) target / 4.0f);
            tick (panel);
            LitButtons::tick (*panel.mainSelector);
            const auto image = OffscreenRender::component (panel, 200, 100);

            // The caption bounds equal captionArea (200, 100) from the layout table. The text is
            // drawn in palette word 6 and is matched against background word 1.
            const ExpectedText caption { "Target Param", LookHelpers::fontFor ("Robot Bold", 16.0f, true),
                                         { 10, 0, 180, 22 }, juce::Justification::centredBottom, 1, 0.5f,
                                         juce::Colour (p[6]) };
            EXPECT_TRUE (TextMatch::matches (image, caption, juce::Colour (p[1]))) << skin;
            sheet.add (names[target], image);
        }

        EXPECT_TRUE (sheet.write().existsAsFile());
    }
}
} // namespace
