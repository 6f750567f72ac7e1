/*
 * Tests VkbrindleAudioProcessor's per-block handling through ProcessorRig, which drives the
 * processor from a scripted play head (playing, ppq, bpm, available) and gathers sent MIDI as
 * SentMessages stamped with absolute samples. Topics covered are starting on a beat boundary, the
 * stop countdown with its release and 128-note sweep, tempo and sample-rate changes, MIDI input,
 * the transposer, retrigger notes, the base note and values the timer publishes. The fixture keeps
 * a single rig per test, and its `play`/`stop` helpers change the play head before the next block
 * is run.
 */
#include <cmath>
#include <limits>

#include "ProcessorRig.h"

namespace
{
// Status bytes on channel 1, whose low nibble is 0.
constexpr int noteOn = 0x90, noteOff = 0x80, controller = 0xb0;

class BlockProcessing : public ::testing::Test
{
protected:
    void play (double ppq = 0.0, double bpm = 120.0)
    {
        rig.head.playing = true;
        rig.head.ppq = ppq;
        rig.head.bpm = bpm;
    }

    void stop() { rig.head.playing = false; }

    /** The first block, counted from the current position, in which a host
        moving by blockSize samples per block starts the sequence: the block's
        beat position in single precision is not negative and its fraction lies
        below 0.1. Returns that block's first absolute sample. */
    long long firstStartSample (double ppq, int blockSize, double bpm = 120.0, double rate = 44100.0) const
    {
        // Each block moves the beat position on by blockSize / rate * bpm / 60. With 512 samples
        // at 44100 Hz and 120 bpm that is about 0.02322 beats. From 7.5, block 21 lands at about
        // 7.988 and block 22 at about 8.011, whose fraction is below 0.1, so the result is
        // position + 22 * 512.
        for (long long position = rig.position;; position += blockSize)
        {
            const auto f = (float) ppq;
            if (f >= 0.0f && f - std::floor (f) < 0.1f)
                return position;
            ppq += blockSize / rate * bpm / 60.0;
        }
    }

    ProcessorRig rig;
    // Bound after `rig` is built, because members initialise in declaration order, so `rig` must
    // stay declared first.
    VkbrindleAudioProcessor& p = rig.p();
};
} // namespace

TEST_F (BlockProcessing, SequenceStartsWithTheFirstBlockInTheFirstTenthOfABeat)
{
    for (double startPpq : { 2.5, -1.3, 0.95 })
    {
        // A fresh rig for each start position, so no case sees another's state.
        ProcessorRig host;
        host.head.playing = true;
        host.head.ppq = startPpq;

        long long expectedStart = 0;
        {
            double ppq = startPpq;
            // At 120 bpm the beat position moves 2 beats per second. From 2.5 the start falls at
            // sample 11264. From -1.3 the position turns non-negative at block 56 (about 0.00035),
            // giving sample 28672. From 0.95 it reaches about 1.0197 at block 3, giving sample
            // 1536.
            for (long long position = 0;; position += 512, ppq += 512 / 44100.0 * 2.0)
            {
                const auto f = (float) ppq;
                if (f >= 0.0f && f - std::floor (f) < 0.1f)
                {
                    expectedStart = position;
                    break;
                }
            }
        }

        // Runs 1024 samples past the expected start, so exactly one note-on must appear, and it
        // must sit on that block's first sample.
        const auto notes = ProcessorRig::withStatus (host.run ((int) expectedStart + 1024), noteOn);
        ASSERT_EQ (notes.size(), 1u) << startPpq;
        EXPECT_EQ (notes[0].sample, expectedStart) << startPpq;
        EXPECT_TRUE (host.p().playbackStarted);
    }
}

