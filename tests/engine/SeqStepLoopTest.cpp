#include <cmath>

#include "StepLoopRig.h"

namespace
{
constexpr int noteOn = 0x90, noteOff = 0x80, controller = 0xb0, pitchWheel = 0xe0;

// Default sequence at 44.1 kHz and 120 bpm, "1/16": a step lasts 5512.5
// samples, so row 1 steps at 0, 5512, 11025; the gate is 0.5 of a step,
// round (2756.25) = 2756 samples.
constexpr long long step2 = 5512, step3 = 11025;
constexpr long long halfGate = 2756;

LoopMessage on (long long s, int note, int velocity) { return { s, noteOn, note, velocity }; }
LoopMessage off (long long s, int note)              { return { s, noteOff, note, 0 }; }
LoopMessage cc (long long s, int number, int value)  { return { s, controller, number, value }; }
LoopMessage wheel (long long s, int value)           { return { s, pitchWheel, value & 127, (value >> 7) & 127 }; }

void aimRow (StepLoopRig& rig, int row, int main, int menuValue)
{
    const juce::String prefix = "brindle_row" + juce::String (row) + "_targetmenu_";
    rig.set (prefix + "main", (float) main);
    if (main == 1) rig.set (prefix + "seq", (float) menuValue);
    if (main == 2) rig.set (prefix + "midi", (float) menuValue);
    if (main == 3) rig.set (prefix + "cc", (float) menuValue);
}

void aimLfo (StepLoopRig& rig, int lfo, int main, int menuValue, float depthParam = 1.0f)
{
    const juce::String prefix = "brindle_lfo" + juce::String (lfo) + "_";
    rig.set (prefix + "depth", depthParam);
    rig.set (prefix + "targetmenu_main", (float) main);
    if (main == 1) rig.set (prefix + "targetmenu_seq", (float) menuValue);
    if (main == 2) rig.set (prefix + "targetmenu_midi", (float) menuValue);
    if (main == 3) rig.set (prefix + "targetmenu_cc", (float) menuValue);
}

/** Samples at which a straight row clock without swing completes its first
    `count` steps after a window start at sample 0: the clock's phase grows by
    (1 / step seconds) / rate per sample, in single precision, and a step ends
    when it passes 1. */
std::vector<long long> straightStepSamples (float noteFraction, int count, float rate = 44100.0f, float bpm = 120.0f)
{
    const float stepSeconds = 60.0f / bpm * 4.0f * noteFraction;
    const float increment = 1.0f / stepSeconds * 1.0f / rate;
    std::vector<long long> samples { 0 };
    float phase = 0.0f;

    for (long long s = 0; (int) samples.size() < count; ++s)
    {
        phase += increment;
        if (phase > 1.0f)
        {
            phase -= 1.0f;
            samples.push_back (s);
        }
    }
    return samples;
}

juce::String row1Step (int step, const char* lane) { return "brindle_row1_step" + juce::String (step) + lane; }
} // namespace

TEST (SeqStepLoop, DefaultSequencePlaysNote36AtEachStepWithHalfStepGates)
{
    StepLoopRig rig;
    const auto sent = rig.run (12000);

    // The forced first step takes the clock's step flags: no second step one sample later.
    const std::vector<LoopMessage> expected { on (0, 36, 100), off (halfGate, 36),
                                              on (step2, 36, 100), off (step2 + halfGate, 36),
                                              on (step3, 36, 100) };
    EXPECT_EQ (sent, expected);
    EXPECT_FALSE (rig.engine.startPending);
    EXPECT_EQ (rig.engine.getPublishedStep (0), 2);
}

TEST (SeqStepLoop, BlockSizeDoesNotMoveAnyMessage)
{
    StepLoopRig whole;
    const auto reference = whole.run (30000, true, 30000);

    for (int block : { 1, 7, 64, 1000, 4096 })
    {
        StepLoopRig rig;
        EXPECT_EQ (rig.run (30000, true, block), reference) << "block size " << block;
    }
}

