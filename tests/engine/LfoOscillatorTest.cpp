/*
 * Checks the LFO oscillator against a model written out here: wave tables of 257 entries read with
 * linear interpolation, a smoothing that at each tick moves the output 5 % of the way to the wave,
 * and a sample-and-hold value drawn anew at the first tick after each wrap. The oscillator is
 * driven as the per-sample path drives it, with advance once per sample and tick at chosen
 * intervals. The remaining tests cover the phase offset, alignment to the song position, and how
 * LfoParameters turns knob values into shape, target code, sync and depth.
 */
#include "engine/LfoOscillator.h"
#include "engine/LfoParameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
    // The wave tables as the shapes define them: 256 entries plus one that
    // closes the cycle (sine 0.0122245, triangle 0, rising saw 0, falling saw 1, square 1).
    double tableEntry (int shape, int i)
    {
        const double pi = 3.14159265358979;
        switch (shape)
        {
            case 0: return std::sin (2.0 * pi * i / 514.0);
            // The triangle rises from 0 at entry 0 to 1 at entry 128 and falls back to 0 at entry
            // 256.
            case 1: return i == 256 ? 0.0 : (i <= 128 ? i / 128.0 : 2.0 - i / 128.0);
            case 2: return i == 256 ? 0.0 : i / 256.0;
            case 3: return i == 256 ? 1.0 : 1.0 - i / 256.0;
            default: return i == 256 ? 1.0 : (i < 128 ? 1.0 : 0.0);
        }
    }

    // The wave at a read position 0..1: linear between entries, x = phase * 255.99.
    double waveAt (int shape, double phase)
    {
        // For example, phase 0.5 gives x = 127.995, so the result is 0.5 % of entry 127 plus 99.5
        // % of entry 128. Phase 1 still reads between entries 255 and 256 and never past the
        // table.
        const double x = phase * 255.99;
        const int i = (int) x;
        const double f = x - i;
        return (1.0 - f) * tableEntry (shape, i) + f * tableEntry (shape, i + 1);
    }

    double nextHoldState (double s)
    {
        // Each draw folds the previous state back into 0..1, so every held value lies in [0, 1).
        const double next = 0.5 * s + 0.5 * (s + 19.0) * (s + 19.0);
        return next - std::floor (next);
    }

    // Ticks an oscillator every `interval` samples, advancing before each tick
    // as the per-sample path does; returns the outputs.
    std::vector<float> runTicks (LfoOscillator& osc, int ticks, int interval = 256)
    {
        std::vector<float> outputs;
        for (int n = 0; n < ticks; ++n)
        {
            // Advances `interval` samples before each tick, so tick n reads the phase after (n +
            // 1) * interval samples.
            for (int i = 0; i < interval; ++i)
                osc.advance();
            outputs.push_back (osc.tick());
        }
        return outputs;
    }
}

TEST (LfoOscillator, EachShapeReadsItsTableAtChosenPhases)
{
    const double phases[] = { 0.0, 0.1, 0.25, 0.4999, 0.5, 0.62, 0.75, 0.9, 0.9995 };
    for (int shape = 0; shape < 5; ++shape)
    {
        for (double phase : phases)
        {
            LfoOscillator osc (48000.0f);
            osc.setShape (shape);
            // With no increment the phase stays where it is set. Starting from output 0, one tick
            // gives 0.05 times the wave, so dividing by 0.05 recovers the table value.
            osc.setIncrement (0.0f);
            osc.setPhase ((float) phase);
            // One tick from output 0 moves 5 % of the way to the wave's value.
            const double expected = waveAt (shape, (double) (float) phase);
            EXPECT_NEAR (osc.tick() / 0.05, expected, 2.0e-5) << "shape " << shape << " phase " << phase;
        }
    }
}

TEST (LfoOscillator, SawsAndSquareReturnToTheirStartWithinTheLastStepOfTheCycle)
{
    // For example, with the rising saw, x is about 255.96, giving roughly 4 % of entry 255 (0.996)
    // and 96 % of entry 256 (0): about 0.036, far nearer the start 0 than entry 255 is.
    const double endPhase = 0.9999;   // read at 255.96, deep inside the last interval
    for (int shape : { 2, 3, 4 })
    {
        LfoOscillator osc;
        osc.setShape (shape);
        osc.setIncrement (0.0f);
        osc.setPhase ((float) endPhase);
        const double start = tableEntry (shape, 0);
        const double last = tableEntry (shape, 255);
        const double value = osc.tick() / 0.05;
        EXPECT_LT (std::abs (value - start), std::abs (last - start)) << "shape " << shape;
    }
}