TEST_F (BlockProcessing, StopReleasesResetsAndSweepsInThe50thStoppedBlock)
{
    rig.setById ("brindle_row1_step1gate", 1.0f);
    rig.setById ("brindle_midi_midich", 4.0f / 15.0f);   // channel 5
    play();
    const auto played = rig.run (3000);
    ASSERT_EQ (played.size(), 1u);
    EXPECT_EQ (played[0].status, 0x94);

    stop();
    const auto stopStart = rig.position;
    // The first stopped block at once releases the sounding note on the output channel and resets
    // the engine so that it waits for a new start.
    const auto first = rig.block (512);
    const std::vector<SentMessage> release { { stopStart, 0x84, 36, 0 } };
    EXPECT_EQ (first, release);
    EXPECT_TRUE (p.stopResetDone);
    EXPECT_FALSE (p.playbackStarted);
    EXPECT_TRUE (p.engine->startPending);
    EXPECT_EQ (p.engine->rowStates[0].currentStep, -1);

    // Stopped blocks 2 to 49 send nothing.
    for (int b = 2; b < 50; ++b)
        ASSERT_TRUE (rig.block (512).empty()) << "stopped block " << b;

    const auto sweepStart = rig.position;
    // The 50th stopped block sends a note-off for all 128 notes.
    const auto sweep = rig.block (512);
    ASSERT_EQ (sweep.size(), 128u);
    for (int note = 0; note < 128; ++note)
        EXPECT_EQ (sweep[(size_t) note], (SentMessage { sweepStart, 0x80, note, 0 }));   // channel 1
    EXPECT_TRUE (p.stopSweepDone);

    // Idle from now on: the loop does not run, so a panic waits for the next stop.
    p.engine->panicRequest = true;
    EXPECT_TRUE (rig.run (4096).empty());
    EXPECT_TRUE (p.engine->panicRequest.load());
}

TEST_F (BlockProcessing, ShortBlocksEndTheCountdownWithoutASweep)
{
    play();
    rig.run (1024, 64);
    stop();
    const auto stopStart = rig.position;
    // Sixty 64-sample blocks pass the 50-block count and set stopSweepDone, yet no sweep messages
    // appear.
    const auto stopped = rig.run (64 * 60, 64);

    // Only the release of the note that still sounded at the stop.
    const std::vector<SentMessage> release { { stopStart, noteOff, 36, 0 } };
    EXPECT_EQ (stopped, release);
    EXPECT_TRUE (p.stopSweepDone);
}

TEST_F (BlockProcessing, FreshProcessorSweepsInIts100thStoppedBlock)
{
    // A processor that has never played sends its sweep in its 100th stopped block, not its 50th.
    for (int b = 1; b < 100; ++b)
        ASSERT_TRUE (rig.block (256).empty()) << b;
    EXPECT_EQ (rig.block (256).size(), 128u);
}

TEST_F (BlockProcessing, RestartAfterAStopBeginsAtTheNextBeatBoundary)
{
    play();
    rig.run (30000);
    stop();
    rig.run (2048);

    play (7.5);
    const auto expected = firstStartSample (7.5, 512);
    // Runs 600 samples beyond the block that holds the expected start.
    const auto notes = ProcessorRig::withStatus (rig.run ((int) (expected - rig.position) + 600), noteOn);
    ASSERT_EQ (notes.size(), 1u);
    EXPECT_EQ (notes[0].sample, expected);
}

TEST_F (BlockProcessing, HostTempoRetunesTheClocksInSinglePrecision)
{
    struct Case { double hostBpm; float used; };
    // A tempo that is no number or beyond single precision is no tempo either.
    const Case cases[] = { { 140.0, 140.0f }, { 120.1, 120.1f }, { 0.0, 120.0f }, { -5.0, 120.0f },
                           { std::numeric_limits<double>::infinity(), 120.0f },
                           { std::numeric_limits<double>::quiet_NaN(), 120.0f }, { 1.0e300, 120.0f } };

    // All cases share one rig. The 0 case follows 120.1 and still gives 120, so an invalid tempo
    // falls back to 120 rather than keeping the last valid one.
    for (const auto& c : cases)
    {
        play (0.0, c.hostBpm);
        rig.block (256);
        EXPECT_EQ (p.currentBpm, c.used) << c.hostBpm;
        EXPECT_EQ (p.engine->masterClock.getTempo(), c.used) << c.hostBpm;
        EXPECT_EQ (p.engine->getLfoTempo(), c.used) << c.hostBpm;
        for (const auto& clock : p.engine->rowClocks)
            EXPECT_EQ (clock.getSamplesPerStep(), 44100.0f * 60.0f / c.used * 0.25f) << c.hostBpm;
    }
}