TEST (SeqStepLoop, MessagesAtOneSampleKeepTheLoopsOrder)
{
    // Both LFOs send controllers, rows 3 and 2 send theirs, the gate of one
    // note ends and row 1 releases another, then plays, then the centre owed
    // to a target change. At 40962 Hz a "1/16" step is 5120.25 samples long,
    // so row 1's second step falls on the twentieth LFO tick after the first.
    StepLoopRig rig;
    rig.engine.setSampleRate (40962.0f);
    aimLfo (rig, 1, 3, 20);
    aimLfo (rig, 2, 3, 21);
    aimRow (rig, 2, 3, 30);
    aimRow (rig, 3, 3, 31);
    rig.set ("brindle_row2_step2val", 0.5f);
    rig.set ("brindle_row3_step2val", 1.0f);

    const auto first = rig.run (1);
    ASSERT_EQ (StepLoopRig::withStatus (first, noteOn).size(), 1u);

    // Run up to the sample before row 1's second step.
    StepLoopRig probe;
    probe.engine.setSampleRate (40962.0f);
    const auto probeNotes = StepLoopRig::withStatus (probe.run (6000), noteOn);
    ASSERT_GE (probeNotes.size(), 2u);
    const auto stepSample = probeNotes[1].sample;
    ASSERT_EQ (stepSample % 256, 0) << "row 1 must step on an LFO tick for this test";

    rig.run ((int) stepSample - 1);
    rig.engine.soundingNotes.clearQuick();
    rig.engine.soundingNotes.add (60);
    rig.engine.soundingNotes.add (61);
    rig.engine.gateCountdown = 1;
    rig.engine.tieActive = false;
    rig.engine.pitchBendCentreRequest = true;

    const auto atStep = StepLoopRig::at (rig.run (1), stepSample);
    ASSERT_EQ (atStep.size(), 8u);
    EXPECT_EQ (atStep[0].data1, 20);                         // LFO 1 controller
    EXPECT_EQ (atStep[1].data1, 21);                         // LFO 2 controller
    EXPECT_EQ (atStep[2], off (stepSample, 61));             // gate end
    EXPECT_EQ (atStep[3], cc (stepSample, 31, 127));         // row 3
    EXPECT_EQ (atStep[4], cc (stepSample, 30, 63));          // row 2
    EXPECT_EQ (atStep[5], off (stepSample, 60));             // row 1 releases
    EXPECT_EQ (atStep[6], on (stepSample, 36, 100));
    EXPECT_EQ (atStep[7], wheel (stepSample, 8192));         // owed centre
}

TEST (SeqStepLoop, WheelsGoOutBetweenTheReleaseAndTheNoteOn)
{
    StepLoopRig rig;
    aimRow (rig, 2, 2, 1);   // modulation wheel
    aimRow (rig, 3, 2, 2);   // pitch bend
    rig.set ("brindle_row2_step2val", 0.5f);
    rig.set ("brindle_row3_step2val", 0.5f);
    rig.set (row1Step (1, "tie"), 1.0f);   // the first note still sounds at step 2

    const auto atStep = StepLoopRig::at (rig.run (6000), step2);
    const std::vector<LoopMessage> expected { off (step2, 36), cc (step2, 1, 63), wheel (step2, 8191), on (step2, 36, 100) };
    EXPECT_EQ (atStep, expected);
}

TEST (SeqStepLoop, StopReleasesCentresOnceAndServesPanicInThatOrder)
{
    StepLoopRig rig;
    aimRow (rig, 3, 2, 2);    // pitch bend in use
    rig.set (row1Step (1, "gate"), 1.0f);
    rig.engine.panicRequest = true;   // pressed while playing: waits for the stop

    const auto playing = rig.run (1000);
    EXPECT_TRUE (StepLoopRig::withStatus (playing, controller).empty());

    const auto stopped = rig.run (512, false);
    const std::vector<LoopMessage> expected { off (1000, 36), wheel (1000, 8192), cc (1000, 123, 0) };
    EXPECT_EQ (stopped, expected);
    EXPECT_TRUE (rig.engine.startPending);   // released the last note, so reset
    EXPECT_EQ (rig.engine.rowStates[0].lastNote, -1);

    // Once per stop: later stopped samples stay silent.
    EXPECT_TRUE (rig.run (2048, false).empty());
}

TEST (SeqStepLoop, MutedStepReleasesThePreviousNotePlaysNothingAndStillSetsTheGate)
{
    StepLoopRig rig;
    rig.set (row1Step (1, "tie"), 1.0f);
    rig.set (row1Step (2, "mute"), 1.0f);
    rig.set (row1Step (2, "gate"), 0.2f);

    const auto sent = rig.run ((int) step2 + 1);
    const std::vector<LoopMessage> expected { on (0, 36, 100), off (step2, 36) };
    EXPECT_EQ (sent, expected);
    EXPECT_EQ (rig.engine.gateCountdown, juce::roundToInt (0.2f * 5512.5f));
    EXPECT_FALSE (rig.engine.tieActive);
}

