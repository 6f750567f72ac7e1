#include "engine/SeqMasterClock.h"
#include "engine/SeqRowClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
    // The speed menu as musicians read it: note value w (fraction of a whole
    // note), the rate factor m the clock runs at (dotted: 0.67, not 2/3), and the
    // steps that fill the speed's window of windowBeats beats.
    struct SpeedRule
    {
        const char* label;
        int index;
        double w;
        double m;
        int stepsPerWindow;
        int windowBeats;
    };

    const SpeedRule speedRules[] = {
        { "1/32", 0, 1.0 / 32, 1.0, 8, 1 },   { "1/16", 1, 1.0 / 16, 1.0, 4, 1 },
        { "1/8", 2, 1.0 / 8, 1.0, 2, 1 },     { "1/4", 3, 1.0 / 4, 1.0, 1, 1 },
        { "1/32T", 4, 1.0 / 32, 1.5, 12, 1 }, { "1/16T", 5, 1.0 / 16, 1.5, 6, 1 },
        { "1/8T", 6, 1.0 / 8, 1.5, 3, 1 },    { "1/4T", 7, 1.0 / 4, 1.5, 3, 2 },
        { "1/32D", 8, 1.0 / 32, 0.67, 16, 3 }, { "1/16D", 9, 1.0 / 16, 0.67, 8, 3 },
        { "1/8D", 10, 1.0 / 8, 0.67, 4, 3 },  { "1/4D", 11, 1.0 / 4, 0.67, 2, 3 },
    };

    // Length of a step the clock counts, in samples.
    double stepSamples (const SpeedRule& s, double rate, double bpm) { return rate * 60.0 / bpm * 4.0 * s.w / s.m; }

    // Step length used for the row-1 gate: triplets 0.666666 of the straight note, dotted 1.5 times.
    double gateStepSamples (const SpeedRule& s, double rate, double bpm)
    {
        const double lengthFactor = s.m == 1.5 ? 0.666666 : (s.m == 1.0 ? 1.0 : 1.5);
        return rate * 60.0 / bpm * 4.0 * s.w * lengthFactor;
    }

    // What one playing sample does with the clocks, in the step loop's order.
    struct Rig
    {
        SeqMasterClock master;
        SeqRowClock row;
        std::vector<long> steps;
        std::vector<long> beats;
        long now = 0;

        Rig (float rate, float bpm, int speed) : master (rate), row (rate, bpm)
        {
            master.setTempo (bpm);
            row.setSpeed (speed);
            master.restart();
            row.restartWindow();
        }

        void run (long samples)
        {
            for (long end = now + samples; now < end; ++now)
            {
                if (master.advance())
                {
                    beats.push_back (now);
                    row.onMasterBeat();
                }
                row.advance();
                if (row.takeStep())
                    steps.push_back (now);
            }
        }
    };

    // Expected step samples from the clock rule: a window begins at a master
    // beat (or the reset) with a step; inside it, crossing k happens at the first
    // sample at which the accumulated increments exceed the sum of the first k
    // thresholds; crossings 1 .. stepsPerWindow - 1 are steps. Exact whenever
    // the increment is a power-of-two fraction (thresholds are floats).
    std::vector<long> expectedSteps (const std::vector<long>& windowStarts, long end, double increment,
                                     int stepsPerWindow, float swingOffset)
    {
        std::vector<long> steps;
        for (size_t i = 0; i < windowStarts.size(); ++i)
        {
            const long b = windowStarts[i];
            const long next = i + 1 < windowStarts.size() ? windowStarts[i + 1] : end;
            steps.push_back (b);
            double thresholds = 0.0;
            for (int k = 1;; ++k)
            {
                thresholds += (double) (k % 2 == 1 ? 1.0f + swingOffset : 1.0f - swingOffset);
                const long t = b - 1 + (long) std::floor (thresholds / increment) + 1;
                if (t >= next || k >= stepsPerWindow)
                    break;
                steps.push_back (t);
            }
        }
        return steps;
    }

    // Master beats at an exact increment: beat j when the phase first exceeds j thresholds.
    std::vector<long> expectedBeats (double increment, long end)
    {
        std::vector<long> beats;
        for (int j = 1;; ++j)
        {
            const long t = (long) std::floor (j * (double) SeqMasterClock::wrapThreshold / increment);
            if (t >= end)
                return beats;
            beats.push_back (t);
        }
    }

    std::vector<long> windowStartsFrom (const std::vector<long>& beats, int windowBeats)
    {
        std::vector<long> starts { 0 };
        for (size_t j = 1; j <= beats.size(); ++j)
            if (j % (size_t) windowBeats == 0)
                starts.push_back (beats[j - 1]);
        return starts;
    }

    struct ExactTempo { float rate; float bpm; };
}

