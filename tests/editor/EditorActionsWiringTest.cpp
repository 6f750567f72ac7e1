// The editor's listeners reach its actions: clicks on the header's own
// controls, on the real processor, without a display.

#include <gtest/gtest.h>

#include "EditorWindowRig.h"
#include "support/gui/MessagePump.h"

namespace
{
// The number of step slots read by stepParameters and written in the push test.
constexpr int numSlots = VkParamBase::numStepParams;

struct OpenEditor : EditorWindowRig
{
    OpenEditor() : editor (open())
    {
        // The container's initial "--" selections arrive as change messages.
        MessagePump::until ([this] { return editor.copySourceSnapshot == -1 && editor.pasteTargetSnapshot == -1; }, 1000);
    }

    VkBrindle_GuiMain& main() { return *editor.guiMain; }

    std::vector<float> stepParameters() const
    {
        std::vector<float> out;
        for (int slot = 0; slot < numSlots; ++slot)
            out.push_back (processor->getParameters()[VkParamBase::stepParamIndexOfSlot (slot)]->getValue());
        return out;
    }

    /** A click as the framework delivers it, after its message is dispatched. */
    static void click (juce::Button& button)
    {
        button.triggerClick();
        // triggerClick posts a message; pumping for 20 ms dispatches it, so the click's handler
        // has run once this returns.
        MessagePump::run (20);
    }

    VkbrindleAudioProcessorEditor& editor;
};
} // namespace

TEST (EditorActionsWiring, PushCopiesTheChosenSnapshotAndTheBoxesShowDashesAfterwards)
{
    OpenEditor rig;
    ASSERT_EQ (rig.editor.copySourceSnapshot, -1);
    ASSERT_EQ (rig.processor->currentSnapshot.load(), 0);

    std::vector<float> source;
    for (int slot = 0; slot < numSlots; ++slot)
    {
        // Distinct values per slot, e.g. slot 3 gives 21 % 101 / 100 = 0.21, written into snapshot
        // 3.
        source.push_back ((float) ((slot * 7) % 101) / 100.0f);
        rig.processor->setSnapshotValue (3, slot, source.back());
    }

    rig.main().copySourceBox.setSelectedId (5, juce::sendNotificationSync);    // "4"
    rig.main().pasteTargetBox.setSelectedId (2, juce::sendNotificationSync);   // "1"
    // Box ids sit one above the snapshot index: id 5 gives 3 and id 2 gives 0.
    ASSERT_EQ (rig.editor.copySourceSnapshot, 3);
    ASSERT_EQ (rig.editor.pasteTargetSnapshot, 0);

    rig.click (rig.main().pushButton);
    EXPECT_EQ (rig.stepParameters(), source);
    // Right after the push the box still shows its choice; the reset to "--" comes later, hence
    // the 150 ms pump below.
    EXPECT_EQ (rig.main().copySourceBox.getSelectedId(), 5);

    MessagePump::run (150);
    EXPECT_EQ (rig.main().copySourceBox.getText(), "--");
    EXPECT_EQ (rig.main().pasteTargetBox.getText(), "--");
    EXPECT_EQ (rig.editor.copySourceSnapshot, -1);
    EXPECT_EQ (rig.editor.pasteTargetSnapshot, -1);
}

TEST (EditorActionsWiring, PushWithoutAChoiceLeavesTheBoxesAndSnapshotsAlone)
{
    OpenEditor rig;
    rig.main().copySourceBox.setSelectedId (4, juce::sendNotificationSync);   // "3", paste "--"
    // With no paste target chosen, the push must change neither the boxes nor this snapshot value.
    const auto snapshot0 = rig.processor->getSnapshotValue (0, 0);

    rig.click (rig.main().pushButton);
    MessagePump::run (150);

    EXPECT_EQ (rig.main().copySourceBox.getSelectedId(), 4);
    EXPECT_EQ (rig.editor.copySourceSnapshot, 2);
    EXPECT_EQ (rig.processor->getSnapshotValue (0, 0), snapshot0);
}

TEST (EditorActionsWiring, HeaderTogglesLearnModeAndPanicRaisesTheRequest)
{
    OpenEditor rig;
    EXPECT_FALSE (rig.editor.midiLearnMode);

    rig.click (rig.main().midiLearnButton);
    EXPECT_TRUE (rig.editor.midiLearnMode);
    rig.click (rig.main().midiLearnButton);
    EXPECT_FALSE (rig.editor.midiLearnMode);

    EXPECT_FALSE (rig.processor->engine->panicRequest.load());
    rig.click (rig.main().panicButton);
    EXPECT_TRUE (rig.processor->engine->panicRequest.load());
}

TEST (EditorActionsWiring, UndoAndRedoButtonsStepTheHistory)
{
    OpenEditor rig;
    auto& undo = *rig.processor->undoManager;
    MessagePump::run (200);
    // Opening the editor may record steps, so the history is cleared after pumping and undo
    // reverts only the set-all.
    undo.clearUndoHistory();

    rig.editor.actions.setAll.applySetAllOperation (1, 6);   // row 2 to maximum
    // The set-all is waited for in the undo history rather than assumed to be there at once.
    ASSERT_TRUE (MessagePump::until ([&] { return undo.canUndo(); }, 2000));
    MessagePump::run (200);

    const auto row2Step1 = [&] { return rig.processor->getParameters()[124]->getValue(); };
    ASSERT_EQ (row2Step1(), 1.0f);

    // The buttons take clicks once the editor's poll has enabled them.
    auto& undoButton = rig.main().undoButton;
    auto& redoButton = rig.main().redoButton;
    ASSERT_TRUE (MessagePump::until ([&] { return undoButton.isEnabled(); }, 2000));
    rig.click (undoButton);
    EXPECT_EQ (row2Step1(), 0.0f);

    ASSERT_TRUE (MessagePump::until ([&] { return redoButton.isEnabled(); }, 2000));
    rig.click (redoButton);
    EXPECT_EQ (row2Step1(), 1.0f);
}
