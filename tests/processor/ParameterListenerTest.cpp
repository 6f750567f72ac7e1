/*
 * Drives the processor's parameter listener through a test rig and calls its timer callback by
 * hand with each timer id. This lets the work split between the listener and the message-thread
 * timers be checked step by step. Cases cover values kept in the processor and values the engine
 * takes at the next beginBlock. Others cover the transposer and learned-controller queues drained
 * by their timers, NaN from a host, and undo grouping timed by a stepped clock. A last test runs
 * automation on another thread while the timer is ticked.
 */
#include <atomic>
#include <functional>
#include <limits>
#include <thread>

#include "ProcessorRig.h"

namespace
{
class ParameterListener : public ::testing::Test
{
protected:
    // Runs one timer's work at once, instead of waiting for it to fire.
    void tick (int timerId) { p.timerCallback (timerId); }

    ProcessorRig rig;
    VkbrindleAudioProcessor& p = rig.p();
};

constexpr int transposeIndex = ParamDefinitionTable::transposeIndex;
} // namespace

TEST_F (ParameterListener, RandomRangesAndChannelLockStayInTheProcessor)
{
    rig.setById ("brindle_row2_rndrange", 0.25f);
    rig.setById ("brindle_row3_rndrange", 0.75f);
    rig.setById ("brindle_midichlock", 0.0f);

    EXPECT_EQ (p.row2RandomRange.load(), 0.25f);
    EXPECT_EQ (p.row3RandomRange.load(), 0.75f);
    EXPECT_FALSE (p.midiChannelLock.load());
    // Any of these changes also leaves an undo change waiting to be grouped.
    EXPECT_TRUE (p.undoChangeStamp.isPending());
}

TEST_F (ParameterListener, KnobRangeRootAndScaleReachTheEngineAndTheMirrors)
{
    struct Case { float knobRange; int octaves; float engineSemitones; };
    // The cases fit the knob value's integer part plus one as octaves, at twelve semitones each:
    // 2.9 gives 3 octaves and 36 semitones, and 0 gives 1 and 12.
    for (const auto& c : { Case { 2.9f, 3, 36.0f }, Case { 0.0f, 1, 12.0f }, Case { 4.0f, 5, 60.0f } })
    {
        p.parameterChanged ("brindle_row1_knobrange", c.knobRange);
        EXPECT_EQ (p.knobRangeOctaves.load(), c.octaves) << c.knobRange;
        EXPECT_EQ (p.engine->seqUnit.row1Settings.knobRange.load(), c.engineSemitones) << c.knobRange;
    }

    p.parameterChanged ("brindle_row1_root", 2.5f);

    // The Values move on the message thread's tick, not inside the listener.
    EXPECT_EQ ((int) p.row1RootValue.getValue(), 0);
    tick (VkbrindleAudioProcessor::transposerAndDisplayTimerId);
    // The root 2.5 shows as 3, while the scale test below shows 2.6 as 2.
    EXPECT_EQ ((int) p.row1RootValue.getValue(), 3);

    // The engine takes the root only when a block begins.
    p.engine->beginBlock();
    EXPECT_EQ (p.engine->seqUnit.row1Settings.root.load(), 3);
}

// The scale parameter moves continuously under host automation; the display
// must name the scale that plays, which the engine takes by truncation.
TEST_F (ParameterListener, TheScaleShownIsTheScalePlayed)
{
    struct Case { float hostValue; int scale; };

    // 2.6 and 2.4 both play and show scale 2; 21.99 stays at 21 until the value reaches 22.
    for (const auto& c : { Case { 2.6f, 2 }, Case { 2.4f, 2 }, Case { 5.5f, 5 }, Case { 21.99f, 21 }, Case { 22.0f, 22 } })
    {
        p.parameterChanged ("brindle_row1_scale", c.hostValue);
        tick (VkbrindleAudioProcessor::transposerAndDisplayTimerId);
        p.engine->beginBlock();

        EXPECT_EQ (p.engine->seqUnit.scale.scaleIndex, c.scale) << c.hostValue;
        EXPECT_EQ ((int) p.row1ScaleValue.getValue(), c.scale) << c.hostValue;
    }
}