TEST (LfoOscillator, SmoothingMovesFivePercentPerTick)
{
    LfoOscillator osc;
    // At phase 0.1 the square reads entries 25 and 26, both 1. Tick n therefore outputs 1 -
    // 0.95^(n+1), so the second output is 0.05 + 0.95 * 0.05 = 0.0975.
    osc.setShape (4);
    osc.setIncrement (0.0f);
    osc.setPhase (0.1f);

    std::vector<float> outputs;
    for (int n = 0; n < 20; ++n)
        outputs.push_back (osc.tick());

    EXPECT_NEAR (outputs[0], 0.05, 1.0e-6);
    EXPECT_NEAR (outputs[1], 0.0975, 1.0e-6);
    EXPECT_NEAR (outputs[9], 1.0 - std::pow (0.95, 10), 1.0e-5);   // 0.401
    EXPECT_NEAR (outputs[19], 1.0 - std::pow (0.95, 20), 1.0e-5);  // 0.642
}

TEST (LfoOscillator, RunningShapesGiveTheSmoothedWaveAtEachTick)
{
    // 1/4096 cycle per sample is exact, so the phase at tick n is (256 n) / 4096.
    for (int shape = 0; shape < 5; ++shape)
    {
        LfoOscillator osc (48000.0f);
        osc.setShape (shape);
        osc.setIncrement (1.0f / 4096.0f);
        const auto outputs = runTicks (osc, 40);

        double expected = 0.0;
        for (int n = 0; n < 40; ++n)
        {
            // Every 16th tick lands on exactly 4096/4096 = 1.
            double phase = 256.0 * (n + 1) / 4096.0;
            phase -= std::floor (phase);
            if (phase == 0.0)
                phase = 1.0;   // a phase of exactly 1 is read before it wraps
            // The same smoothing as the oscillator's: 0.95 of the last output plus 0.05 of the
            // wave.
            expected = (expected * 19.0 + waveAt (shape, phase)) * 0.05;
            ASSERT_NEAR (outputs[(size_t) n], expected, 2.0e-5) << "shape " << shape << " tick " << n;
        }
    }
}

TEST (LfoOscillator, SampleAndHoldDrawsAtTheFirstTickAfterEachWrap)
{
    // A wrap every 512 samples, a tick every 256: a new value at every other tick.
    LfoOscillator osc;
    osc.setShape (LfoOscillator::sampleAndHoldShape);
    osc.setIncrement (1.0f / 512.0f);

    // The state before the first draw; the held value stays 0 until then.
    double state = 19.19191919191919;
    float held = 0.0f;
    double output = 0.0;
    for (int n = 0; n < 24; ++n)
    {
        for (int i = 0; i < 256; ++i)
            osc.advance();
        // After 512 samples the phase sits at exactly 1 and has not wrapped yet, so the first wrap
        // shows at tick 2 and every second tick after it.
        const bool wrappedSinceLastTick = n >= 2 && n % 2 == 0;   // wrap at sample 513, 1025, ...
        EXPECT_EQ (osc.hasWrapped(), wrappedSinceLastTick) << "tick " << n;

        const float out = osc.tick();
        if (wrappedSinceLastTick)
        {
            state = nextHoldState (state);
            held = (float) state;
        }
        output = (output * 19.0 + held) * 0.05;

        EXPECT_EQ (osc.getHoldValue(), held) << "tick " << n;
        EXPECT_NEAR (out, output, 1.0e-5) << "tick " << n;
        // A tick clears the wrap flag, so each wrap is seen by one tick only.
        EXPECT_FALSE (osc.hasWrapped());
    }
}

// The phase knob shifts the wave where it is read: an offset of a quarter cycle
// from phase 0 plays exactly what the plain wave plays from a quarter cycle on,
// and the oscillator's own phase moves at the same rate as without an offset.
TEST (LfoOscillator, PhaseOffsetShiftsTheWaveWithoutChangingTheRate)
{
    LfoParameters knob;
    knob.set (LfoParameters::Field::phase, 0.5f);
    ASSERT_EQ (knob.phaseOffset, 0.25f);

    for (int shape = 0; shape < LfoOscillator::numShapes; ++shape)
    {
        SCOPED_TRACE (testing::Message() << "shape " << shape);
        LfoOscillator shifted, reference, plain;
        for (auto* osc : { &shifted, &reference, &plain })
        {
            osc->setShape (shape);
            osc->setIncrement (1.0f / 1000.0f);
        }
        // Only the read position moves: `reference` starts a quarter cycle on instead. The test
        // expects `shifted` to report its wraps where `reference` does, and its own phase to stay
        // equal to that of `plain`.
        shifted.setPhaseOffset (knob.phaseOffset);
        reference.setPhase (0.25f);

        for (int n = 0; n < 30; ++n)
        {
            for (int i = 0; i < 256; ++i)
            {
                shifted.advance();
                reference.advance();
                plain.advance();
            }
            ASSERT_EQ (shifted.hasWrapped(), reference.hasWrapped()) << "tick " << n;
            ASSERT_NEAR (shifted.tick(), reference.tick(), 1.0e-5) << "tick " << n;
            (void) plain.tick();
            ASSERT_EQ (shifted.getPhase(), plain.getPhase()) << "tick " << n;
        }
    }
}

