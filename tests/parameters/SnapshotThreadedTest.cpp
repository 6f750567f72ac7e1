#include <gtest/gtest.h>

#include "TestParamProcessor.h"

// Host automation on the audio thread and the editor on the message thread
// reach the listener at the same time: recording, switching, recall and lane
// runs must neither corrupt the snapshots nor leave a trigger stuck at 1.
TEST (SnapshotsThreaded, RecordingSwitchingAndLaneRunsOnTwoThreads)
{
    TestParamProcessor p;
    p.recordCalls = false;

    auto stepIndex = [] (int step, int lane) { return 3 + 7 * (step - 1) + lane; };

    std::thread audio ([&]
    {
        for (int i = 0; i < 3000; ++i)
        {
            p.set (stepIndex (i % 16 + 1, i % 7), (float) (i % 101) / 100.0f);
            p.set (124 + i % 64, (float) (i % 13) / 12.0f);

            if (i % 40 == 0)
                p.set (251 + 2 * (i / 40 % 7), 1.0f);     // randomise triggers

            if (i % 150 == 0)
                p.set (232, (float) (i / 150 % 8) / 7.0f);
        }
    });

    for (int i = 0; i < 400; ++i)
    {
        p.set (232, (float) (i % 8) / 7.0f);

        if (i % 5 == 0)
            p.set (252 + 2 * (i / 5 % 7), 1.0f);          // reset triggers
    }

    audio.join();

    EXPECT_FALSE (p.randomizeBusy.load());

    for (int index = 251; index < 265; ++index)
        EXPECT_EQ (p.real (index), 0.0f) << p.paramIds[index];

    for (int k = 0; k < 8; ++k)
        for (int slot = 0; slot < 176; ++slot)
        {
            const auto v = p.getSnapshotValue (k, slot);
            EXPECT_TRUE (v >= 0.0f && v <= 1.0f) << "snapshot " << k << " slot " << slot << ": " << v;
        }

    // Quiet again: a switch recalls exactly what the snapshot holds.
    p.set (232, 2.0f / 7.0f);
    p.set (232, 5.0f / 7.0f);
    for (int slot = 0; slot < 176; ++slot)
        EXPECT_EQ (p.normalised (VkParamBase::stepParamIndexOfSlot (slot)), p.getSnapshotValue (5, slot));
}