TEST (SeqStepLoop, TiedNoteOutlastsItsGateUntilTheNextStep)
{
    StepLoopRig rig;
    rig.set (row1Step (1, "tie"), 1.0f);
    rig.set (row1Step (2, "note"), 0.25f);   // a quarter of the 12-semitone knob: note 39

    const std::vector<LoopMessage> expected { on (0, 36, 100), off (step2, 36), on (step2, 39, 100) };
    EXPECT_EQ (rig.run ((int) step2 + 1), expected);
}

TEST (SeqStepLoop, GateIsLimitedToItsRangeAndToTwentySamples)
{
    struct Case { float gate; float tempo; long long offAt; };
    const Case cases[] = {
        { 0.0f, 120.0f, 276 },     // 0.05 of 5512.5
        { 1.0f, 120.0f, 5485 },    // 0.995 of 5512.5
        { 0.5f, 120.0f, 2756 },
        { 0.0f, 3000.0f, 20 },     // 0.05 of 220.5 is 11: the floor is 20
    };

    for (const auto& c : cases)
    {
        StepLoopRig rig;
        rig.set (row1Step (1, "gate"), c.gate);
        for (auto& clock : rig.engine.rowClocks)
            clock.setTempo (c.tempo);

        const auto offs = StepLoopRig::withStatus (rig.run (6000), noteOff);
        ASSERT_FALSE (offs.empty()) << "gate " << c.gate;
        EXPECT_EQ (offs.front().sample, c.offAt) << "gate " << c.gate << " tempo " << c.tempo;
    }
}

TEST (SeqStepLoop, CertainStepDrawsNothingAndImpossibleStepDrawsOnce)
{
    StepLoopRig rig;
    rig.set (row1Step (1, "prob"), 1.0f);
    rig.set (row1Step (2, "prob"), 0.0f);
    rig.set (row1Step (1, "tie"), 1.0f);
    rig.engine.seqUnit.random.setSeed (1234);
    juce::Random reference (1234);

    const auto first = rig.run ((int) step2);
    EXPECT_EQ (StepLoopRig::withStatus (first, noteOn).size(), 1u);

    // Step 2 cannot play, but it draws and still releases the tied note.
    const auto second = rig.run (100);
    const std::vector<LoopMessage> expected { off (step2, 36) };
    EXPECT_EQ (second, expected);

    reference.nextFloat();
    EXPECT_EQ (rig.engine.seqUnit.random.nextInt(), reference.nextInt());
}

TEST (SeqStepLoop, VelocityZeroStillSendsANoteOn)
{
    StepLoopRig rig;
    rig.set (row1Step (1, "velo"), 0.0f);
    const auto sent = rig.run (10);
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_EQ (sent[0], on (0, 36, 0));
}

TEST (SeqStepLoop, MidiMuteSendsNoNoteOnButTheNoteOffsStillFollow)
{
    StepLoopRig rig;
    rig.set ("brindle_midimute", 1.0f);
    const std::vector<LoopMessage> expected { off (halfGate, 36), off (step2 + halfGate, 36) };
    EXPECT_EQ (rig.run ((int) (step2 + halfGate + 1)), expected);
}

TEST (SeqStepLoop, RowsAimedAtTheSameTargetResolveByRow)
{
    // Lanes: row 3 wins for velocity; row 2 wins for the wheels.
    struct Case { const char* label; int main, menu; int status, data1, data2; };
    const Case cases[] = {
        { "velocity", 1, 1, noteOn, 36, juce::roundToInt (0.75f * 127.0f) },
        { "mod wheel", 2, 1, controller, 1, (int) (0.25f * 127.0f) },
        { "pitch bend", 2, 2, pitchWheel, (int) (0.25f * 16383.0f) & 127, ((int) (0.25f * 16383.0f) >> 7) & 127 },
    };

    for (const auto& c : cases)
    {
        StepLoopRig rig;
        aimRow (rig, 2, c.main, c.menu);
        aimRow (rig, 3, c.main, c.menu);
        rig.set ("brindle_row2_step1val", 0.25f);
        rig.set ("brindle_row3_step1val", 0.75f);

        const auto sent = StepLoopRig::withStatus (rig.run (10), c.status);
        ASSERT_EQ (sent.size(), 1u) << c.label;
        EXPECT_EQ (sent[0].data1, c.data1) << c.label;
        EXPECT_EQ (sent[0].data2, c.data2) << c.label;
    }
}