// Sample rates and tempos whose increments are powers of two make the
// single-precision clocks exact, so step samples can be predicted exactly.
TEST (SeqRowClock, StepsLandOnTheSamplesTheRuleGivesAtExactRates)
{
    for (auto tempo : { ExactTempo { 32768.0f, 120.0f }, ExactTempo { 32768.0f, 60.0f }, ExactTempo { 65536.0f, 240.0f } })
    {
        for (const auto& s : speedRules)
        {
            if (s.m == 0.67)
                continue;   // not a power of two; covered with a tolerance below

            SCOPED_TRACE (testing::Message() << s.label << " at " << tempo.bpm << " bpm, " << tempo.rate << " Hz");
            const long samples = (long) (7 * tempo.rate * 60.0f / tempo.bpm);
            Rig rig (tempo.rate, tempo.bpm, s.index);
            rig.run (samples);

            const double increment = 1.0 / stepSamples (s, tempo.rate, tempo.bpm);
            ASSERT_EQ ((double) rig.row.getIncrement(), increment);

            const auto beats = expectedBeats (tempo.bpm / 60.0 / tempo.rate, samples);
            ASSERT_EQ (rig.beats, beats);
            EXPECT_EQ (rig.steps, expectedSteps (windowStartsFrom (beats, s.windowBeats), samples, increment,
                                                 s.stepsPerWindow, 0.0f));
        }
    }
}

// At ordinary rates, every speed (dotted ones too) fills each window with its
// steps at the musical step length, within the rounding of single precision.
TEST (SeqRowClock, EverySpeedFillsItsWindowsAtOrdinaryRates)
{
    struct Tempo { float rate, bpm; };
    for (auto tempo : { Tempo { 44100.0f, 120.0f }, Tempo { 48000.0f, 137.0f }, Tempo { 96000.0f, 90.0f } })
    {
        for (const auto& s : speedRules)
        {
            SCOPED_TRACE (testing::Message() << s.label << " at " << tempo.bpm << " bpm, " << tempo.rate << " Hz");
            const double beat = tempo.rate * 60.0 / tempo.bpm;
            const int windows = 3;
            Rig rig (tempo.rate, tempo.bpm, s.index);
            rig.run ((long) (windows * s.windowBeats * beat * 1.0005) - 50);

            ASSERT_EQ ((int) rig.steps.size(), windows * s.stepsPerWindow);
            const double length = stepSamples (s, tempo.rate, tempo.bpm);

            for (int w = 0; w < windows; ++w)
            {
                const double windowStart = w * s.windowBeats * beat * SeqMasterClock::wrapThreshold;
                for (int k = 0; k < s.stepsPerWindow; ++k)
                {
                    const double ideal = windowStart + (k == 0 ? 0.0 : k * length - 1.0);
                    const double tolerance = 2.0 + 2.0e-3 * (ideal - windowStart) + (w > 0 ? 2.0e-3 * windowStart : 0.0);
                    EXPECT_NEAR ((double) rig.steps[(size_t) (w * s.stepsPerWindow + k)], ideal, tolerance)
                        << "window " << w << " step " << k;
                }
            }
        }
    }
}

TEST (SeqRowClock, SixteenthAt120And44100)
{
    SeqRowClock clock (44100.0f, 120.0f);
    clock.setSpeed (1);
    EXPECT_FLOAT_EQ (clock.getIncrement(), 8.0f / 44100.0f);
    EXPECT_FLOAT_EQ (clock.getSamplesPerStep(), 5512.5f);
    EXPECT_EQ (clock.getStepsPerWindow(), 4);
}

