#include <gtest/gtest.h>

#include "TestParamProcessor.h"

namespace
{
constexpr int snapshotIndex = 232;

void selectSnapshot (TestParamProcessor& p, int k)
{
    p.set (snapshotIndex, (float) k / 7.0f);
}

/** A distinct, exactly representable value for every slot of a snapshot. */
float patternValue (int snapshot, int slot)
{
    return (float) ((slot * 7 + snapshot * 13) % 256) / 256.0f;
}
} // namespace

TEST (Snapshots, RecordStepChangesIntoTheCurrentSnapshotAsNormalisedValues)
{
    TestParamProcessor p;

    struct Case { const char* id; float normalised; int slot; float stored; };
    const Case cases[] = {
        { "brindle_row1_step3oct", 0.75f, 18, 0.75f },     // real 3 of 0..4, stored x 0.25
        { "brindle_row2_step1onoff", 0.0f, 128, 0.0f },
        { "brindle_row1_step16mute", 1.0f, 111, 1.0f },
        { "brindle_row3_step9val", 0.3f, 152, 0.3f },
        { "brindle_row1_step1note", 0.6f, 0, 0.6f },
    };

    for (const auto& c : cases)
    {
        p.setById (c.id, c.normalised);
        EXPECT_FLOAT_EQ (p.getSnapshotValue (0, c.slot), c.stored) << c.id;

        for (int k = 1; k < 8; ++k)
            EXPECT_EQ (p.getSnapshotValue (k, c.slot), p.getSnapshotValue (1, c.slot)) << "snapshot " << k;
    }

    // The recording takes the value it is given, in the parameter's own units.
    p.snapshotParameterChanged ("brindle_row1_step2oct", 4.0f);
    EXPECT_FLOAT_EQ (p.getSnapshotValue (0, 17), 1.0f);
}

TEST (Snapshots, IgnoreIdsThatAreNeitherStepsNorTheSnapshotSwitch)
{
    TestParamProcessor p;
    std::vector<float> before;
    for (int k = 0; k < 8; ++k)
        for (int slot = 0; slot < 176; ++slot)
            before.push_back (p.getSnapshotValue (k, slot));

    for (const char* id : { "brindle_row1_tp", "no_such_id", "", "brindle_row1_step17note", "rnd_seq1_note" })
        p.snapshotParameterChanged (id, 0.5f);

    p.setById ("brindle_lfo1_rate", 0.9f);

    for (int k = 0; k < 8; ++k)
        for (int slot = 0; slot < 176; ++slot)
            EXPECT_EQ (p.getSnapshotValue (k, slot), before[(size_t) (k * 176 + slot)]);
    EXPECT_EQ (p.currentSnapshot.load(), 0);
}

TEST (Snapshots, SwitchingFollowsTheSnapshotParameterThroughTrunc799)
{
    TestParamProcessor p;

    // The parameter holds whole numbers 0..7; normalised k/7 x 7.99 truncates to k.
    for (int k : { 7, 3, 0, 1, 6, 2, 5, 4 })
    {
        selectSnapshot (p, k);
        EXPECT_EQ (p.currentSnapshot.load(), k);
        EXPECT_FLOAT_EQ (p.real (snapshotIndex), (float) k);
    }

    // Values in between snap to the nearest whole number first.
    p.set (snapshotIndex, 0.99f);
    EXPECT_EQ (p.currentSnapshot.load(), 7);
    p.set (snapshotIndex, 0.2f);   // 1.4 -> 1
    EXPECT_EQ (p.currentSnapshot.load(), 1);

    // The switch reads the parameter itself, not the value passed in.
    p.snapshotParameterChanged ("brindle_snapshot", 6.0f);
    EXPECT_EQ (p.currentSnapshot.load(), 1);
}

TEST (Snapshots, SwitchingRecallsAll176StepValues)
{
    TestParamProcessor p;

    for (int slot = 0; slot < 176; ++slot)
        p.setSnapshotValue (3, slot, patternValue (3, slot));

    p.calls.clear();
    selectSnapshot (p, 3);

    for (int slot = 0; slot < 176; ++slot)
    {
        const auto index = VkParamBase::stepParamIndexOfSlot (slot);
        EXPECT_EQ (p.normalised (index), patternValue (3, slot)) << p.paramIds[index];

        // The recall's own recording leaves the snapshot exactly as it was.
        EXPECT_EQ (p.getSnapshotValue (3, slot), patternValue (3, slot)) << "slot " << slot;
    }

    // Step by step, lanes in order within a step: the first recalled values
    // are step 1's note then octave, and the last is row 3's on/off of step 16.
    std::vector<juce::String> recalled;
    for (const auto& c : p.calls)
        if (p.stepParamIds.contains (c.id))
            recalled.push_back (c.id);

    ASSERT_GE (recalled.size(), 3u);
    EXPECT_EQ (recalled[0], "brindle_row1_step1note");
    EXPECT_EQ (recalled[1], "brindle_row1_step1oct");
    EXPECT_EQ (recalled.back(), "brindle_row3_step16onoff");
}

TEST (Snapshots, AnEditComesBackWithItsSnapshotAndLeavesTheOthersAlone)
{
    TestParamProcessor p;
    const int gate5 = 3 + 7 * 4 + 3;   // brindle_row1_step5gate, slot 52

    selectSnapshot (p, 2);
    p.set (gate5, 0.9f);
    EXPECT_FLOAT_EQ (p.getSnapshotValue (2, 52), 0.9f);

    selectSnapshot (p, 0);
    EXPECT_FLOAT_EQ (p.normalised (gate5), 0.5f);
    EXPECT_FLOAT_EQ (p.getSnapshotValue (0, 52), 0.5f);

    selectSnapshot (p, 2);
    EXPECT_FLOAT_EQ (p.normalised (gate5), 0.9f);
    EXPECT_FLOAT_EQ (p.getSnapshotValue (0, 52), 0.5f);
}

TEST (Snapshots, WhileSwitchingIsOffTheSnapshotParameterNeitherSwitchesNorRecalls)
{
    TestParamProcessor p;
    p.snapshotsEnabled = false;

    for (int slot = 0; slot < 176; ++slot)
        p.setSnapshotValue (4, slot, patternValue (4, slot));

    selectSnapshot (p, 4);
    EXPECT_EQ (p.currentSnapshot.load(), 0);

    p.currentSnapshot = 4;
    p.recallSnapshot();
    EXPECT_FLOAT_EQ (p.normalised (3), 0.0f);   // step-1 note keeps its default

    // Recording goes on.
    p.setById ("brindle_row1_step1velo", 0.25f);
    EXPECT_FLOAT_EQ (p.getSnapshotValue (4, 32), 0.25f);
}

TEST (Snapshots, SlotAccessKeepsValuesInRangeAndIgnoresBadSlots)
{
    TestParamProcessor p;

    p.setSnapshotValue (1, 0, 7.0f);
    EXPECT_EQ (p.getSnapshotValue (1, 0), 1.0f);
    p.setSnapshotValue (1, 0, -3.0f);
    EXPECT_EQ (p.getSnapshotValue (1, 0), 0.0f);
    p.setSnapshotValue (1, 0, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ (p.getSnapshotValue (1, 0), 0.0f);

    for (auto [k, slot] : { std::pair { -1, 0 }, { 8, 0 }, { 0, -1 }, { 0, 176 } })
    {
        p.setSnapshotValue (k, slot, 0.5f);
        EXPECT_EQ (p.getSnapshotValue (k, slot), 0.0f);
    }
}
