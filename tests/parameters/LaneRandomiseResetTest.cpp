/*
 * Tests the per-lane randomise and reset triggers of the test parameter processor. Step values for
 * 16 steps and 7 lanes sit at index 3 + 7 (step - 1) + lane, from 3 to 114. Each lane has a
 * randomise trigger at 251 + 2 lane, with its reset trigger right after it. Each test presses a
 * trigger with 1 and then checks the lane's 16 steps, the current snapshot's copy of them, that
 * every other parameter is unchanged, and that the trigger has fallen back to 0.
 */
#include <gtest/gtest.h>

#include "TestParamProcessor.h"

#include <cmath>
#include <set>

namespace
{
// Step 8 of lane 0 is 3 + 49 = 52; step 16 of lane 6 is 3 + 105 + 6 = 114.
int stepIndex (int step, int lane) { return 3 + 7 * (step - 1) + lane; }
// Lane 0's triggers are 251 and 252, lane 1's are 253 and 254, and lane 6's are 263 and 264.
int randomiseTrigger (int lane) { return 251 + 2 * lane; }
int resetTrigger (int lane) { return 252 + 2 * lane; }

std::vector<float> allNormalised (const TestParamProcessor& p)
{
    std::vector<float> values;
    for (int i = 0; i < 265; ++i)
        values.push_back (p.normalised (i));
    return values;
}

bool isStepOfLane (int index, int lane)
{
    // The steps of one lane share the same (index - 3) mod 7, and indexes outside 3..114 belong to
    // no lane.
    return index >= 3 && index <= 114 && (index - 3) % 7 == lane;
}
} // namespace

TEST (LaneRandomiseReset, ResetReturnsOnlyItsLaneToTheLaneDefaultAndReleasesTheTrigger)
{
    const float laneDefaults[] = { 0.0f, 0.5f, 0.79f, 0.5f, 1.0f, 0.0f, 0.0f };

    for (int lane = 0; lane < 7; ++lane)
    {
        TestParamProcessor p;

        for (int step = 1; step <= 16; ++step)
            for (int l = 0; l < 7; ++l)
                p.set (stepIndex (step, l), 0.3f);
        p.set (124, 0.7f);   // a row-2 step

        const auto before = allNormalised (p);
        p.set (resetTrigger (lane), 1.0f);

        for (int i = 0; i < 265; ++i)
        {
            if (isStepOfLane (i, lane))
            {
                EXPECT_FLOAT_EQ (p.normalised (i), laneDefaults[lane]) << p.paramIds[i];
                // The snapshot stores a lane's steps together at slot lane x 16 + step - 1, and (i
                // - 3) / 7 recovers step - 1.
                EXPECT_FLOAT_EQ (p.getSnapshotValue (0, lane * 16 + (i - 3) / 7), laneDefaults[lane]);
            }
            else
            {
                EXPECT_EQ (p.normalised (i), before[(size_t) i]) << p.paramIds[i];
            }
        }

        EXPECT_EQ (p.real (resetTrigger (lane)), 0.0f) << "lane " << lane;
        EXPECT_FALSE (p.randomizeBusy.load());
    }
}

TEST (LaneRandomiseReset, OctaveResetWritesRealOctaveTwo)
{
    TestParamProcessor p;
    for (int step = 1; step <= 16; ++step)
        p.set (stepIndex (step, 1), 1.0f);

    p.setById ("rst_seq1_oct", 1.0f);

    for (int step = 1; step <= 16; ++step)
        EXPECT_FLOAT_EQ (p.real (stepIndex (step, 1)), 2.0f);
    // 254 is lane 1's reset trigger, the one that rst_seq1_oct names.
    EXPECT_EQ (p.real (254), 0.0f);
}

TEST (LaneRandomiseReset, ResetOfALaneAlreadyAtItsDefaultStillReleasesTheTrigger)
{
    TestParamProcessor p;
    const auto before = allNormalised (p);

    p.setById ("rst_seq1_gate", 1.0f);

    const auto after = allNormalised (p);
    // Comparing every parameter, the trigger included, shows that the reset changed nothing and
    // left its trigger at 0.
    EXPECT_EQ (after, before);
}

TEST (LaneRandomiseReset, RandomiseGivesTieAndMuteZeroOrOneAboutOneStepInFive)
{
    for (int lane : { 5, 6 })
    {
        TestParamProcessor p;
        int ones = 0, draws = 0;

        for (int run = 0; run < 60; ++run)
        {
            p.set (randomiseTrigger (lane), 1.0f);
            ASSERT_EQ (p.real (randomiseTrigger (lane)), 0.0f);

            for (int step = 1; step <= 16; ++step)
            {
                const auto v = p.normalised (stepIndex (step, lane));
                ASSERT_TRUE (v == 0.0f || v == 1.0f) << v;
                ones += v == 1.0f ? 1 : 0;
                ++draws;
            }
        }

        // 960 draws with p = 0.2: mean 192, standard deviation about 12.4.
        EXPECT_GT (ones, 192 - 62) << "lane " << lane;
        // The bounds lie 62 either side of the mean, five standard deviations, so a correct
        // one-in-five rate fails only by extreme chance.
        EXPECT_LT (ones, 192 + 62) << "lane " << lane;
    }
}