// The gate's step length of a triplet uses 0.666666, a hair short of 2/3.
TEST (SeqRowClock, TripletStepLengthUsesTheSixDigitFactor)
{
    SeqRowClock clock (48000.0f, 120.0f);
    clock.setSpeed (7);   // "1/4T": 24000 x 0.666666 samples
    EXPECT_NEAR (clock.getSamplesPerStep(), 15999.984, 0.002);
    EXPECT_LT (clock.getSamplesPerStep(), 16000.0f);
}

// The 0.67 rate factor makes a dotted clock 0.5 % fast: its last interval
// ends clearly before the three beats are over, not on the boundary.
TEST (SeqRowClock, DottedWindowCompletesItsStepsBeforeTheWindowEnds)
{
    for (const auto& s : speedRules)
    {
        if (s.m != 0.67)
            continue;

        SCOPED_TRACE (s.label);
        SeqRowClock clock (48000.0f, 120.0f);
        clock.setSpeed (s.index);
        clock.restartWindow();
        const double beat = 24000.0;
        long completedAt = -1;
        for (long t = 0; t < (long) (3 * beat); ++t)
        {
            clock.advance();
            if (clock.getWindowStep() == s.stepsPerWindow && completedAt < 0)
                completedAt = t;
        }

        const double ideal = s.stepsPerWindow * stepSamples (s, 48000.0, 120.0);
        EXPECT_NEAR ((double) completedAt, ideal, 2.0 + 1.0e-3 * ideal);
        EXPECT_LT ((double) completedAt, 3.0 * beat * (1.0 - 0.004));
        EXPECT_FALSE (clock.isStepPending());
    }
}

