// The plug-in playing in vst2host with its default settings: every note-on
// and note-off, and the stop's release and note-off sweep, at the sample that
// the transport and clock rules give. The expected events are computed here,
// from those rules, in the single precision they are defined in.

#include "Vst2HostRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

using namespace vkbtest;

namespace
{

struct Playback
{
    double rate;
    int block;
    double bpm;
    double startPpq;
    long long playSamples;
    int stopBlocks;
};

std::string describe (const Playback& p)
{
    std::ostringstream s;
    s << p.rate << " Hz, block " << p.block << ", " << p.bpm << " bpm, from beat " << p.startPpq;
    return s.str();
}

/** What the default sequence sends: row 1 alone, note 36 at velocity 100 on
    every "1/16" step, each note held for half a step.

    Block frame: a playing block re-aligns the master clock (once per beat, to
    a block starting in the first half of a beat) and starts the sequence at
    the first block whose beat position lies within the first tenth of a beat.
    The first stopped block resets the engine; the stopped path releases the
    sounding note at its first sample; the 50th stopped block of at least 128
    samples sends a note-off for every key on channel 1.

    Per playing sample: the gate counts down (a note ends when the count was 1
    or less), the master clock advances and ends a beat past 1.0005 (which
    restarts row 1's window: row 1 steps), row 1's clock advances and steps
    when its phase passes 1 within the window's four steps; the first sample
    after a reset steps in any case. */
std::vector<EventLine> expectedEvents (const Playback& p)
{
    const float rate = (float) p.rate;
    const float bpm = p.bpm > 0.0 ? (float) p.bpm : 120.0f;
    const float masterIncrement = 1.0f / (60.0f / bpm * 4.0f * 0.25f) / rate;
    const float rowIncrement = 1.0f / (60.0f / bpm * 4.0f * (2.0f / 32.0f)) * 1.0f / rate;
    const float samplesPerStep = rate * 60.0f / bpm * 0.25f;
    const int gateSamples = std::max (20, (int) std::lround (0.5f * samplesPerStep));
    constexpr float beatEnd = 1.0005f;
    constexpr int stepsPerWindow = 4;

    float masterPhase = 0.0f, rowPhase = 0.0f;
    bool masterResync = true, rowResync = true, stepPending = false;
    int windowStep = 0;
    bool startPending = true, started = false;
    bool stopResetDone = true, sweepDone = false;
    int sweepCountdown = 100;
    int gate = 0;
    int sounding = -1;

    auto resetEngine = [&]
    {
        masterPhase = 0.0f;
        masterResync = true;
        rowPhase = 0.0f;
        windowStep = 0;
        rowResync = true;
        stepPending = false;
        startPending = true;
        gate = 0;
    };

    std::vector<EventLine> events;
    auto send = [&] (long long sample, int status, int note, int velocity, long long block)
    {
        events.push_back ({ sample, status, note, velocity, block });
    };

    const long long total = p.playSamples + (long long) p.stopBlocks * p.block;
    long long position = 0, blockIndex = 0;

    while (position < total)
    {
        const bool playing = position < p.playSamples;
        const long long end = playing ? p.playSamples : total;
        const int n = (int) std::min<long long> (p.block, end - position);

        if (playing)
        {
            const auto ppq = (float) (p.startPpq + (double) position / p.rate * p.bpm / 60.0);
            const float fraction = ppq - std::floor (ppq);

            if (ppq != 0.0f && masterResync && fraction >= 0.0f && fraction < 0.5f)
            {
                masterPhase = fraction;
                masterResync = false;
            }

            if (ppq >= 0.0f && fraction < 0.1f)
                started = true;

            stopResetDone = false;
            sweepDone = false;
            sweepCountdown = 50;
        }
        else if (! stopResetDone)
        {
            resetEngine();
            stopResetDone = true;
            started = false;
        }

        for (int s = 0; s < n && (playing || ! sweepDone); ++s)
        {
            const long long at = position + s;

            if (! (playing && started))
            {
                if (sounding >= 0)
                {
                    send (at, 0x80, sounding, 0, blockIndex);
                    sounding = -1;
                    resetEngine();
                }
                continue;
            }

            if (startPending)
                sounding = -1;

            const int before = gate--;
            if (before <= 1 && sounding >= 0)
            {
                send (at, 0x80, sounding, 0, blockIndex);
                sounding = -1;
            }

            masterPhase += masterIncrement;
            if (masterPhase > beatEnd)
            {
                masterPhase -= beatEnd;
                masterResync = true;
                windowStep = 0;
                rowPhase = 0.0f;
                rowResync = true;
                stepPending = false;
            }

            rowPhase += rowIncrement;
            if (rowPhase > 1.0f)
            {
                rowPhase -= 1.0f;
                ++windowStep;
                stepPending = windowStep < stepsPerWindow;
            }

            const bool clockStep = stepPending || rowResync;
            stepPending = rowResync = false;

            if (clockStep || startPending)
            {
                gate = gateSamples;
                if (sounding >= 0)
                    send (at, 0x80, sounding, 0, blockIndex);
                send (at, 0x90, 36, 100, blockIndex);
                sounding = 36;
                startPending = false;
            }
        }

        if (! playing && ! sweepDone && sweepCountdown-- <= 1)
        {
            if (n >= 128)
                for (int note = 0; note < 128; ++note)
                    send (position, 0x80, note, 0, blockIndex);
            sweepDone = true;
        }

        position += n;
        ++blockIndex;
    }

    return events;
}

HostRun play (const Playback& p)
{
    return runHost ({ "play", VKB_PLUGIN_SO, "--rate", std::to_string (p.rate), "--block", std::to_string (p.block),
                      "--tempo", std::to_string (p.bpm), "--ppq", std::to_string (p.startPpq),
                      "--samples", std::to_string (p.playSamples), "--stop-blocks", std::to_string (p.stopBlocks) });
}

void expectSameEvents (const std::vector<EventLine>& actual, const std::vector<EventLine>& expected, const std::string& label)
{
    ASSERT_EQ (actual.size(), expected.size()) << label;

    for (size_t i = 0; i < actual.size(); ++i)
    {
        const auto& a = actual[i];
        const auto& e = expected[i];
        ASSERT_TRUE (a.sample == e.sample && a.status == e.status && a.data1 == e.data1 && a.data2 == e.data2 && a.block == e.block)
            << label << ": event " << i << " is " << a.sample << " " << std::hex << a.status << std::dec << " " << a.data1
            << " " << a.data2 << " in block " << a.block << ", expected " << e.sample << " " << std::hex << e.status
            << std::dec << " " << e.data1 << " " << e.data2 << " in block " << e.block;
    }
}

} // namespace