TEST_F (BlockProcessing, RateChangedWithoutPrepareIsTakenOverAtTheStop)
{
    play();
    rig.run (2048);
    // Changes the rate without a prepare call, so the processor has to notice the change on its
    // own.
    p.setRateAndBufferSizeDetails (48000.0, 512);
    rig.block (512);
    EXPECT_EQ (p.cachedSampleRate, 44100.0f);   // not while playing

    stop();
    rig.block (512);
    // The first stopped block takes over the new rate for both the processor and the engine.
    EXPECT_EQ (p.cachedSampleRate, 48000.0f);
    EXPECT_EQ (p.engine->getSampleRate(), 48000.0f);
}

TEST_F (BlockProcessing, InputNeverPassesThroughAndAZeroSampleBlockIgnoresIt)
{
    // Neither event is passed through, and only the controller message ends up queued.
    const auto sent = rig.block (256, { { 0, 0x90, 60, 100 }, { 5, 0xb0, 7, 10 } });
    EXPECT_TRUE (sent.empty());
    EXPECT_EQ (p.incomingCcs.getNumReady(), 1);

    // A zero-sample block queues nothing, even for an event at sample 0.
    const auto none = rig.block (0, { { 0, 0xb0, 7, 11 } });
    EXPECT_TRUE (none.empty());
    EXPECT_EQ (p.incomingCcs.getNumReady(), 1);

    // Events at or past the block's end are not looked at either.
    rig.block (16, { { 3, 0xb0, 7, 12 }, { 16, 0xb0, 7, 13 } });
    EXPECT_EQ (p.incomingCcs.getNumReady(), 2);
}

TEST_F (BlockProcessing, NoPlayHeadCountsAsStopped)
{
    play();
    rig.head.available = false;
    EXPECT_TRUE (ProcessorRig::withStatus (rig.run (4096), noteOn).empty());
    EXPECT_FALSE (p.playbackStarted);
}

//==============================================================================
TEST_F (BlockProcessing, TransposerTakesNotesAroundItsCentreOnceSwitchedOnInAPlayingBlock)
{
    rig.set (ParamDefinitionTable::midiTransposerIndex, 1.0f);

    // Stopped: the switch is not taken over yet.
    rig.block (128, { { 0, 0x90, 62, 100 } });
    // While stopped, the note does not arm the transposer.
    EXPECT_FALSE (p.transposePending.load());

    play();
    rig.block (128);

    struct Case { int note; int index; };
    // The index is note - 48, so notes 48..72 give 0..24. For example, 67 gives 19.
    for (const auto& c : { Case { 48, 0 }, Case { 60, 12 }, Case { 72, 24 }, Case { 67, 19 } })
    {
        p.transposePending = false;
        rig.block (128, { { 1, 0x95, c.note, 90 } });   // any channel
        EXPECT_TRUE (p.transposePending.load()) << c.note;
        EXPECT_EQ (p.pendingTransposeIndex.load(), c.index) << c.note;
    }

    for (int ignored : { 47, 73 })
    {
        p.transposePending = false;
        rig.block (128, { { 1, 0x90, ignored, 90 }, { 2, 0x90, 62, 0 } });   // velocity 0 is no note-on
        EXPECT_FALSE (p.transposePending.load()) << ignored;
    }

    // The later of two notes wins; the timer applies it.
    rig.block (128, { { 1, 0x90, 50, 90 }, { 9, 0x90, 65, 90 } });
    // The later note, 65, overwrites the earlier one: 65 - 48 = 17.
    EXPECT_EQ (p.pendingTransposeIndex.load(), 17);
    p.timerCallback (VkbrindleAudioProcessor::transposerAndDisplayTimerId);
    // The timer writes the pending index into row 1's transpose parameter.
    EXPECT_NEAR (rig.real ("brindle_row1_tp"), 17.0f, 1.0e-4);

    // Off again: taken over at the next playing block.
    rig.set (ParamDefinitionTable::midiTransposerIndex, 0.0f);
    // This playing block takes over the switch-off, so the note in the next block arms nothing.
    rig.block (128);
    rig.block (128, { { 1, 0x90, 61, 90 } });
    EXPECT_FALSE (p.transposePending.load());
}