TEST (SeqStepLoop, HalfPitchBendIs8191AndRangesMapTheRowValues)
{
    StepLoopRig rig;
    aimRow (rig, 2, 2, 2);
    rig.set ("brindle_row2_step1val", 1.0f);
    rig.set ("brindle_row2_outputmin", 0.2f);
    rig.set ("brindle_row2_outputrange", 0.5f);   // step value 1 gives 0.5
    const auto sent = StepLoopRig::withStatus (rig.run (10), pitchWheel);
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_EQ (sent[0], wheel (0, 8191));
}

TEST (SeqStepLoop, LfoTermsFromBeforeTheStepDriveTheWheels)
{
    StepLoopRig rig;
    aimLfo (rig, 1, 2, 1, 0.9f);   // modulation wheel, depth 0.8
    aimLfo (rig, 2, 2, 2, 1.0f);   // pitch bend, depth 1
    rig.set ("brindle_lfo1_rate", 1.0f);
    rig.set ("brindle_lfo2_rate", 0.8f);

    int wheelsChecked = 0;

    for (int s = 0; s < 4 * (int) step2; ++s)
    {
        const float l1 = rig.engine.getLfoSettings (0).depth * rig.engine.getLfoSettings (0).lastValue;
        const float l2 = rig.engine.getLfoSettings (1).depth * rig.engine.getLfoSettings (1).lastValue;
        const auto sent = rig.run (1);

        for (const auto& m : sent)
        {
            if (m.status == controller && m.data1 == 1)
            {
                EXPECT_EQ (m.data2, l1 < 0 ? 0 : (int) (std::min (l1, 1.0f) * 127.0f)) << "sample " << s;
                ++wheelsChecked;
            }
            if (m.status == pitchWheel)
            {
                const int p = l2 < 0 ? 0 : (int) (std::min (l2, 1.0f) * 16383.0f);
                EXPECT_EQ (m.data1 + 128 * m.data2, p) << "sample " << s;
                ++wheelsChecked;
            }
        }
    }

    EXPECT_EQ (wheelsChecked, 8);   // both wheels at each of the four steps
}

TEST (SeqStepLoop, LfoAimedAtARowAddsToItsValueAtRow1Steps)
{
    StepLoopRig rig;
    aimRow (rig, 2, 1, 1);         // row 2 replaces the velocity
    aimLfo (rig, 1, 1, 5, 1.0f);   // LFO 1 adds to row 2
    rig.set ("brindle_lfo1_rate", 1.0f);
    for (int step = 1; step <= 16; ++step)
        rig.set ("brindle_row2_step" + juce::String (step) + "val", 0.5f);

    int notesChecked = 0;

    for (int s = 0; s < 3 * (int) step2; ++s)
    {
        const float l1 = rig.engine.getLfoSettings (0).depth * rig.engine.getLfoSettings (0).lastValue;

        for (const auto& m : StepLoopRig::withStatus (rig.run (1), noteOn))
        {
            const float velocity = juce::jlimit (0.0f, 1.0f, 0.5f + l1);
            EXPECT_EQ (m.data2, juce::roundToInt (velocity * 127.0f)) << "sample " << s;
            ++notesChecked;
        }
    }

    EXPECT_EQ (notesChecked, 3);
}

TEST (SeqStepLoop, LfoControllerGoesOutAtEveryTick)
{
    StepLoopRig rig;
    aimLfo (rig, 2, 3, 74, 0.0f);   // depth -1: the magnitude is sent
    rig.set (row1Step (1, "mute"), 1.0f);

    const auto sent = StepLoopRig::withStatus (rig.run (1024), controller);
    // Ticks at 0 (first sample), then 256 samples after row 1's step at 0.
    ASSERT_EQ (sent.size(), 4u);
    EXPECT_EQ (sent[0].sample, 0);
    EXPECT_EQ (sent[1].sample, 256);
    EXPECT_EQ (sent[3].sample, 768);
    for (const auto& m : sent)
        EXPECT_EQ (m.data1, 74);
}

