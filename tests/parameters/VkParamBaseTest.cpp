/*
 * Tests VkParamBase's static helpers against a TestParamProcessor that holds 265 parameters, 176
 * of them step slots. The processor records each parameter change it hears in `calls`, with the
 * ID, the value, the thread and whether snapshots were enabled at the time. The tests check four
 * things: how step slots map to parameter indices, what construction reports and writes into the
 * snapshots, the state a fresh processor starts in, and lookup, setting and default reading by
 * index or ID, including bad input.
 */
#include <gtest/gtest.h>

#include "TestParamProcessor.h"

namespace
{
// Returns a copy of the list with one entry renamed so that no parameter matches it, which lets a
// lookup at that index fail by ID while the processor's own list stays as it was.
juce::StringArray idsWithUnknownAt (const juce::StringArray& ids, int index)
{
    auto copy = ids;
    copy.set (index, "no_such_parameter");
    return copy;
}
} // namespace

// Row 1 fills slots 0..111 as seven fields of 16 steps each, so slot 16 is field 2, step 1. Row 2
// takes 112..143 and row 3 takes 144..175, two fields each.
TEST (VkParamBase, StepParamIdsNameTheSlotsInLaneMajorOrder)
{
    TestParamProcessor p;

    ASSERT_EQ (p.stepParamIds.size(), 176);

    const std::pair<int, const char*> expected[] = {
        { 0, "brindle_row1_step1note" },   { 15, "brindle_row1_step16note" }, { 16, "brindle_row1_step1oct" },
        { 111, "brindle_row1_step16mute" }, { 112, "brindle_row2_step1val" },  { 128, "brindle_row2_step1onoff" },
        { 144, "brindle_row3_step1val" },   { 175, "brindle_row3_step16onoff" }
    };

    for (const auto& [slot, id] : expected)
        EXPECT_EQ (p.stepParamIds[slot], id) << "slot " << slot;

    // Every slot names the parameter at the index the layout gives it, and no
    // step number is zero-padded.
    for (int slot = 0; slot < 176; ++slot)
    {
        // Slot order is not parameter-index order, so this checks each name against the index that
        // stepParamIndexOfSlot gives, not against the slot number.
        EXPECT_EQ (p.stepParamIds[slot], p.paramIds[VkParamBase::stepParamIndexOfSlot (slot)]) << "slot " << slot;
        EXPECT_FALSE (p.stepParamIds[slot].contains ("step0")) << p.stepParamIds[slot];
    }
}

TEST (VkParamBase, ConstructionReportsEachDefaultOnceInIndexOrderWithSnapshotsOff)
{
    // Staged before the parameters exist: construction must record the step
    // defaults into the current snapshot and must not switch away from it,
    // although "brindle_snapshot" reports its default 0.
    TestParamProcessor p ([] (TestParamProcessor& q)
    {
        // Every snapshot is filled with a marker value, so the checks below can tell which
        // snapshot construction overwrote.
        q.currentSnapshot = 5;
        for (int k = 0; k < 8; ++k)
            for (int slot = 0; slot < 176; ++slot)
                q.setSnapshotValue (k, slot, 0.123f);
    });

    ASSERT_EQ (p.calls.size(), 265u);   // a recall during construction would add calls

    for (int i = 0; i < 265; ++i)
    {
        // One report per parameter, in the order of the definition table, each carrying that
        // parameter's default.
        EXPECT_EQ (p.calls[(size_t) i].id, p.paramTable->ids[i]);
        EXPECT_FLOAT_EQ (p.calls[(size_t) i].value, p.paramTable->defaults[i]);
        EXPECT_FALSE (p.calls[(size_t) i].snapshotsWereEnabled);
    }

    EXPECT_EQ (p.currentSnapshot.load(), 5);
    // Snapshots are off during every report, yet they are enabled once construction has finished.
    EXPECT_TRUE (p.snapshotsEnabled.load());

    for (int slot = 0; slot < 176; ++slot)
    {
        EXPECT_FLOAT_EQ (p.getSnapshotValue (5, slot), p.normalised (VkParamBase::stepParamIndexOfSlot (slot)));
        // Snapshot 0 keeps the staged marker, so only the current snapshot received the defaults.
        EXPECT_FLOAT_EQ (p.getSnapshotValue (0, slot), 0.123f);
    }
}

