/*
 * Drives the editor's header buttons (the MIDI-learn toggle, undo and redo, panic and a row's
 * re-trigger) and checks what each leaves in the processor. The undo and learn tests click through
 * EditorActionsRig. The panic and re-trigger tests run a playing processor in blocks and read
 * either the MIDI it sent or row 2's current step. The panic test also checks that the message
 * waits until the transport has stopped.
 */
#include <gtest/gtest.h>

#include "EditorActionsRig.h"
#include "PlayingActionsRig.h"
#include "support/gui/MessagePump.h"

namespace
{
// This is the controller number of All Notes Off. withStatus with 0xb0 also lets through control
// changes on other channels, since the panic test below expects 0xb4 from this filter.
constexpr int allNotesOff = 123;

std::vector<SentMessage> allNotesOffs (const std::vector<SentMessage>& sent)
{
    std::vector<SentMessage> found;
    for (const auto& m : ProcessorRig::withStatus (sent, 0xb0))
        if (m.data1 == allNotesOff)
            found.push_back (m);
    return found;
}

/** Row 2's step as the audio thread leaves it between blocks. */
struct PlayingRig : PlayingActionsRig
{
    int row2Step() const { return processor->engine->rowStates[1].currentStep; }

    /** Small blocks until row 2 stands on `step`; false if it never does. */
    bool playUntilRow2At (int step)
    {
        // The loop runs up to 4000 blocks of 64 samples, so a row that never reaches the step
        // fails the test instead of hanging it. The step is checked before each block, so a row
        // already standing on it returns at once.
        for (int i = 0; i < 4000; ++i)
        {
            if (row2Step() == step)
                return true;
            block (64);
        }
        return false;
    }

    /** Small blocks until row 2 leaves its step; the step it moves to. */
    int row2NextStep()
    {
        const auto from = row2Step();
        // The bound is the same. If the row never moves, its old step is returned and the caller's
        // comparison fails.
        for (int i = 0; i < 4000 && row2Step() == from; ++i)
            block (64);
        return row2Step();
    }
};
} // namespace

TEST (HeaderActions, MidiLearnModeFollowsTheToggleAndNothingElse)
{
    EditorActionsRig rig;
    EXPECT_FALSE (rig.midiLearnMode);

    // The toggle only switches the editor's learn mode. No parameter is armed in the processor
    // until one is chosen.
    rig.click ("midilearn", true);
    EXPECT_TRUE (rig.midiLearnMode);
    EXPECT_FALSE (rig.processor.learnActive.load());

    rig.click ("midilearn", false);
    EXPECT_FALSE (rig.midiLearnMode);
}

TEST (HeaderActions, UndoWithNothingToUndoDoesNothingAndASetAllIsUndoneAndRedoneWhole)
{
    EditorActionsRig rig;
    auto& undo = *rig.processor.undoManager;
    const auto row3 = EditorActionsRig::lane (168, 2);

    // Pumping first lets the edits queued while the rig opened settle, so clearing the history
    // really leaves nothing to undo.
    MessagePump::run (200);
    undo.clearUndoHistory();
    const auto before = rig.allValues();

    rig.click ("undo");
    rig.click ("redo");
    EXPECT_EQ (rig.allValues(), before);

    rig.click ("setall_row3_button6");
    ASSERT_TRUE (MessagePump::until ([&] { return undo.canUndo(); }, 2000));
    MessagePump::run (200);   // the transaction closes after the edits go quiet

    rig.click ("undo");
    // One undo restores all 16 steps of row 3 at once, so the set-all edits were recorded as a
    // single transaction.
    EXPECT_EQ (rig.values (row3), std::vector<float> (16, 0.0f));
    EXPECT_EQ (rig.allValues(), before);
    EXPECT_FALSE (undo.canUndo());

    rig.click ("redo");
    EXPECT_EQ (rig.values (row3), std::vector<float> (16, 1.0f));
    EXPECT_FALSE (undo.canRedo());

    rig.click ("redo");   // shown enabled after the history ran out: nothing
    EXPECT_EQ (rig.values (row3), std::vector<float> (16, 1.0f));
}

TEST (HeaderActions, PanicWaitsForTheTransportToStopAndSendsOneAllNotesOffOnTheOutputChannel)
{
    PlayingRig rig;
    // The channel parameter is normalised over 0..15, so 4/15 gives the real value 4. That is
    // channel 5, and its control-change status is 0xb0 + 4 = 0xb4.
    rig.setById ("brindle_midi_midich", 4.0f / 15.0f);   // channel 5
    ASSERT_EQ (rig.real ("brindle_midi_midich"), 4.0f);
    rig.head.playing = true;
    rig.run (4096);

    // Both clicks come while playing. No message may be sent while the transport runs, and only
    // one after it stops, so a second request adds nothing.
    rig.click ("midipanic");
    rig.click ("midipanic");
    EXPECT_TRUE (allNotesOffs (rig.run (44100)).empty());

    rig.head.playing = false;
    const auto sent = allNotesOffs (rig.run (44100));

    ASSERT_EQ (sent.size(), 1u);
    EXPECT_EQ (sent[0].status, 0xb4);
    EXPECT_EQ (sent[0].data2, 0);
    // The request flag is cleared once the message has gone out.
    EXPECT_FALSE (rig.p().engine->panicRequest.load());
}

TEST (HeaderActions, ReTriggerMakesTheRowsNextStepItsFirst)
{
    // Each pass uses a fresh rig. Without re-trigger, row 2 goes from step 5 to 6; with the click,
    // its next step is 0.
    for (const bool retrigger : { false, true })
    {
        PlayingRig rig;
        rig.head.playing = true;
        ASSERT_TRUE (rig.playUntilRow2At (5));

        if (retrigger)
            rig.click ("retrig_seq2");

        EXPECT_EQ (rig.row2NextStep(), retrigger ? 0 : 6) << retrigger;
    }
}
