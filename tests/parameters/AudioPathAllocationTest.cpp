#include <gtest/gtest.h>

#include "support/AllocationCounter.h"
#include "TestParamProcessor.h"

// Host automation runs the listener on the audio thread: switching with its
// recall of 176 values, recording, and row-1 lane runs must not allocate.
TEST (SnapshotAudioPath, SwitchRecallRecordingAndLaneRunsAllocateNothing)
{
    TestParamProcessor p;
    p.recordCalls = false;

    for (int slot = 0; slot < 176; ++slot)
        p.setSnapshotValue (6, slot, (float) (slot % 10) / 10.0f);

    // Every parameter has had its first set, as in a running plug-in.
    for (int i = 0; i < 265; ++i)
        p.set (i, p.normalised (i));

    const auto before = AllocationCounter::count();
    const juce::String row3Step4 ("brindle_row3_step4val");   // the host's ID strings exist already

    std::thread audio ([&]
    {
        AllocationCounter::Scope counting;

        p.set (232, 6.0f / 7.0f);                    // switch and recall
        p.set (232, 1.0f / 7.0f);
        p.set (3 + 7 * 3 + 2, 0.33f);                // record a step
        p.set (124 + 5, 0.0f);
        p.set (251 + 2 * 1, 1.0f);                   // randomise octaves
        p.set (252 + 2 * 5, 1.0f);                   // reset ties
        p.snapshotParameterChanged (row3Step4, 0.5f);
    });
    audio.join();

    EXPECT_EQ (AllocationCounter::count() - before, 0);
    EXPECT_EQ (p.currentSnapshot.load(), 1);
    EXPECT_FLOAT_EQ (p.getSnapshotValue (1, 2 * 16 + 3), 0.33f);
}