TEST (SeqRowClock, SwingLengthensAndShortensAlternateStepsByAmountAndPolarity)
{
    struct Case { float amount; float polarity; int speed; };
    const Case cases[] = { { 0.25f, 0.0f, 2 }, { 0.5f, 0.0f, 2 }, { 1.0f, 0.0f, 2 }, { 0.25f, 1.0f, 2 },
                           { 0.5f, 1.0f, 2 }, { 1.0f, 1.0f, 2 }, { 0.5f, 0.0f, 1 }, { 1.0f, 1.0f, 1 },
                           { 0.75f, 0.01f, 0 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << "amount " << c.amount << " polarity " << c.polarity << " speed " << c.speed);
        const auto& s = speedRules[c.speed];
        Rig rig (32768.0f, 120.0f, s.index);
        rig.row.setSwingAmount (c.amount);
        rig.row.setSwingPolarity (c.polarity);
        const long samples = 4 * 16384;
        rig.run (samples);

        const float offset = (c.polarity > 0.0f ? -1.0f : 1.0f) * (c.amount * 0.6f);
        const auto beats = expectedBeats (2.0 / 32768.0, samples);
        const auto expected = expectedSteps (windowStartsFrom (beats, 1), samples, 1.0 / stepSamples (s, 32768, 120),
                                             s.stepsPerWindow, offset);

        // Swing thresholds carry bits below the phase's resolution, which may
        // round: one sample at most.
        ASSERT_EQ (rig.steps.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR ((double) rig.steps[i], (double) expected[i], 1.0) << "step " << i;
    }
}

// With full swing an eighth pair splits its beat 0.8 / 0.2, or 0.2 / 0.8.
TEST (SeqRowClock, FullSwingPutsTheSecondEighthAtFourOrOneFifthOfTheBeat)
{
    for (float polarity : { 0.0f, 1.0f })
    {
        Rig rig (48000.0f, 120.0f, 2);
        rig.row.setSwingAmount (1.0f);
        rig.row.setSwingPolarity (polarity);
        rig.run (24000);
        ASSERT_EQ (rig.steps.size(), 2u);
        EXPECT_EQ (rig.steps[0], 0);
        EXPECT_NEAR ((double) rig.steps[1], (polarity > 0.0f ? 0.2 : 0.8) * 24000.0, 3.0);
    }
}

TEST (SeqRowClock, SwingChangedInsideAPairKeepsThePairTwoStepsLong)
{
    // 1/32 at an exact rate: steps every 2048 samples, eight per window; no
    // master beat so the pairs run on.
    SeqRowClock clock (32768.0f, 120.0f);
    clock.setSpeed (0);
    clock.setSwingAmount (0.5f);
    clock.restartWindow();

    std::vector<long> steps;
    for (long t = 0; t < 5 * 2048; ++t)
    {
        clock.advance();
        if (clock.takeStep())
        {
            steps.push_back (t);
            if (steps.size() == 2)
                clock.setSwingAmount (1.0f);   // between the two steps of the first pair
        }
    }

    const float first = 0.5f * 0.6f;
    const float second = 1.0f * 0.6f;
    const double thresholds[] = { 1.0f + first, 1.0f - first, 1.0f + second, 1.0f - second };
    std::vector<long> expected { 0 };
    double sum = 0.0;
    for (double threshold : thresholds)
    {
        sum += threshold;
        expected.push_back ((long) std::floor (sum * 2048.0));
    }

    // Threshold bits below the phase's resolution may round: one sample at most.
    ASSERT_EQ (steps.size(), expected.size());
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_NEAR ((double) steps[i], (double) expected[i], 1.0) << "step " << i;
    EXPECT_NEAR ((double) steps[2], 2.0 * 2048.0, 1.0);   // the pair still lasts two steps
}

TEST (SeqRowClock, QuarterTripletWindowRestartsEverySecondBeatCountedFromReset)
{
    SeqRowClock clock (44100.0f, 120.0f);
    clock.setSpeed (7);
    clock.restartWindow();
    EXPECT_TRUE (clock.takeStep());

    const bool restartsAt[] = { false, true, false, true, false, true };
    for (bool expected : restartsAt)
    {
        for (int i = 0; i < 100; ++i)
            clock.advance();
        (void) clock.takeStep();
        clock.onMasterBeat();
        EXPECT_EQ (clock.isResyncPending(), expected);
        (void) clock.takeStep();
    }

    // A speed change starts the count again: the next restart is two beats later.
    clock.onMasterBeat();   // first beat of a window
    clock.setSpeed (7);
    clock.onMasterBeat();
    EXPECT_FALSE (clock.isResyncPending());
    clock.onMasterBeat();
    EXPECT_TRUE (clock.isResyncPending());
}

TEST (SeqRowClock, WindowCountsOneTwoOrThreeBeatsBySpeed)
{
    for (const auto& s : speedRules)
    {
        SCOPED_TRACE (s.label);
        SeqRowClock clock;
        clock.setSpeed (s.index);
        clock.restartWindow();
        (void) clock.takeStep();

        for (int beat = 1; beat <= 6; ++beat)
        {
            clock.onMasterBeat();
            EXPECT_EQ (clock.takeStep(), beat % s.windowBeats == 0) << "beat " << beat;
        }
    }
}

TEST (SeqRowClock, MasterBeatBeforeTheWindowIsFullSkipsTheUntakenSteps)
{
    // The host sped up: master beats come at 300 bpm while the row still counts
    // at 120, so each window has room for two of its four sixteenths.
    SeqMasterClock master (32768.0f);
    master.setTempo (300.0f);
    SeqRowClock row (32768.0f, 120.0f);
    row.setSpeed (1);
    master.restart();
    row.restartWindow();

    std::vector<int> stepsPerWindow;
    for (long t = 0; t < 6 * 8192; ++t)
    {
        if (master.advance())
        {
            row.onMasterBeat();
            stepsPerWindow.push_back (0);
        }
        row.advance();
        if (row.takeStep())
        {
            if (stepsPerWindow.empty())
                stepsPerWindow.push_back (0);
            ++stepsPerWindow.back();
        }
    }

    ASSERT_GE (stepsPerWindow.size(), 5u);
    for (size_t i = 0; i + 1 < stepsPerWindow.size(); ++i)
        EXPECT_EQ (stepsPerWindow[i], 2) << "window " << i;
}

TEST (SeqRowClock, SpeedChangeKeepsThePhaseAndRestartsTheWindowCount)
{
    SeqRowClock clock (32768.0f, 120.0f);
    clock.setSpeed (1);
    clock.restartWindow();
    (void) clock.takeStep();

    for (int t = 0; t < 2 * 4096 + 1000; ++t)
    {
        clock.advance();
        (void) clock.takeStep();
    }
    ASSERT_EQ (clock.getWindowStep(), 2);
    const float phase = clock.getPhase();

    clock.setSpeed (1);
    EXPECT_EQ (clock.getWindowStep(), 0);
    EXPECT_EQ (clock.getPhase(), phase);

    // Without a master beat, the row now takes stepsPerWindow - 1 further steps.
    int further = 0;
    for (int t = 0; t < 10 * 4096; ++t)
    {
        clock.advance();
        further += clock.takeStep() ? 1 : 0;
    }
    EXPECT_EQ (further, 3);
}

TEST (SeqRowClock, TempoAndSampleRateRetuneWithoutRestarting)
{
    struct Retune { float rate, bpm; };
    for (const auto& s : speedRules)
    {
        SeqRowClock clock (44100.0f, 120.0f);
        clock.setSpeed (s.index);
        for (int t = 0; t < 3000; ++t)
            clock.advance();
        const int windowStep = clock.getWindowStep();
        const float phase = clock.getPhase();

        for (auto r : { Retune { 44100.0f, 180.0f }, Retune { 96000.0f, 180.0f }, Retune { 22050.0f, 61.5f } })
        {
            SCOPED_TRACE (testing::Message() << s.label << " " << r.rate << " Hz " << r.bpm << " bpm");
            clock.setTempo (r.bpm);
            clock.setSampleRate (r.rate);
            EXPECT_NEAR (clock.getIncrement(), 1.0 / stepSamples (s, r.rate, r.bpm), 1.0e-6 / stepSamples (s, r.rate, r.bpm));
            EXPECT_NEAR (clock.getSamplesPerStep(), gateStepSamples (s, r.rate, r.bpm), 1.0e-5 * gateStepSamples (s, r.rate, r.bpm));
            EXPECT_EQ (clock.getWindowStep(), windowStep);
            EXPECT_EQ (clock.getPhase(), phase);
        }
    }
}

TEST (SeqRowClock, TempoOfZeroOrLessRunsAt120)
{
    for (float tempo : { 0.0f, -30.0f })
    {
        SeqRowClock clock (48000.0f, 90.0f);
        clock.setSpeed (9);
        SeqRowClock reference (48000.0f, 120.0f);
        reference.setSpeed (9);

        clock.setTempo (tempo);
        EXPECT_EQ (clock.getIncrement(), reference.getIncrement());
        EXPECT_EQ (clock.getSamplesPerStep(), reference.getSamplesPerStep());
        EXPECT_TRUE (std::isfinite (clock.getSamplesPerStep()));

        SeqRowClock built (0.0f, tempo);
        EXPECT_GT (built.getIncrement(), 0.0f);
        EXPECT_TRUE (std::isfinite (built.getSamplesPerStep()));
    }
}

TEST (SeqRowClock, StagedSettingsApplyTogetherAndOnlyASpeedSetRestartsTheCount)
{
    SeqRowClock clock (44100.0f, 120.0f);
    auto settings = clock.getSettings();
    clock.applySettings (settings);
    for (int t = 0; t < 8000; ++t)
        clock.advance();
    ASSERT_EQ (clock.getWindowStep(), 1);

    // Swing and rate alone leave the window count alone.
    settings.swingAmount = 0.5f;
    settings.swingPolarity = 1.0f;
    settings.sampleRate = 48000.0f;
    clock.applySettings (settings);
    EXPECT_EQ (clock.getWindowStep(), 1);
    EXPECT_FLOAT_EQ (clock.getSwingOffset(), -0.3f);
    EXPECT_FLOAT_EQ (clock.getSamplesPerStep(), 6000.0f);

    // A speed set restarts it, even to the same speed.
    settings.setSpeed (1);
    clock.applySettings (settings);
    EXPECT_EQ (clock.getWindowStep(), 0);

    settings.setSpeed (11);
    clock.applySettings (settings);
    EXPECT_EQ (clock.getSpeedIndex(), 11);
    EXPECT_EQ (clock.getStepsPerWindow(), 2);
    EXPECT_EQ (clock.getWindowKind(), 2);
    EXPECT_EQ (clock.getWindowCounter(), 3);
    EXPECT_FLOAT_EQ (clock.getSamplesPerStep(), 48000.0f * 60.0f / 120.0f * 1.5f);
}