TEST_F (ParameterListener, LaneTriggerRunsOnceAndFallsBack)
{
    const auto gate3 = ParamDefinitionTable::row1StepIndex (3, 3);
    rig.set (gate3, 0.9f);
    ASSERT_FLOAT_EQ (rig.normalised (gate3), 0.9f);

    const auto tieLaneBefore = p.engine->seqUnit.row1Lane (VkTarnic_SeqUnit::tieLane, 0);
    // A random-lane trigger sent with 0 changes nothing in the tie lane.
    p.parameterChanged ("rnd_seq1_tie", 0.0f);
    EXPECT_EQ (p.engine->seqUnit.row1Lane (VkTarnic_SeqUnit::tieLane, 0), tieLaneBefore);

    // Resetting the gate lane puts all 16 steps at 0.5, including step 3 that was set to 0.9
    // above, and the reset parameter falls back to 0 afterwards.
    rig.setById ("rst_seq1_gate", 1.0f);
    for (int step = 1; step <= 16; ++step)
        EXPECT_FLOAT_EQ (p.engine->seqUnit.row1Lane (VkTarnic_SeqUnit::gateLane, step - 1), 0.5f) << step;
    EXPECT_EQ (rig.normalised (ParamDefinitionTable::laneResetIndex (3)), 0.0f);
}

TEST_F (ParameterListener, StepChangesRecordIntoTheCurrentSnapshot)
{
    rig.set (ParamDefinitionTable::row1StepIndex (1, 2), 0.3f);   // step-1 velocity, slot 32
    EXPECT_FLOAT_EQ (p.getSnapshotValue (0, 32), 0.3f);
}

TEST_F (ParameterListener, TransposerTimerAppliesTheWaitingIndex)
{
    struct Case { int index; float normalised; float real; };
    // Indexes are clamped to 0 through 24 and shown as index over 24. So 30 sets 1.0 and real 24,
    // -3 sets 0, and 7 sets 7/24 with real value 7.
    const Case cases[] = { { 0, 0.0f, 0.0f }, { 12, 0.5f, 12.0f }, { 24, 1.0f, 24.0f }, { 30, 1.0f, 24.0f }, { -3, 0.0f, 0.0f }, { 7, 7.0f / 24.0f, 7.0f } };

    for (const auto& c : cases)
    {
        p.pendingTransposeIndex = c.index;
        p.transposePending = true;
        tick (VkbrindleAudioProcessor::transposerAndDisplayTimerId);

        // The tick clears the flag once it has applied the index.
        EXPECT_FALSE (p.transposePending.load());
        EXPECT_FLOAT_EQ (rig.normalised (transposeIndex), c.normalised) << c.index;
        EXPECT_NEAR (rig.real ("brindle_row1_tp"), c.real, 1.0e-4) << c.index;
    }

    // Nothing waiting: nothing set.
    rig.set (transposeIndex, 0.5f);
    // The flag is still clear from the last tick, so an index without it is ignored and 0.5 stays.
    p.pendingTransposeIndex = 0;
    tick (VkbrindleAudioProcessor::transposerAndDisplayTimerId);
    EXPECT_EQ (rig.normalised (transposeIndex), 0.5f);
}

TEST_F (ParameterListener, ControllerTimerAppliesBoundControllersInOrder)
{
    // ccTable maps a controller number to a parameter id; 8 names an id with no parameter.
    p.ccTable.set (7, "brindle_row1_tp");
    p.ccTable.set (8, "no_such_parameter");

    struct Case { int value; float normalised; };
    // Controller values map as value over 127, so 64 gives about 0.503937.
    for (const auto& c : { Case { 127, 1.0f }, Case { 0, 0.0f }, Case { 64, 0.503937f } })
    {
        ASSERT_TRUE (p.incomingCcs.push (7, c.value));
        tick (VkbrindleAudioProcessor::learnedControllerTimerId);
        EXPECT_NEAR (rig.normalised (transposeIndex), c.normalised, 1.0e-6) << c.value;
    }

    // Unbound, unknown and out-of-range numbers are dropped; the rest keep their order.
    const int queued[][2] = { { 7, 127 }, { 9, 3 }, { 8, 10 }, { 200, 1 }, { -1, 1 }, { 7, 26 } };
    for (const auto& q : queued)
        ASSERT_TRUE (p.incomingCcs.push (q[0], q[1]));

    // One tick drains the whole queue. Only the two pairs for 7 apply, and 26 lands last.
    tick (VkbrindleAudioProcessor::learnedControllerTimerId);
    EXPECT_FLOAT_EQ (rig.normalised (transposeIndex), 26.0f / 127.0f);
    EXPECT_EQ (p.incomingCcs.getNumReady(), 0);
}

