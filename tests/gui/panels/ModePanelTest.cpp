/*
 * Checks the mode page that the shared fixture builds: where its three rows and bottom tabs land
 * at several sizes, the order and visibility of its children, which tab it opens on and how a
 * picked tab is written back to the processor, how a skin spreads through the whole tree, and how
 * a custom scale map reaches the row 1 knobs. Stored tabs and the custom scale switch only change
 * after timers fire, so those tests pump messages until a condition holds or a time limit runs
 * out. Each test builds its own page from the fixture's rig.
 */
#include <gtest/gtest.h>

#include "gui/elements/PaletteTable.h"
#include "gui/panels/ComponentTree.h"
#include "gui/panels/ModePageRig.h"
#include "gui/panels/RowPanelChecks.h"
#include "support/gui/MessagePump.h"

namespace
{
using Box = juce::Rectangle<int>;
using ModePage = ModePageTest;

TEST_F (ModePage, RowsAndTabsTakeTheirShareOfThePage)
{
    // Each row starts one pixel below the previous one's bottom. At 1252 x 714: row 1 ends at 5 +
    // 281 = 286 and row 2 starts at 287, row 3 starts at 287 + 143 + 1 = 431, and the tabs start
    // at 575 and end at 705. The content area is the tabs' width less 2 (1242 to 1240) and their
    // height less the bar depth less 1 (130 - 27 - 1 = 102). The same sums hold for every nonzero
    // size listed.
    const struct { int w, h; Box row1, row2, row3, tabs; int barDepth; Box page; } sizes[] = {
        { 1252, 714, { 5, 5, 1242, 281 }, { 5, 287, 1242, 143 }, { 5, 431, 1242, 143 }, { 5, 575, 1242, 130 }, 27,
          { 1, 1, 1240, 102 } },
        { 626, 357, { 3, 3, 620, 140 }, { 3, 144, 620, 71 }, { 3, 216, 620, 71 }, { 3, 288, 620, 60 }, 14,
          { 1, 1, 618, 45 } },
        { 2504, 1429, { 10, 11, 2484, 561 }, { 10, 573, 2484, 286 }, { 10, 860, 2484, 286 },
          { 10, 1147, 2484, 273 }, 54, { 1, 1, 2482, 218 } },
        // 0.004 x 875 = 3.5 goes to the even 4
        { 875, 500, { 4, 4, 867, 196 }, { 4, 201, 867, 100 }, { 4, 302, 867, 100 }, { 4, 403, 867, 88 }, 19,
          { 1, 1, 865, 68 } },
        // nothing goes negative, the tabs included
        { 0, 0, { 0, 0, 0, 0 }, { 0, 1, 0, 0 }, { 0, 2, 0, 0 }, { 0, 3, 0, 0 }, 0, { 0, 0, 0, 0 } },
    };

    // One page is resized through every entry, so its layout must depend only on the current size
    // and not on any earlier one.
    auto page = build();

    for (const auto& s : sizes)
    {
        SCOPED_TRACE (juce::String (s.w) + " x " + juce::String (s.h));
        page->setSize (s.w, s.h);
        EXPECT_EQ (page->row1Panel->getBounds(), s.row1);
        EXPECT_EQ (page->rowPanels[0]->getBounds(), s.row2);
        EXPECT_EQ (page->rowPanels[1]->getBounds(), s.row3);
        EXPECT_EQ (page->tabs->getBounds(), s.tabs);
        EXPECT_EQ (page->tabs->getTabBarDepth(), s.barDepth);

        // At zero size the expected content area is empty, so the per-page bounds are not checked
        // for that entry.
        if (s.page.isEmpty())
            continue;

        // Every page gets the same content area, shown or not.
        EXPECT_EQ (page->rowSettingsPanel->getBounds(), s.page);
        EXPECT_EQ (page->lfoPanel->getBounds(), s.page);
        EXPECT_EQ (page->midiPanel->getBounds(), s.page);
    }
}

TEST_F (ModePage, BuildsItsPanelsInOrderAndShowsThePagesThroughBottomTabs)
{
    auto page = build();

    const juce::Component* children[] = { page->row1Panel.get(), page->rowPanels[0], page->rowPanels[1],
                                          page->tabs.get() };
    // Asserted first, so the loop's child indexes are known to exist.
    ASSERT_EQ (page->getNumChildComponents(), 4);

    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ (page->getChildComponent (i), children[i]) << i;
        EXPECT_TRUE (children[i]->isVisible()) << i;
    }