TEST (LaneRandomiseReset, RandomiseGivesTheOtherLanesContinuousValuesPerStep)
{
    for (int lane : { 0, 1, 2, 3, 4 })
    {
        TestParamProcessor p;
        const auto before = allNormalised (p);

        p.set (randomiseTrigger (lane), 1.0f);

        std::set<float> distinct;
        int fractional = 0;

        for (int step = 1; step <= 16; ++step)
        {
            const auto v = p.normalised (stepIndex (step, lane));
            EXPECT_GE (v, 0.0f);
            EXPECT_LE (v, 1.0f);
            distinct.insert (v);
            fractional += (v > 0.0f && v < 1.0f) ? 1 : 0;

            // The current snapshot holds the new value.
            EXPECT_FLOAT_EQ (p.getSnapshotValue (0, lane * 16 + step - 1), v);
        }

        // At least 14 of 16 rather than all of them, which leaves room for a value to repeat or to
        // land on 0 or 1 by chance.
        EXPECT_GE (distinct.size(), 14u) << "lane " << lane;
        EXPECT_GE (fractional, 14) << "lane " << lane;

        for (int i = 0; i < 265; ++i)
        {
            if (! isStepOfLane (i, lane))
            {
                EXPECT_EQ (p.normalised (i), before[(size_t) i]) << p.paramIds[i];
            }
        }

        // The other seven snapshots are untouched.
        for (int k = 1; k < 8; ++k)
            for (int step = 1; step <= 16; ++step)
                EXPECT_FLOAT_EQ (p.getSnapshotValue (k, lane * 16 + step - 1), before[(size_t) stepIndex (step, lane)]);
    }

    // The octave gets a continuous value over 0..4, not whole octaves.
    TestParamProcessor p;
    p.setById ("rnd_seq1_oct", 1.0f);
    int nonWhole = 0;
    for (int step = 1; step <= 16; ++step)
        nonWhole += std::floor (p.real (stepIndex (step, 1))) != p.real (stepIndex (step, 1)) ? 1 : 0;
    EXPECT_GE (nonWhole, 14);
}

TEST (LaneRandomiseReset, TwoRandomiseRunsGiveDifferentValues)
{
    TestParamProcessor p;

    p.setById ("rnd_seq1_velo", 1.0f);
    std::vector<float> first;
    for (int step = 1; step <= 16; ++step)
        first.push_back (p.normalised (stepIndex (step, 2)));

    p.setById ("rnd_seq1_velo", 1.0f);
    std::vector<float> second;
    for (int step = 1; step <= 16; ++step)
        second.push_back (p.normalised (stepIndex (step, 2)));

    EXPECT_NE (first, second);
}

TEST (LaneRandomiseReset, ATriggerSetToZeroOrAnyOtherParameterStartsNothing)
{
    TestParamProcessor p;
    const auto before = allNormalised (p);

    EXPECT_FALSE (p.handleLaneTrigger ("rnd_seq1_note", 0.0f));
    // A value just below 1 does not count as a press.
    EXPECT_FALSE (p.handleLaneTrigger ("rnd_seq1_note", 0.999f));
    EXPECT_FALSE (p.handleLaneTrigger ("brindle_row1_step1note", 1.0f));
    EXPECT_FALSE (p.handleLaneTrigger ("no_such_id", 1.0f));
    EXPECT_FALSE (p.handleLaneTrigger ("brindle_midichlock", 1.0f));   // index 250, just below the triggers

    p.set (randomiseTrigger (0), 0.0f);
    // These calls, with a 7, a 2 or a -1 among their arguments, must leave every parameter
    // unchanged.
    p.randomizeOrResetLane (0, 7);
    p.randomizeOrResetLane (2, 0);
    p.randomizeOrResetLane (-1, 0);

    EXPECT_EQ (allNormalised (p), before);
}

TEST (LaneRandomiseReset, ATriggerArrivingDuringARunIsDroppedButStillReleased)
{
    TestParamProcessor p;
    for (int step = 1; step <= 16; ++step)
        p.set (stepIndex (step, 2), 0.2f);
    // Lane 0's default is 0, so the reset moves step 8 away from 0.4 and fires onChange for
    // brindle_row1_step8note in the middle of the run.
    p.set (stepIndex (8, 0), 0.4f);   // so that the reset changes step 8

    // While the note lane is being reset, the velocity randomise trigger is
    // pressed (as host automation on another thread would): it must not run,
    // and must not stay stuck at 1.
    bool pressed = false;
    p.onChange = [&] (const juce::String& id, float)
    {
        if (id == "brindle_row1_step8note" && ! pressed)
        {
            pressed = true;
            p.setById ("rnd_seq1_velo", 1.0f);
        }
    };

    p.setById ("rst_seq1_note", 1.0f);

    ASSERT_TRUE (pressed);
    // 255 is the velocity randomise trigger and 252 is the note reset trigger; both must end at 0.
    EXPECT_EQ (p.real (255), 0.0f);
    EXPECT_EQ (p.real (252), 0.0f);
    for (int step = 1; step <= 16; ++step)
    {
        EXPECT_FLOAT_EQ (p.normalised (stepIndex (step, 2)), 0.2f);
        EXPECT_FLOAT_EQ (p.normalised (stepIndex (step, 0)), 0.0f);
    }

    // Released, the trigger works again.
    p.onChange = nullptr;
    p.setById ("rnd_seq1_velo", 1.0f);
    int changed = 0;
    for (int step = 1; step <= 16; ++step)
        changed += p.normalised (stepIndex (step, 2)) != 0.2f ? 1 : 0;
    // At least 15 of 16 steps, which allows one random value to land on 0.2.
    EXPECT_GE (changed, 15);
}
