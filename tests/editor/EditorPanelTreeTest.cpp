// The editor with its whole panel tree on the real processor, without a
// display: what the "Midi" page's menus report when the window opens, the
// step knobs following the processor's own changes, and what a reopened
// window shows of what the processor keeps (settings tab, set-all lane).

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "EditorWindowRig.h"
#include "gui/elements/VkBrindle_SetAllVeloGateProb_TargetParamSelectButton.h"
#include "processor/ProcessorRig.h"
#include "support/gui/ComponentSearch.h"
#include "support/gui/MessagePump.h"

namespace
{
/** The "Midi" page, which is a child of the window only while its tab is in front. */
juce::Component& midiPage (VkbrindleAudioProcessorEditor& editor)
{
    return *editor.guiMain->modePanel->midiPanel;
}

/** Counts what a menu reports, beside the editor. */
struct ReportCounter : juce::ComboBox::Listener
{
    void comboBoxChanged (juce::ComboBox*) override { ++reports; }
    int reports = 0;
};

TEST (EditorPanelTree, MidiMenusReportTheirFirstPicksOnceAndStoreNothing)
{
    // Transposer on C3, re-trigger notes 5, none, 60; a base note between the
    // menu's multiples of 12, which a report would round down.
    EditorWindowRig rig ("midisettings_transpassignednote=\"48\" basemidinote=\"40\" "
                         "midisettings_retriggernote1=\"5\" midisettings_retriggernote2=\"-1\" "
                         "midisettings_retriggernote3=\"60\"");
    auto& editor = rig.open();

    const char* const reporting[] = { "miditransp_assignmenu", "midiReTrigger_assignedNote1",
                                      "midiReTrigger_assignedNote2", "midiReTrigger_assignedNote3" };
    std::vector<ReportCounter> counters (5);

    for (int i = 0; i < 4; ++i)
    {
        auto* box = ComponentSearch::findAs<juce::ComboBox> (midiPage (editor), reporting[i]);
        ASSERT_NE (box, nullptr) << reporting[i];
        box->addListener (&counters[(size_t) i]);
    }

    auto* base = ComponentSearch::findAs<juce::ComboBox> (midiPage (editor), "basemidinote");
    ASSERT_NE (base, nullptr);
    base->addListener (&counters[4]);

    // The reports name the notes the processor holds: no change, so nothing
    // is written (the file is shared with other instances of the plug-in).
    ASSERT_TRUE (VkUserFiles::getSettingsFile().deleteFile());
    MessagePump::until ([&] {
        return std::all_of (counters.begin(), counters.begin() + 4, [] (auto& c) { return c.reports > 0; });
    }, 300);
    MessagePump::run (100);   // time for a second report that must not come

    for (int i = 0; i < 4; ++i)
        EXPECT_EQ (counters[(size_t) i].reports, 1) << reporting[i];
    EXPECT_EQ (counters[4].reports, 0);

    auto& p = *rig.processor;
    EXPECT_EQ (p.transposerNote.load(), 48);
    EXPECT_EQ (p.baseMidiNote.load(), 40);
    EXPECT_EQ (p.retriggerNotes[0].load(), 5);
    EXPECT_EQ (p.retriggerNotes[1].load(), -1);
    EXPECT_EQ (p.retriggerNotes[2].load(), 60);
    EXPECT_FALSE (VkUserFiles::getSettingsFile().exists());

    for (int i = 0; i < 4; ++i)
        ComponentSearch::findAs<juce::ComboBox> (midiPage (editor), reporting[i])->removeListener (&counters[(size_t) i]);
    base->removeListener (&counters[4]);
}

TEST (EditorPanelTree, ATransposerNoteOffTheMenuReportsNothing)
{
    EditorWindowRig rig ("midisettings_transpassignednote=\"50\"");
    auto& editor = rig.open();
    auto* box = ComponentSearch::findAs<juce::ComboBox> (midiPage (editor), "miditransp_assignmenu");
    ASSERT_NE (box, nullptr);
    ReportCounter counter;
    box->addListener (&counter);

    MessagePump::run (300);
    EXPECT_EQ (counter.reports, 0);
    EXPECT_EQ (rig.processor->transposerNote.load(), 50);
    box->removeListener (&counter);
}

TEST (EditorPanelTree, StepKnobsFollowSnapshotRecallLearnedControllersAndUndo)
{
    ProcessorRig rig;
    auto& p = rig.p();
    std::unique_ptr<juce::AudioProcessorEditor> editor (p.createEditorIfNeeded());
    MessagePump::run (100);

    const auto knob = [&] (int step) {
        auto* slider = ComponentSearch::findAs<juce::Slider> (*editor, "brindle_row1_step" + juce::String (step) + "note");
        return slider != nullptr ? slider->getValue() : -1.0;
    };
    ASSERT_EQ (knob (3), 0.0);

    // Recalling the current snapshot writes its step values.
    p.setSnapshotValue (p.currentSnapshot, 2, 0.75f);   // row 1, note lane, step 3
    p.recallSnapshot();
    EXPECT_TRUE (MessagePump::until ([&] { return std::abs (knob (3) - 0.75) < 1e-6; }, 300));

    // A controller learned for step 2's note.
    p.ccTable.set (20, "brindle_row1_step2note");
    rig.block (64, { { 0, 0xB0, 20, 127 } });
    EXPECT_TRUE (MessagePump::until ([&] { return std::abs (knob (2) - 1.0) < 1e-6; }, 500));

    // A host edit of step 4, then undone.
    p.valueTreeState->getParameter ("brindle_row1_step4note")->setValueNotifyingHost (0.4f);
    EXPECT_TRUE (MessagePump::until ([&] { return std::abs (knob (4) - 0.4) < 1e-6; }, 300));
    MessagePump::run (100);   // the edit becomes a transaction of its own
    p.undoManager->undo();
    EXPECT_TRUE (MessagePump::until ([&] { return knob (4) == 0.0; }, 300));

    editor.reset();
}

TEST (EditorPanelTree, AReopenedWindowShowsTheTabThatWasInFront)
{
    EditorWindowRig rig;
    rig.open();

    for (const int tab : { 1, 2, 0 })
    {
        rig.editor->guiMain->modePanel->tabs->setCurrentTabIndex (tab);
        // The page keeps the tab in the processor from its next tick.
        EXPECT_TRUE (MessagePump::until ([&] { return rig.processor->selectedTabIndex == tab; }, 100));
        rig.close();

        auto& reopened = rig.open();
        EXPECT_EQ (reopened.guiMain->modePanel->tabs->getCurrentTabIndex(), tab);
    }
}

TEST (EditorPanelTree, TheSetAllSelectorShowsTheLaneTheProcessorKeeps)
{
    using Selector = VkBrindle_SetAllVeloGateProb_TargetParamSelectButton;

    for (const int target : { 0, 2, 3 })
    {
        SCOPED_TRACE (target);
        EditorWindowRig rig;
        rig.processor->setAllTarget = target;
        auto& editor = rig.open();
        auto* selector = editor.guiMain->modePanel->row1Panel->setAllPanel->targetSelector.get();
        EXPECT_NEAR (selector->selectorSlider.getValue(), Selector::valueOfTarget (target), 1e-6);
    }
}
} // namespace
