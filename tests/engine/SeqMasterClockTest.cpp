#include "engine/SeqMasterClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
    // Runs the master clock in host blocks, re-aligning it at each block start
    // as the block frame does; returns the samples at which beats ended.
    std::vector<long> runInBlocks (SeqMasterClock& clock, double samplesPerBeat, long samples, int blockSize, bool align)
    {
        std::vector<long> beats;
        for (long start = 0; start < samples; start += blockSize)
        {
            if (align)
                clock.alignToHost ((float) (start / samplesPerBeat));
            for (long t = start; t < start + blockSize && t < samples; ++t)
                if (clock.advance())
                    beats.push_back (t);
        }
        return beats;
    }
}

TEST (SeqMasterClock, BeatEndsAtPhase1Point0005)
{
    // 120 bpm at 32768 Hz: 2^-14 per sample, so the phase is exact.
    SeqMasterClock clock (32768.0f);
    clock.setTempo (120.0f);
    ASSERT_EQ (clock.getIncrement(), 1.0f / 16384.0f);

    const auto beats = runInBlocks (clock, 16384.0, 5 * 16384, 512, false);
    ASSERT_EQ (beats.size(), 4u);
    for (size_t j = 1; j <= beats.size(); ++j)
        EXPECT_EQ (beats[j - 1], (long) std::floor (j * (double) 1.0005f * 16384.0)) << "beat " << j;
    EXPECT_EQ (beats[0], 16392);   // eight samples after the host's boundary at 16384
}

TEST (SeqMasterClock, ReAlignmentKeepsBeatsOnTheHostGridAtEveryBlockSize)
{
    for (int blockSize : { 64, 256, 1000, 4096 })
    {
        SCOPED_TRACE (blockSize);
        SeqMasterClock clock (32768.0f);
        clock.setTempo (120.0f);
        clock.restart();
        const auto beats = runInBlocks (clock, 16384.0, 40 * 16384 + 100, blockSize, true);

        ASSERT_EQ (beats.size(), 40u);
        for (size_t j = 1; j <= beats.size(); ++j)
            EXPECT_EQ (beats[j - 1], (long) (j - 1) * 16384 + 16392) << "beat " << j;
    }

    // Left alone it falls behind by 0.0005 beat per beat.
    SeqMasterClock free (32768.0f);
    free.setTempo (120.0f);
    const auto drifting = runInBlocks (free, 16384.0, 40 * 16384 + 400, 256, false);
    EXPECT_EQ (drifting[39], (long) std::floor (40 * (double) 1.0005f * 16384.0));
}

TEST (SeqMasterClock, AlignsOnlyAfterABeatAndOnlyInTheFirstHalfOfAHostBeat)
{
    struct Case { bool afterBeat; float ppq; bool aligns; };
    const Case cases[] = {
        { true, 3.3f, true },    // fraction below 0.5
        { true, 3.7f, false },   // second half: left running
        { true, 5.0f, true },    // on the beat
        { true, 0.0f, false },   // position 0 is never taken
        { true, -0.7f, true },   // pre-roll: fraction 0.3
        { false, 3.3f, false },  // no beat has ended since the last alignment
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << "ppq " << c.ppq << (c.afterBeat ? " after a beat" : ""));
        SeqMasterClock clock (48000.0f);
        clock.setTempo (120.0f);
        clock.alignToHost (0.1f);            // clears the reset's pending flag
        for (int t = 0; t < 1000; ++t)
            clock.advance();
        if (c.afterBeat)
            while (! clock.advance()) {}

        const float before = clock.getPhase();
        clock.alignToHost (c.ppq);
        if (c.aligns)
        {
            EXPECT_FLOAT_EQ (clock.getPhase(), c.ppq - std::floor (c.ppq));
            EXPECT_FALSE (clock.isResyncPending());
        }
        else
        {
            EXPECT_EQ (clock.getPhase(), before);
        }
    }
}

TEST (SeqMasterClock, TempoAndSampleRateOfZeroOrLessFallBack)
{
    SeqMasterClock clock (0.0f);
    EXPECT_EQ (clock.getSampleRate(), 44100.0f);

    clock.setTempo (0.0f);
    EXPECT_EQ (clock.getTempo(), 120.0f);
    EXPECT_FLOAT_EQ (clock.getIncrement(), 2.0f / 44100.0f);

    clock.setTempo (90.0f);
    clock.setSampleRate (-1.0f);
    EXPECT_FLOAT_EQ (clock.getIncrement(), 1.5f / 44100.0f);

    clock.setSampleRate (96000.0f);
    EXPECT_FLOAT_EQ (clock.getIncrement(), 1.5f / 96000.0f);
}

TEST (SeqMasterClock, RestartSetsPhaseZeroAndAllowsAlignment)
{
    SeqMasterClock clock (48000.0f);
    clock.alignToHost (0.2f);
    for (int t = 0; t < 500; ++t)
        clock.advance();
    clock.restart();
    EXPECT_EQ (clock.getPhase(), 0.0f);
    EXPECT_TRUE (clock.isResyncPending());
}
