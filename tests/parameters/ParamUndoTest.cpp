#include <gtest/gtest.h>

#include "TestParamProcessor.h"

namespace
{
/** What the parameter state's own timer does on the message thread: copy the
    changed parameter values into its tree, through the undo manager. */
void flushStateToTree (TestParamProcessor& p)
{
    p.valueTreeState->copyState();
}
} // namespace

TEST (ParamUndo, UndoAndRedoRestoreAGroupOfEditsTogether)
{
    TestParamProcessor p;
    auto& undo = *p.undoManager;

    undo.beginNewTransaction();
    p.set (123, 0.25f);   // transpose 12 -> 6
    p.set (5, 0.1f);      // step-1 velocity 0.79 -> 0.1
    p.set (161, 0.4f);    // row-2 output minimum 0 -> 0.4
    flushStateToTree (p);

    undo.beginNewTransaction();
    p.set (5, 0.9f);
    flushStateToTree (p);

    ASSERT_TRUE (undo.canUndo());

    undo.undo();
    EXPECT_FLOAT_EQ (p.real (5), 0.1f);
    EXPECT_FLOAT_EQ (p.real (123), 6.0f);

    undo.undo();
    EXPECT_FLOAT_EQ (p.real (123), 12.0f);
    EXPECT_FLOAT_EQ (p.real (5), 0.79f);
    EXPECT_FLOAT_EQ (p.real (161), 0.0f);
    EXPECT_FALSE (undo.canUndo());
    EXPECT_TRUE (undo.canRedo());

    // Undo reaches the listener like any other change, so the snapshot follows.
    EXPECT_FLOAT_EQ (p.getSnapshotValue (0, 32), 0.79f);

    undo.redo();
    EXPECT_FLOAT_EQ (p.real (123), 6.0f);
    EXPECT_FLOAT_EQ (p.real (5), 0.1f);
    EXPECT_FLOAT_EQ (p.real (161), 0.4f);
    EXPECT_FLOAT_EQ (p.getSnapshotValue (0, 32), 0.1f);

    undo.redo();
    EXPECT_FLOAT_EQ (p.real (5), 0.9f);
    EXPECT_FALSE (undo.canRedo());
}

TEST (ParamUndoThreaded, AnEditMadeOnAnotherThreadBecomesUndoableAtTheMessageThreadFlush)
{
    TestParamProcessor p;
    p.recordCalls = false;
    p.undoManager->beginNewTransaction();

    std::thread audio ([&p] { p.set (123, 1.0f); });
    audio.join();

    // The setting thread only stored the value; nothing is in the history yet.
    EXPECT_FLOAT_EQ (p.real (123), 24.0f);
    EXPECT_FALSE (p.undoManager->canUndo());

    flushStateToTree (p);
    ASSERT_TRUE (p.undoManager->canUndo());

    p.undoManager->undo();
    EXPECT_FLOAT_EQ (p.real (123), 12.0f);
}
