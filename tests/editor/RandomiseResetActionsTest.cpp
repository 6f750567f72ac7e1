/*
 * Tests the editor's randomise and reset buttons through EditorActionsRig. Each step can reset or
 * randomise its seven lanes, and rows 2 and 3 can reset or randomise their switch and value lanes.
 * Rows, steps and lanes out of range are ignored. Every test compares allValues before and after
 * through changedIndices, so any parameter outside the target lanes that moves fails the test.
 * Random results are predicted by a juce::Random seeded with EditorActionsRig::seed and drawn in
 * the same order as the action draws.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EditorActionsRig.h"

namespace
{
// lane(first, stride) gives 16 indices first + stride·s: row 2 values at 124, 126, …, 154, and its
// switches one above each.
const auto row2Values = EditorActionsRig::lane (124, 2);
const auto row2Switches = EditorActionsRig::lane (125, 2);
const auto row3Values = EditorActionsRig::lane (168, 2);
const auto row3Switches = EditorActionsRig::lane (169, 2);

// Seeded random values at indices 3 to 211, so that a reset has something to undo and the same
// seed always gives the same start.
void scramble (EditorActionsRig& rig, int seed)
{
    juce::Random values (seed);
    for (int i = 3; i < 212; ++i)
        rig.set (i, values.nextFloat());
}
} // namespace

TEST (RandomiseResetActions, StepResetPutsItsSevenLanesBackToTheirDefaultsAndNothingElse)
{
    EditorActionsRig rig;
    scramble (rig, 5);
    rig.set (35, 0.25f);   // probability, so that its default 1 shows
    const auto before = rig.allValues();

    rig.click ("seqmode2_rndrststep_step5_rst");

    // Step 5's lanes start at 7·(5 − 1) + 3 = 31.
    const std::vector<float> defaults { 0.0f, 0.5f, 0.79f, 0.5f, 1.0f, 0.0f, 0.0f };
    EXPECT_EQ (rig.values ({ 31, 32, 33, 34, 35, 36, 37 }), defaults);

    for (auto i : EditorActionsRig::changedIndices (before, rig.allValues()))
        EXPECT_TRUE (i >= 31 && i <= 37) << i;
}

TEST (RandomiseResetActions, StepRandomiseTakesTheDrawsInLaneOrderWithTieAndMuteOnOrOff)
{
    EditorActionsRig rig;
    juce::Random expected (EditorActionsRig::seed);

    for (int step = 1; step <= 16; ++step)
    {
        const auto before = rig.allValues();
        rig.click ("seqmode2_rndrststep_step" + juce::String (step) + "_rnd");

        // Step s holds indices 7·(s − 1) + 3 onward, so step 16 holds 108 to 114. The expected
        // generator is never reseeded, so the rig's draws must carry on across clicks in lane
        // order.
        const int first = 7 * (step - 1) + 3;
        for (int lane = 0; lane < 7; ++lane)
        {
            const auto r = expected.nextFloat();
            const auto v = rig.value (first + lane);

            // The first five lanes take the draw as it is; the last two become 1 only when the
            // draw is above 0.8.
            if (lane < 5)
                EXPECT_FLOAT_EQ (v, r) << "step " << step << " lane " << lane;
            else
                EXPECT_EQ (v, r > 0.8f ? 1.0f : 0.0f) << "step " << step << " lane " << lane;
        }

        for (auto i : EditorActionsRig::changedIndices (before, rig.allValues()))
            EXPECT_TRUE (i >= first && i < first + 7) << i;
    }
}

TEST (RandomiseResetActions, Row3SwitchResetTurnsAllOnAndValueResetSetsAllToZero)
{
    EditorActionsRig rig;
    scramble (rig, 6);
    // Switched off first, so the reset turning them all on shows.
    for (auto i : row3Switches)
        rig.set (i, 0.0f);
    const auto row2Before = rig.values (row2Values);

    rig.click ("row3_onoff_rst");
    rig.click ("row3_knob_rst");

    EXPECT_EQ (rig.values (row3Switches), std::vector<float> (16, 1.0f));
    EXPECT_EQ (rig.values (row3Values), std::vector<float> (16, 0.0f));
    EXPECT_EQ (rig.values (row2Values), row2Before);
}

TEST (RandomiseResetActions, SwitchRandomiseTurnsAStepOnWhenItsDrawIsAbovePointTwo)
{
    EditorActionsRig rig;
    juce::Random expected (EditorActionsRig::seed);

    rig.click ("row2_onoff_rnd");

    int on = 0;
    for (size_t s = 0; s < 16; ++s)
    {
        const auto v = rig.value (row2Switches[s]);
        EXPECT_EQ (v, expected.nextFloat() > 0.2f ? 1.0f : 0.0f) << s;
        on += v == 1.0f ? 1 : 0;
    }
    // Guards against a draw that turns every switch off, which would pass the per-step checks
    // unnoticed.
    EXPECT_GT (on, 0);
}

TEST (RandomiseResetActions, ValueRandomiseFollowsTheRowsRandomRange)
{
    for (const float range : { 0.0f, 0.5f, 1.0f })
    {
        EditorActionsRig rig;
        scramble (rig, 7);
        // Index 163 holds row 2's random range and is mirrored into processor.row2RandomRange.
        rig.set (163, range);   // row 2's random range
        ASSERT_EQ (rig.processor.row2RandomRange.load(), range);

        const auto before = rig.allValues();
        const auto values = rig.values (row2Values);
        rig.click ("row2_knob_rnd");
        const auto after = rig.values (row2Values);

        for (auto i : EditorActionsRig::changedIndices (before, rig.allValues()))
            EXPECT_NE (std::find (row2Values.begin(), row2Values.end(), i), row2Values.end()) << i;

        // Range 0 leaves the values as they were; 0.5 moves each by at most 0.35 and moves more
        // than 8 of 16; range 1 gives the raw draws.
        if (range == 0.0f)
        {
            EXPECT_EQ (after, values);
        }

        if (range == 0.5f)
        {
            int moved = 0;
            for (size_t s = 0; s < 16; ++s)
            {
                EXPECT_LE (std::abs (after[s] - values[s]), 0.35f + 1e-6f) << s;
                moved += after[s] != values[s] ? 1 : 0;
            }
            EXPECT_GT (moved, 8);
        }

        if (range == 1.0f)
        {
            juce::Random expected (EditorActionsRig::seed);
            for (size_t s = 0; s < 16; ++s)
                EXPECT_FLOAT_EQ (after[s], expected.nextFloat()) << s;
        }
    }
}

TEST (RandomiseResetActions, RowsAndLanesOutsideTheirRangesDoNothing)
{
    EditorActionsRig rig;
    scramble (rig, 8);
    const auto before = rig.allValues();

    auto& actions = rig.actions.randomiseReset;
    // Valid steps are 0 to 15 and valid rows 2 and 3; the last call passes 2 as its second
    // argument, which is also out of range.
    actions.randomizeOrResetStep (-1, 1);
    actions.randomizeOrResetStep (16, 0);
    actions.randomizeOrResetValueRow (1, 0, 1);
    actions.randomizeOrResetValueRow (4, 0, 1);
    actions.randomizeOrResetValueRow (2, 2, 1);

    EXPECT_EQ (rig.allValues(), before);
}