TEST (LfoOscillator, AlignmentPutsASyncedPhaseAtTheSongPosition)
{
    struct Case { float cyclesPerBeat; float ppq; double phase; };
    // The expected phase is the fractional part of ppq times cycles per beat. For example, 2 × 2.3
    // = 4.6 gives 0.6, and 1 × -0.25 wraps to 0.75. The offset of 0.3 is not added.
    const Case cases[] = { { 1.0f, 2.25f, 0.25 }, { 2.0f, 2.3f, 0.6 }, { 0.25f, 5.0f, 0.25 }, { 3.0f, 7.5f, 0.5 },
                           { 1.0f, -0.25f, 0.75 } };

    for (const auto& c : cases)
    {
        LfoOscillator osc (48000.0f);
        // At 120 bpm there are 2 beats per second, so this is cycles per sample.
        osc.setIncrement (c.cyclesPerBeat * 2.0f / 48000.0f);   // at 120 bpm
        osc.setPhaseOffset (0.3f);                               // not part of the alignment
        osc.alignToSongPosition (c.ppq, 48000.0f, 120.0f);
        EXPECT_NEAR (osc.getPhase(), c.phase, 1.0e-4) << "ppq " << c.ppq;
    }
}

TEST (LfoOscillator, AlignmentAtATempoOfZeroKeepsThePhaseInRange)
{
    for (float tempo : { 0.0f, -120.0f })
    {
        // These cover zero, negative and very large song positions at tempos where a beat has no
        // length.
        for (float ppq : { 0.0f, 13.7f, -3.2f, 1.0e7f })
        {
            LfoOscillator osc (48000.0f);
            osc.setIncrement (4.0f / 48000.0f);
            osc.alignToSongPosition (ppq, 48000.0f, tempo);
            EXPECT_TRUE (osc.getPhase() >= 0.0f && osc.getPhase() < 1.0f) << tempo << " " << ppq;
            const float out = osc.tick();
            EXPECT_TRUE (out >= 0.0f && out <= 1.0f);
        }
    }
}

TEST (LfoParameters, ShapeKnobGivesSampleAndHoldOnlyAtExactlyOne)
{
    struct Case { float knob; int shape; };
    // The cases fit bands of 0.2 for shapes 0..4, with 0.99 still giving 4 and only exactly 1
    // giving 5.
    for (auto c : { Case { 0.0f, 0 }, Case { 0.1999f, 0 }, Case { 0.2f, 1 }, Case { 0.6f, 3 }, Case { 0.8f, 4 },
                    Case { 0.99f, 4 }, Case { 1.0f, 5 } })
    {
        LfoParameters p;
        p.set (LfoParameters::Field::shape, c.knob);
        EXPECT_EQ (p.shape, c.shape) << "knob " << c.knob;
    }
}

TEST (LfoParameters, TargetMenusResolveToCodesAndOutOfMenuValuesKeepTheCode)
{
    using F = LfoParameters::Field;
    struct Change { F field; float value; int code; };
    const Change changes[] = {
        { F::targetMain, 3.0f, 10 }, { F::targetMain, 4.0f, 10 }, { F::targetMain, 1.0f, 0 },
        { F::targetSeq, 3.0f, 3 },   { F::targetSeq, 7.0f, 3 },   { F::targetSeq, 6.0f, 6 },
        { F::targetMain, 2.0f, 0 },  { F::targetMidi, 2.0f, 8 },  { F::targetMidi, 4.0f, 8 },
        { F::targetCc, 74.0f, 8 },   { F::targetMidi, 1.0f, 7 },  { F::targetMidi, 3.0f, 9 },
        { F::targetMain, 0.0f, 0 },  { F::targetMain, 1.0f, 6 },
    };

    // One object takes every change in turn, so each expected code depends on what came before. A
    // targetMain of 4 after 3 keeps 10, a targetSeq of 7 keeps 3, targetMidi 4 and targetCc 74
    // keep 8, and targetMain 1 gives 0 the first time but 6 once targetMain 0 has been set
    // between.
    LfoParameters p;
    for (const auto& c : changes)
    {
        p.set (c.field, c.value);
        EXPECT_EQ (p.targetCode, c.code) << "field " << (int) c.field << " value " << c.value;
    }
}

TEST (LfoParameters, ConvertsRateSyncAndDepth)
{
    LfoParameters p;
    // A rateSync as small as 0.01 turns sync on, and 0 turns it off.
    p.set (LfoParameters::Field::rateSync, 0.01f);
    p.set (LfoParameters::Field::depth, 0.0f);
    EXPECT_TRUE (p.sync);
    EXPECT_EQ (p.depth, -1.0f);
    p.set (LfoParameters::Field::depth, 0.5f);
    EXPECT_EQ (p.depth, 0.0f);
    p.set (LfoParameters::Field::rateSync, 0.0f);
    EXPECT_FALSE (p.sync);
}