TEST (PlaybackTiming, DefaultSequenceMatchesTheClockRulesAtEveryBlockSize)
{
    // About two and a half seconds: several master beats re-align the windows.
    for (int block : { 1, 64, 1000, 4096 })
    {
        const Playback p { 44100.0, block, 120.0, 0.0, 110000, 55 };
        const auto run = play (p);
        ASSERT_EQ (run.exitCode, 0) << run.err;

        const auto expected = expectedEvents (p);
        expectSameEvents (parseEvents (run.out), expected, describe (p));
        EXPECT_EQ (parseKeyValues (run.out).at ("output_silent"), "yes");

        // The comparison only means something if the run holds what it describes:
        // twenty steps from sample 0, and the sweep where blocks are long enough.
        const auto noteOns = std::count_if (expected.begin(), expected.end(), [] (const EventLine& e) { return e.status == 0x90; });
        const auto sweepOffs = std::count_if (expected.begin(), expected.end(), [&p] (const EventLine& e) { return e.sample >= p.playSamples; });
        EXPECT_EQ (noteOns, 20) << describe (p);
        EXPECT_EQ (expected.front().sample, 0);
        EXPECT_EQ (sweepOffs, block >= 128 ? 128 : 0) << describe (p);
    }
}

TEST (PlaybackTiming, StartWaitsForABeatBoundaryAndOtherRatesAndTemposFollowTheSameRules)
{
    const Playback cases[] = {
        { 44100.0, 1000, 120.0, 2.5, 60000, 52 },    // starts in the middle of a beat
        { 44100.0, 512, 120.0, -1.2, 60000, 52 },    // pre-roll
        { 48000.0, 480, 97.5, 0.3, 90000, 60 },
        { 96000.0, 4096, 174.0, 7.05, 200000, 51 },
    };

    for (const auto& p : cases)
    {
        const auto run = play (p);
        ASSERT_EQ (run.exitCode, 0) << run.err;

        const auto expected = expectedEvents (p);
        ASSERT_GT (expected.size(), 128u + 6u) << describe (p);
        expectSameEvents (parseEvents (run.out), expected, describe (p));
    }
}

TEST (PlaybackTiming, StopSweepComesInThe50thStoppedBlock)
{
    const Playback p { 44100.0, 1000, 120.0, 0.0, 20000, 60 };
    const auto run = play (p);
    ASSERT_EQ (run.exitCode, 0) << run.err;

    std::vector<EventLine> sweep;
    for (const auto& e : parseEvents (run.out))
        if (e.sample >= p.playSamples)
            sweep.push_back (e);

    // Block 20 is the first stopped block; the 50th is block 69. Nothing
    // sounds at the stop, so the sweep is all that follows it.
    ASSERT_EQ (sweep.size(), 128u);
    for (int note = 0; note < 128; ++note)
    {
        EXPECT_EQ (sweep[(size_t) note].block, 69);
        EXPECT_EQ (sweep[(size_t) note].sample, 69000);
        EXPECT_EQ (sweep[(size_t) note].status, 0x80);
        EXPECT_EQ (sweep[(size_t) note].data1, note);
    }
}