    // The row panels are indexed from zero but hold rows 2 and 3, because row 1 has its own
    // member.
    EXPECT_EQ (page->rowPanels[0]->row, 2);
    EXPECT_EQ (page->rowPanels[1]->row, 3);
    EXPECT_TRUE (page->isOpaque());

    auto& tabs = *page->tabs;
    EXPECT_EQ (tabs.getOrientation(), juce::TabbedButtonBar::TabsAtBottom);
    EXPECT_EQ (tabs.getTabNames(), juce::StringArray ("SEQ Settings", "LFO", "Midi"));
    EXPECT_EQ (tabs.getTabContentComponent (0), page->rowSettingsPanel.get());
    EXPECT_EQ (tabs.getTabContentComponent (1), page->lfoPanel.get());
    EXPECT_EQ (tabs.getTabContentComponent (2), page->midiPanel.get());
    // The tabs use the page's own look-and-feel member rather than the default, which is where the
    // skin test finds the tab text colours.
    EXPECT_EQ (&tabs.getLookAndFeel(), &page->VkBrindle_CLAF_TabPanel);

    // The page owns its pages: the tabbed component can go first and leave them whole.
    page->tabs.reset();
    // The LFO page's units are still there after the tabbed component is gone.
    EXPECT_EQ (page->lfoPanel->units.size(), 2);
    // The page's tick must cope with the tabs being gone.
    page->timerCallback();

    // Without row 1 a new map has nowhere to go, and nothing happens.
    page->row1Panel.reset();
    // A map sent while row 1 is gone must be dropped, and a relayout with neither row 1 nor the
    // tabs must go through.
    page->setCustomScaleMapText ("0_0_2_2_4_5_5_7_7_9_9_11");
    page->setSize (1252, 714);
}

TEST_F (ModePage, OpensOnTheStoredTabAndStoresTheChosenOneForTheNextEditor)
{
    // The stored index is read when the page is constructed, so it is set before build(); the
    // check below shows lfoTab is index 1.
    selectedTabIndex() = VkBrindle_ModePanel_Brindle::lfoTab;
    auto page = build();
    page->setSize (1252, 714);

    EXPECT_EQ (page->tabs->getCurrentTabIndex(), 1);
    EXPECT_EQ (page->tabs->getCurrentTabName(), "LFO");
    EXPECT_TRUE (page->lfoPanel->isVisible());
    EXPECT_FALSE (page->rowSettingsPanel->isVisible());
    EXPECT_FALSE (page->midiPanel->isVisible());

    // The user picks "Midi" on the bar; one tick of the page stores it.
    page->tabs->getTabbedButtonBar().getTabButton (2)->triggerClick();
    // triggerClick acts through the message loop, so the new index only shows after messages are
    // pumped.
    EXPECT_TRUE (MessagePump::until ([&] { return page->tabs->getCurrentTabIndex() == 2; }, 200));
    EXPECT_TRUE (page->midiPanel->isVisible());
    // Calling the tick directly stores the current index without waiting for the timer.
    page->timerCallback();
    EXPECT_EQ (selectedTabIndex(), 2);

    // And the running timer does the same within its period.
    page->tabs->setCurrentTabIndex (0);
    // With a 100 ms limit, this only passes if the page's own timer fires more often than that.
    EXPECT_TRUE (MessagePump::until ([&] { return selectedTabIndex() == 0; }, 100));
    page->tabs->setCurrentTabIndex (2);
    EXPECT_TRUE (MessagePump::until ([&] { return selectedTabIndex() == 2; }, 100));

    page.reset();
    // The new page reads the index stored above, so it opens on Midi without being resized or
    // ticked.
    auto reopened = build();
    EXPECT_EQ (reopened->tabs->getCurrentTabName(), "Midi");
    EXPECT_TRUE (reopened->midiPanel->isVisible());
}