TEST (SeqStepLoop, ControllerRowsSendAtTheirOwnSteps)
{
    StepLoopRig rig;
    aimRow (rig, 2, 3, 74);
    rig.set ("brindle_row2_seqspd", 0.0f);   // "1/32": 2756.25 samples
    aimRow (rig, 3, 3, 128);                 // the menu's last entry sends 127
    rig.set ("brindle_row3_seqspd", 2.0f);   // "1/8": 11025 samples
    rig.set ("brindle_row3_outputmin", 0.2f);
    rig.set ("brindle_row3_outputrange", 0.6f);

    for (int step = 1; step <= 16; ++step)
    {
        rig.set ("brindle_row2_step" + juce::String (step) + "val", (float) step / 16.0f);
        rig.set ("brindle_row3_step" + juce::String (step) + "val", 1.0f - (float) step / 16.0f);
    }
    rig.set ("brindle_row2_step3onoff", 0.0f);   // step 3 holds step 2's value

    const auto sent = StepLoopRig::withStatus (rig.run (11100), controller);
    const auto row2Steps = straightStepSamples (1.0f / 32.0f, 5);
    const auto row3Steps = straightStepSamples (1.0f / 8.0f, 2);
    ASSERT_EQ (row2Steps[4], row3Steps[1]);
    ASSERT_LT (row3Steps[1], 11100);

    // Row 3 steps first where both step; the window restarts at the master
    // beat (about sample 22061), beyond this run.
    std::vector<LoopMessage> expected {
        cc (0, 127, (int) ((0.2f + 0.4f * (15.0f / 16.0f)) * 127.0f)),
        cc (0, 74, (int) (1.0f / 16.0f * 127.0f)),
        cc (row2Steps[1], 74, (int) (2.0f / 16.0f * 127.0f)),
        cc (row2Steps[2], 74, (int) (2.0f / 16.0f * 127.0f)),
        cc (row2Steps[3], 74, (int) (4.0f / 16.0f * 127.0f)),
        cc (row3Steps[1], 127, (int) ((0.2f + 0.4f * (14.0f / 16.0f)) * 127.0f)),
        cc (row2Steps[4], 74, (int) (5.0f / 16.0f * 127.0f)),
    };
    EXPECT_EQ (sent, expected);
}

TEST (SeqStepLoop, FollowingRowSendsRow1sPreviousStepWhenBothStepTogether)
{
    StepLoopRig rig;
    aimRow (rig, 2, 3, 74);
    rig.set ("brindle_row2_slave", 1.0f);
    rig.set ("brindle_row2_step1val", 0.25f);
    rig.set ("brindle_row2_step2val", 0.75f);

    const auto sent = StepLoopRig::withStatus (rig.run ((int) step3 + 1), controller);
    // At the start row 1 has no step yet, so the held value (0) goes out.
    const std::vector<LoopMessage> expected { cc (0, 74, 0), cc (step2, 74, 31), cc (step3, 74, 95) };
    EXPECT_EQ (sent, expected);

    rig.engine.publishToMessageThread();
    EXPECT_EQ ((int) rig.engine.row2StepValue.getValue(), 2);   // shows row 1's step
}

TEST (SeqStepLoop, TargetChangeAwayFromPitchBendOwesACentreAtThePlayingSample)
{
    StepLoopRig rig;
    aimRow (rig, 3, 2, 2);
    rig.run (100);
    aimRow (rig, 3, 3, 20);   // leaves pitch bend

    const auto sent = StepLoopRig::withStatus (rig.run (1), pitchWheel);
    const std::vector<LoopMessage> expected { wheel (100, 8192) };
    EXPECT_EQ (sent, expected);
}

TEST (SeqStepLoop, OnlyTheLastSoundingNoteIsReleasedPerStep)
{
    // Sounding notes are released from the end, one per release.
    StepLoopRig rig;
    rig.run (10);
    rig.engine.soundingNotes.add (50);
    rig.engine.tieActive = true;
    const auto sent = StepLoopRig::withStatus (rig.run ((int) step2), noteOff);
    const std::vector<LoopMessage> expected { off (step2, 50) };
    EXPECT_EQ (sent, expected);
    ASSERT_EQ (rig.engine.soundingNotes.size(), 2);
    EXPECT_EQ (rig.engine.soundingNotes[0], 36);
}