TEST_F (BlockProcessing, RetriggerNoteRestartsEveryRowAssignedToIt)
{
    // Row 1 plays 36, 39, 42, ... ; row 3 sends its step number on controller 20.
    for (int step = 1; step <= 16; ++step)
    {
        rig.setById ("brindle_row1_step" + juce::String (step) + "note", (float) (step - 1) / 4.0f);
        rig.setById ("brindle_row3_step" + juce::String (step) + "val", (float) step / 127.0f);
    }
    rig.setById ("brindle_row3_targetmenu_main", 3.0f / 4.0f);
    rig.setById ("brindle_row3_targetmenu_cc", 20.0f / 128.0f);
    // Entries 0 and 2 assign rows 1 and 3 to note 60.
    p.retriggerNotes[0] = 60;
    p.retriggerNotes[2] = 60;

    play();
    rig.run (6000);                                    // steps 1 and 2 played
    // A note-on for 60 on channel 2 restarts both rows.
    rig.block (512, { { 0, 0x91, 60, 100 } });
    const auto after = rig.run (5000);                 // holds the next step of rows 1 and 3

    const auto notes = ProcessorRig::withStatus (after, noteOn);
    const auto steps3 = ProcessorRig::withStatus (after, controller);
    ASSERT_EQ (notes.size(), 1u);
    EXPECT_EQ (notes[0].data1, 36);        // step 1 again, not step 3
    ASSERT_EQ (steps3.size(), 1u);
    EXPECT_EQ (steps3[0].data2, 1);

    // An editor's request is taken at the start of the next block.
    p.engine->requestRestartRow (0);
    rig.block (16);
    // The restart request leaves the row's step counter at -1.
    EXPECT_EQ (p.engine->rowStates[0].stepCounter, -1);
}

TEST_F (BlockProcessing, BaseNoteSettingReachesRow1EveryBlock)
{
    // Row 1's first note then starts from 48 instead of 36.
    p.baseMidiNote = 48;
    play();
    const auto notes = ProcessorRig::withStatus (rig.run (600), noteOn);
    ASSERT_EQ (notes.size(), 1u);
    EXPECT_EQ (notes[0].data1, 48);
}

TEST_F (BlockProcessing, StepPositionsReachTheValuesOnTheTimer)
{
    play();
    rig.run (12000);
    // The displayed step does not change until the timer runs.
    EXPECT_EQ ((int) p.engine->row1StepValue.getValue(), 0);
    p.timerCallback (VkbrindleAudioProcessor::transposerAndDisplayTimerId);
    // Steps fall at 0, about 5513 and about 11025, so after 12000 samples row 1 is on its third
    // step, index 2.
    EXPECT_EQ ((int) p.engine->row1StepValue.getValue(), 2);
}

TEST_F (BlockProcessing, CustomScaleReachesTheNotesOnceTheTimerHasPublishedIt)
{
    rig.setById ("brindle_row1_step1note", 0.25f);   // D sharp above the base note: 39
    rig.setById ("brindle_row1_step2note", 0.25f);
    play();
    // The first step's note is 39 before the custom scale is switched on.
    ASSERT_EQ (ProcessorRig::withStatus (rig.run (600), noteOn).at (0).data1, 39);

    rig.setById ("brindle_customscale", 1.0f);
    rig.setById ("customkey4", 0.0f);              // D sharp off
    // The scale change reaches the notes only after the timer has published it.
    p.timerCallback (VkbrindleAudioProcessor::transposerAndDisplayTimerId);

    // Brings the total to 6200 samples, which covers step 2 at about 5513.
    const auto next = ProcessorRig::withStatus (rig.run (5600), noteOn);
    ASSERT_EQ (next.size(), 1u);
    EXPECT_NE (next[0].data1, 39);
}