TEST (VkParamBase, StartsWithEightEqualDefaultSnapshotsAndNoUndoHistory)
{
    TestParamProcessor p;

    const std::pair<int, float> expected[] = { { 0, 0.0f },   { 16, 0.5f },  { 32, 0.79f }, { 48, 0.5f },
                                               { 79, 1.0f },  { 80, 0.0f },  { 127, 0.0f }, { 128, 1.0f },
                                               { 159, 0.0f }, { 175, 1.0f } };

    for (int k = 0; k < 8; ++k)
    {
        for (const auto& [slot, value] : expected)
            EXPECT_EQ (p.getSnapshotValue (k, slot), value) << "snapshot " << k << " slot " << slot;

        // Each of the eight snapshots equals snapshot 0 in all 176 slots.
        for (int slot = 0; slot < 176; ++slot)
            EXPECT_EQ (p.getSnapshotValue (k, slot), p.getSnapshotValue (0, slot));
    }

    EXPECT_EQ (p.currentSnapshot.load(), 0);
    // Construction leaves nothing to undo or redo.
    EXPECT_FALSE (p.undoManager->canUndo());
    EXPECT_FALSE (p.undoManager->canRedo());
}

TEST (VkParamBase, GetParamDefaultReadsTheNormalisedDefaultByIndex)
{
    TestParamProcessor p;

    // The expected values are normalised to 0..1, not values in each parameter's real range.
    const std::pair<int, float> cases[] = { { 4, 0.5f },    { 5, 0.79f },  { 123, 0.5f }, { 0, 1.0f },
                                            { 250, 1.0f },  { 116, 1.0f / 11.0f }, { 117, 1.0f }, { 264, 0.0f } };

    for (const auto& [index, expected] : cases)
        EXPECT_FLOAT_EQ (VkParamBase::getParamDefault (p.valueTreeState.get(), p.paramIds.begin(), index), expected)
            << "index " << index;
}

TEST (VkParamBase, SetParamValueSetsByIndexAndReachesTheListenerBeforeReturningWithoutTellingTheHost)
{
    TestParamProcessor p;
    HostNotificationCounter host;
    p.addListener (&host);

    struct Case { int index; float normalised; float expectedReal; };
    const Case cases[] = {
        { 123, 0.25f, 6.0f },    // transpose 0..24
        { 232, 0.5f, 4.0f },     // snapshot: whole numbers, halves go up
        { 250, 0.4f, 0.0f },     // channel lock: 0.4 rounds down
        { 115, 0.55f, 3.3f },    // continuous: no rounding
        { 118, 1.5f, 15.0f },    // beyond 1: the end of the range
        { 119, -0.5f, 0.0f },    // below 0: the start (unchanged from the default)
    };

    for (const auto& c : cases)
    {
        const auto id = p.paramIds[c.index];
        p.calls.clear();

        // The normalised value is mapped onto the parameter's range. For example, 0.25 on index
        // 123 gives the real value 6.
        VkParamBase::setParamValue (p.valueTreeState.get(), p.paramIds.begin(), c.index, c.normalised);

        EXPECT_NEAR (p.real (c.index), c.expectedReal, 1.0e-5f) << id;

        // Each case is its parameter's first set since creation, which is
        // reported even when the value stays as it was.
        ASSERT_FALSE (p.calls.empty()) << id;
        EXPECT_EQ (p.calls.front().id, id);
        EXPECT_NEAR (p.calls.front().value, c.expectedReal, 1.0e-5f) << id;
        // The listener runs on the calling thread before setParamValue returns.
        EXPECT_EQ (p.calls.front().thread, std::this_thread::get_id());

        // After that, only changes are reported.
        p.calls.clear();
        VkParamBase::setParamValue (p.valueTreeState.get(), p.paramIds.begin(), c.index, c.normalised);
        // Setting the same value again is not reported.
        EXPECT_TRUE (p.calls.empty()) << id;
    }

    // The host listener saw no value changes and no gestures.
    EXPECT_EQ (host.changes, 0);
    EXPECT_EQ (host.gestures, 0);
    p.removeListener (&host);
}