TEST_F (ParameterListener, LearnCompletesInTheControllerTimerBeforeQueuedValuesApply)
{
    p.startLearn ("brindle_row1_tp");

    // The block takes the first controller for the learn and queues the second.
    rig.block (64, { { 0, 0xb3, 21, 5 }, { 10, 0xb3, 21, 127 } });
    // The first controller change, value 5, went to the learn. Only the value-127 message waits in
    // the queue, and nothing is bound before the tick.
    EXPECT_EQ (p.incomingCcs.getNumReady(), 1);
    EXPECT_TRUE (p.ccTable[21].isEmpty());

    // The tick binds first and then applies the queued 127, so the new binding already moves the
    // parameter to 1.0. The binding is also written to the controller-table file.
    tick (VkbrindleAudioProcessor::learnedControllerTimerId);
    EXPECT_EQ (p.ccTable[21], "brindle_row1_tp");
    EXPECT_FLOAT_EQ (rig.normalised (transposeIndex), 1.0f);
    EXPECT_TRUE (VkUserFiles::getMidiTableFile().loadFileAsString().contains ("brindle_row1_tp=\"21\""));

    // From now on the controller moves the parameter through the queue.
    rig.block (64, { { 3, 0xb0, 21, 0 } });
    // This message has status 0xb0 rather than 0xb3, which is a different MIDI channel, and it
    // still moves the bound parameter.
    tick (VkbrindleAudioProcessor::learnedControllerTimerId);
    EXPECT_EQ (rig.normalised (transposeIndex), 0.0f);

    p.engine->beginBlock();
    // Normalised 0 on the transposer is real value 0, which reaches the engine as an offset of
    // -12.
    EXPECT_EQ (p.engine->seqUnit.row1Settings.transposeOffset.load(), -12);
}

TEST_F (ParameterListener, NaNFromTheHostLeavesEverythingDerivedAsItWas)
{
    // The VST wrapper hands a host's value to setValueNotifyingHost as it is, and
    // the parameter passes NaN on to its listener in its own units.
    struct Case
    {
        const char* id;
        float valid;
        std::function<float()> derived;
    };

    auto& e = *p.engine;
    const Case cases[] = {
        { "brindle_row2_step1val", 0.5f,  [&] { return e.seqUnit.row2Values[0].load(); } },
        { "brindle_row1_step1note", 0.25f, [&] { return e.seqUnit.row1Lane (VkTarnic_SeqUnit::noteLane, 0); } },
        { "brindle_row2_outputmin", 0.25f, [&] { return e.seqUnit.row2OutputRange.outputMin.load(); } },
        { "brindle_lfo1_depth", 0.75f,    [&] { return e.getLfoSettings (0).depth; } },
        { "brindle_lfo1_rate", 0.4f,      [&] { return e.getLfoSettings (0).rateKnob; } },
        { "brindle_swing_amount", 0.5f,   [&] { return e.rowClocks[0].getSwingAmount(); } },
        { "brindle_row3_rndrange", 0.5f,  [&] { return p.row3RandomRange.load(); } },
        { "brindle_snapshot", 3.0f / 7.0f, [&] { return (float) p.currentSnapshot.load(); } },
    };

    for (const auto& c : cases)
    {
        // Each case sets a valid value and lets the engine take it at beginBlock. It then records
        // the derived value and slot 7 * 16 of the current snapshot, and after NaN and another
        // block both must read the same.
        auto* parameter = p.getParameters()[p.getParamIndex (c.id)];
        parameter->setValueNotifyingHost (c.valid);
        e.beginBlock();
        const auto before = c.derived();
        const auto recorded = p.getSnapshotValue (p.currentSnapshot, 7 * 16);

        parameter->setValueNotifyingHost (std::numeric_limits<float>::quiet_NaN());
        e.beginBlock();

        EXPECT_EQ (c.derived(), before) << c.id;
        EXPECT_EQ (p.getSnapshotValue (p.currentSnapshot, 7 * 16), recorded) << c.id;
    }
}

