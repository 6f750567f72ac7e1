/*
 * Tests the copy/paste push between snapshots. Pasting onto the current snapshot loads its values
 * into the step parameters at once. Pasting elsewhere writes only the target, which is heard once
 * selected. Unusable pairs change nothing, and a missing reset hook doesn't stop the copy.
 * CopyPasteRig fills snapshots 1 to 7 with known values and records each delay after which the
 * actions ask for the copy/paste box to be reset.
 */
#include <gtest/gtest.h>

#include "EditorActionsRig.h"

// This file's own names, apart from those of the files compiled with it.
namespace snapshot_copy_paste_test
{

namespace
{
constexpr int numSlots = VkParamBase::numStepParams;

/** Snapshots 1..7 filled with values that differ by snapshot and slot. */
struct CopyPasteRig : EditorActionsRig
{
    CopyPasteRig()
    {
        for (int k = 1; k < VkParamBase::numSnapshots; ++k)
            for (int slot = 0; slot < numSlots; ++slot)
                processor.setSnapshotValue (k, slot, (float) ((slot * 7 + k * 13) % 101) / 100.0f);

        // Records each requested delay in place of starting a timer.
        actions.startCopyPasteBoxReset = [this] (int ms) { resetDelays.push_back (ms); };
    }

    // Sets the rig's selected source and target, then clicks the push button, as the editor would.
    void push (int source, int target)
    {
        copySourceSnapshot = source;
        pasteTargetSnapshot = target;
        click ("copypaste_push");
    }

    std::vector<float> snapshot (int k) const
    {
        std::vector<float> out;
        for (int slot = 0; slot < numSlots; ++slot)
            out.push_back (processor.getSnapshotValue (k, slot));
        return out;
    }

    std::vector<float> stepParameters() const
    {
        std::vector<float> out;
        // Maps each snapshot slot to the index of its parameter.
        for (int slot = 0; slot < numSlots; ++slot)
            out.push_back (value (VkParamBase::stepParamIndexOfSlot (slot)));
        return out;
    }

    std::vector<int> resetDelays;
};
} // namespace

TEST (SnapshotCopyPaste, PastingOntoTheCurrentSnapshotRecallsItAtOnce)
{
    CopyPasteRig rig;
    ASSERT_EQ (rig.processor.currentSnapshot.load(), 0);
    const auto source = rig.snapshot (3);
    ASSERT_NE (rig.stepParameters(), source);

    rig.push (3, 0);

    EXPECT_EQ (rig.stepParameters(), source);
    EXPECT_EQ (rig.snapshot (0), source);
    EXPECT_EQ (rig.snapshot (3), source);
    // One reset of the box, requested after 100 ms.
    EXPECT_EQ (rig.resetDelays, std::vector<int> { 100 });
}

TEST (SnapshotCopyPaste, PastingOntoAnotherSnapshotChangesNoParameterUntilItIsSelected)
{
    CopyPasteRig rig;
    const auto parameters = rig.stepParameters();
    const auto source = rig.snapshot (1);
    const auto others = rig.allSnapshots();

    rig.push (1, 4);

    EXPECT_EQ (rig.stepParameters(), parameters);
    EXPECT_EQ (rig.snapshot (4), source);
    EXPECT_EQ (rig.snapshot (1), source);
    for (int k : { 0, 2, 3, 5, 6, 7 })
        for (int slot = 0; slot < numSlots; ++slot)
            EXPECT_EQ (rig.processor.getSnapshotValue (k, slot), others[(size_t) (k * numSlots + slot)]);

    // The snapshot parameter is normalised over 0 to 7, so 4/7 selects snapshot 4.
    rig.set (ParamDefinitionTable::snapshotIndex, 4.0f / 7.0f);
    ASSERT_EQ (rig.processor.currentSnapshot.load(), 4);
    EXPECT_EQ (rig.stepParameters(), source);
    EXPECT_EQ (rig.resetDelays, std::vector<int> { 100 });
}

TEST (SnapshotCopyPaste, IncompleteEqualOrOutOfRangeSelectionsChangeNothing)
{
    // Equal, negative, above-7 and 0→0 pairs; each must leave all snapshots, all values and the
    // selection as they were.
    const struct { int source, target; } pairs[] = { { 2, 2 }, { 3, -1 }, { -1, 3 }, { -2, 0 }, { 0, 8 }, { 8, 0 }, { 0, 0 } };

    for (const auto& pair : pairs)
    {
        CopyPasteRig rig;
        const auto snapshots = rig.allSnapshots();
        const auto values = rig.allValues();

        rig.push (pair.source, pair.target);

        EXPECT_EQ (rig.allSnapshots(), snapshots) << pair.source << " -> " << pair.target;
        EXPECT_EQ (rig.allValues(), values) << pair.source << " -> " << pair.target;
        EXPECT_TRUE (rig.resetDelays.empty()) << pair.source << " -> " << pair.target;
        EXPECT_EQ (rig.copySourceSnapshot, pair.source);
    }
}

TEST (SnapshotCopyPaste, APushWithoutTheContainersHookStillCopies)
{
    CopyPasteRig rig;
    // With the hook cleared, the push must still copy without calling it.
    rig.actions.startCopyPasteBoxReset = nullptr;

    rig.push (5, 6);

    EXPECT_EQ (rig.snapshot (6), rig.snapshot (5));
}
} // namespace snapshot_copy_paste_test