TEST_F (ModePage, SkinReachesTabsAndEveryPanelBelowThePage)
{
    auto page = build();
    const auto panels = ComponentTree::allBelow<VkBrindle_GuiCommon> (*page);
    // Counting more than 200 panels shows the search goes below the page's direct children.
    EXPECT_GT (panels.size(), 200u) << "the whole tree, not just the top";

    // Skin 0 comes last so the page ends on it; after the first pass, each pass switches to a skin
    // different from the one before.
    for (int skin : { 1, 2, 3, 4, 0 })
    {
        SCOPED_TRACE (PaletteTable::skinName (skin));
        page->setColourTheme (skin);
        const auto words = PaletteTable::skin (skin);
        EXPECT_TRUE (RowPanelChecks::allSkinned (*page, skin));

        auto& look = page->VkBrindle_CLAF_TabPanel;
        // The text colours are checked both on the tab look-and-feel and on the tabbed component
        // itself, since either can be where a colour is looked up.
        EXPECT_EQ (look.findColour (juce::TabbedButtonBar::frontTextColourId), juce::Colour (words[39]));
        EXPECT_EQ (look.findColour (juce::TabbedButtonBar::tabTextColourId), juce::Colour (words[40]));

        auto& tabs = *page->tabs;
        EXPECT_EQ (tabs.findColour (juce::TabbedComponent::outlineColourId), juce::Colour (words[1]));
        EXPECT_EQ (tabs.findColour (juce::TabbedButtonBar::frontTextColourId), juce::Colour (words[39]));
        EXPECT_EQ (tabs.findColour (juce::TabbedButtonBar::tabTextColourId), juce::Colour (words[40]));

        // Each tab's background uses the same palette entry as the outline.
        for (int i = 0; i < tabs.getNumTabs(); ++i)
            EXPECT_EQ (tabs.getTabBackgroundColour (i), juce::Colour (words[1])) << i;
    }
}

TEST_F (ModePage, CustomScaleMapReachesAllSixteenRowOneKnobs)
{
    auto page = build();
    page->setSize (1252, 714);
    auto& unit = *page->row1Panel->row1Unit;
    // Asserted so that the loops below see all sixteen columns.
    ASSERT_EQ (unit.columns.size(), 16);

    // Steps spread over the knob's range, so several sit on notes the map moves.
    for (int step = 1; step <= 16; ++step)
        rig.setWithoutHost ("brindle_row1_step" + juce::String (step) + "note", (float) (step - 1) / 15.0f);

    // Switched on as the user does; the processor's display timer publishes it.
    rig.setWithoutHost ("brindle_customscale", 1.0f);
    auto& customOn = rig.processor().engine->seqUnit.customScaleOn;
    // Waits up to 200 ms for the processor's display timer to copy the switch into the engine's
    // Value.
    EXPECT_TRUE (MessagePump::until ([&] { return (int) customOn.getValue() == 1; }, 200));

    // Gathers what each column's value display shows, in column order.
    const auto texts = [&] {
        juce::StringArray shown;
        for (auto* column : unit.columns)
            shown.add (column->knobUnit->valueDisplay.getText());
        return shown;
    };

    // Lets the displays settle before taking the baseline.
    MessagePump::run (150);
    const auto before = texts();

    // Twelve entries, one per pitch class: 1, 3, 6, 8 and 10 map one step down, and the others map
    // to themselves.
    const int map[] = { 0, 0, 2, 2, 4, 5, 5, 7, 7, 9, 9, 11 };
    page->setCustomScaleMapText ("0_0_2_2_4_5_5_7_7_9_9_11");

    // True only once every column holds all twelve entries of the map.
    const auto mapsArrived = [&] {
        for (auto* column : unit.columns)
            for (int j = 0; j < 12; ++j)
                if (column->knobUnit->customScaleMap[(size_t) j].load() != map[j])
                    return false;
        return true;
    };
    EXPECT_TRUE (MessagePump::until (mapsArrived, 500));
    // The maps can arrive before the displays redraw, so messages are pumped again before the text
    // is compared.
    MessagePump::run (150);
    // Any change in the shown texts is enough; on failure both lists are printed.
    EXPECT_NE (texts(), before) << before.joinIntoString (",") << " / " << texts().joinIntoString (",");
}
} // namespace