//==============================================================================
// Undo grouping follows the change stamp's clock, which these tests step
// exactly, so a loaded machine cannot stretch a burst past 50 ms.
namespace
{
// A clock the tests move by hand; the processor reads it through undoClockMs instead of real time.
std::atomic<std::int64_t> testClockMs { 1000 };
std::int64_t testClock() noexcept { return testClockMs.load(); }
void advanceClock (std::int64_t ms) { testClockMs += ms; }
} // namespace

TEST_F (ParameterListener, EditsFiftyMillisecondsApartAreSeparateUndoSteps)
{
    p.undoClockMs = &testClock;
    const auto velocity1 = ParamDefinitionTable::row1StepIndex (1, 2);
    const auto gate1 = ParamDefinitionTable::row1StepIndex (1, 3);

    rig.set (velocity1, 0.2f);
    advanceClock (49);
    tick (VkbrindleAudioProcessor::undoTimerId);      // too early: the burst may go on
    EXPECT_TRUE (p.undoChangeStamp.isPending());

    // At 50 ms since the edit, the burst is closed as one undo step.
    advanceClock (1);
    tick (VkbrindleAudioProcessor::undoTimerId);
    EXPECT_FALSE (p.undoChangeStamp.isPending());

    rig.set (gate1, 0.9f);
    advanceClock (60);
    tick (VkbrindleAudioProcessor::undoTimerId);

    // The newer step undoes only the gate, back to 0.5, leaving velocity at 0.2.
    ASSERT_TRUE (p.undoManager->undo());
    EXPECT_FLOAT_EQ (rig.normalised (gate1), 0.5f);
    EXPECT_FLOAT_EQ (rig.normalised (velocity1), 0.2f);

    ASSERT_TRUE (p.undoManager->undo());
    // The older step returns velocity to 0.79, its value in a fresh rig.
    EXPECT_FLOAT_EQ (rig.normalised (velocity1), 0.79f);
}

TEST_F (ParameterListener, EditsInOneBurstUndoTogether)
{
    p.undoClockMs = &testClock;
    const auto velocity1 = ParamDefinitionTable::row1StepIndex (1, 2);
    const auto gate1 = ParamDefinitionTable::row1StepIndex (1, 3);

    rig.set (velocity1, 0.2f);
    advanceClock (30);
    tick (VkbrindleAudioProcessor::undoTimerId);
    rig.set (gate1, 0.9f);
    advanceClock (30);   // 60 ms after the first edit, 30 after the last
    tick (VkbrindleAudioProcessor::undoTimerId);
    // Still waiting, because the 50 ms are counted from the latest edit rather than the first.
    EXPECT_TRUE (p.undoChangeStamp.isPending());
    advanceClock (20);
    tick (VkbrindleAudioProcessor::undoTimerId);

    ASSERT_TRUE (p.undoManager->undo());
    EXPECT_FLOAT_EQ (rig.normalised (gate1), 0.5f);
    EXPECT_FLOAT_EQ (rig.normalised (velocity1), 0.79f);
    // Both edits came back in the one step, leaving nothing more to undo.
    EXPECT_FALSE (p.undoManager->canUndo());
}

//==============================================================================
TEST (ParameterListenerThreaded, AutomationOnAnotherThreadReachesTheValuesOnlyThroughTheTimer)
{
    ProcessorRig rig;
    auto& p = rig.p();
    std::atomic<bool> done { false };

    // The automation thread only sets parameters; the Values follow only when the main thread
    // ticks the display timer.
    std::thread automation ([&]
    {
        for (int i = 0; i <= 1200; ++i)
        {
            rig.setById ("brindle_row1_root", (float) (i % 13) / 12.0f);
            rig.setById ("brindle_row1_knobrange", (float) (i % 5) / 4.0f);
            rig.setById ("brindle_row2_rndrange", (float) (i % 10) / 10.0f);
        }
        done = true;
    });

    while (! done)
        p.timerCallback (VkbrindleAudioProcessor::transposerAndDisplayTimerId);

    automation.join();
    // One last tick after the thread ends applies its final values.
    p.timerCallback (VkbrindleAudioProcessor::transposerAndDisplayTimerId);

    // The last i is 1200: root 1200 % 13 is 4, knob range 0 gives 1 octave, and random range is 0.
    EXPECT_EQ ((int) p.row1RootValue.getValue(), 1200 % 13);
    EXPECT_EQ (p.knobRangeOctaves.load(), 1200 % 5 + 1);
    EXPECT_FLOAT_EQ (p.row2RandomRange.load(), 0.0f);
}