TEST (VkParamBase, SetParamValueWithABadIndexOrUnknownIdChangesNothing)
{
    TestParamProcessor p;
    const auto unknownAt5 = idsWithUnknownAt (p.paramIds, 5);

    // Records every normalised value so the end of the test can show that none of them moved.
    std::vector<float> before;
    for (int i = 0; i < 265; ++i)
        before.push_back (p.normalised (i));

    p.calls.clear();

    // Indices below 0 or at or past 265, including the smallest int, set nothing, and a default
    // read at them gives 0.
    for (int index : { -1, 265, 100000, std::numeric_limits<int>::min() })
    {
        VkParamBase::setParamValue (p.valueTreeState.get(), p.paramIds.begin(), index, 0.3f);
        EXPECT_EQ (VkParamBase::getParamDefault (p.valueTreeState.get(), p.paramIds.begin(), index), 0.0f);
    }

    VkParamBase::setParamValue (p.valueTreeState.get(), unknownAt5.begin(), 5, 0.3f);
    EXPECT_EQ (VkParamBase::getParamDefault (p.valueTreeState.get(), unknownAt5.begin(), 5), 0.0f);

    // A NaN value, a null state and a null ID list are each ignored without a report.
    VkParamBase::setParamValue (p.valueTreeState.get(), p.paramIds.begin(), 5, std::numeric_limits<float>::quiet_NaN());
    VkParamBase::setParamValue (nullptr, p.paramIds.begin(), 5, 0.3f);
    VkParamBase::setParamValue (p.valueTreeState.get(), nullptr, 5, 0.3f);

    EXPECT_TRUE (p.calls.empty());

    for (int i = 0; i < 265; ++i)
        EXPECT_EQ (p.normalised (i), before[(size_t) i]) << "index " << i;
}

TEST (VkParamBase, FindsAParameterByIdWhenTheIndexDoesNotHoldIt)
{
    TestParamProcessor p;

    // An ID list whose entry 7 names the parameter at index 123: the search by
    // ID still finds it, as a lookup that only trusted the index would not.
    auto shifted = p.paramIds;
    shifted.set (7, "brindle_row1_tp");

    VkParamBase::setParamValue (p.valueTreeState.get(), shifted.begin(), 7, 0.25f);

    // The set reached index 123: 0.25 of its range is 6.
    EXPECT_FLOAT_EQ (p.real (123), 6.0f);
    // The default read through the same list also resolves to index 123, whose default is 0.5.
    EXPECT_FLOAT_EQ (VkParamBase::getParamDefault (p.valueTreeState.get(), shifted.begin(), 7), 0.5f);
}

TEST (VkParamBase, GetParamIndexMapsEveryIdAndRejectsOthers)
{
    TestParamProcessor p;

    // Every ID maps back to its own index.
    for (int i = 0; i < 265; ++i)
        EXPECT_EQ (p.getParamIndex (p.paramIds[i]), i);

    // Matching is exact, so an empty string, a zero-padded step number, different case and a
    // trailing space each give -1.
    for (const char* id : { "", "brindle_row1_step01note", "BRINDLE_SNAPSHOT", "brindle_snapshot " })
        EXPECT_EQ (p.getParamIndex (id), -1) << id;
}
