/*
 * Stress test of parameter writes from two threads. An audio thread runs beginBlock, checks the
 * engine for any half-applied state after each block and writes row 3 settings itself, while the
 * main thread acting as the message thread writes random menus, orders, speeds, scales and custom
 * keys and runs the restart and publish calls. checkConsistent recomputes every derived value from
 * the stored settings and counts mismatches. After the join, the last values written by each
 * thread must be the ones in force.
 */
#include <atomic>
#include <cmath>
#include <thread>

#include "SeqEngineFixture.h"

namespace
{
// Steps per window of the twelve row speeds.
constexpr int stepsPerWindow[12] = { 8, 4, 2, 1, 12, 6, 3, 3, 16, 8, 4, 2 };

// The four menu values for one row's target, in setParameter order.
struct Target
{
    float main, seq, midi, cc;
};

// Menu settings that each select a code without keeping an earlier one.
constexpr Target targets[] = {
    { 0, 0, 0, 0 }, { 1, 1, 0, 5 }, { 1, 2, 3, 6 }, { 1, 3, 1, 7 },
    { 2, 0, 1, 8 }, { 2, 2, 1, 9 }, { 2, 3, 2, 10 }, { 3, 1, 2, 128 }, { 4, 2, 0, 0 },
};
// The element count of targets, used as the exclusive bound for random picks.
constexpr int numTargets = (int) (sizeof (targets) / sizeof (targets[0]));

// Recomputes a row's code from its stored menus. For example {2, 3, 2, 10} gives midi 2 plus 3,
// which is 5. Main 3 or above gives 7, and main 2 with midi 0 gives 0.
int expectedCode (const SeqRowState& s)
{
    if (s.targetMain == 0) return 0;
    if (s.targetMain == 1) return s.targetSeq;
    if (s.targetMain == 2) return s.targetMidi == 0 ? 0 : s.targetMidi + 3;
    return 7;
}

void setTarget (VkTarnic_SeqEngine& e, int row, const Target& t)
{
    const auto prefix = juce::String ("brindle_row") + juce::String (row) + "_targetmenu_";
    // Menus in an order that passes through other codes on the way.
    setParameter (e, prefix + "cc", t.cc);
    setParameter (e, prefix + "midi", t.midi);
    setParameter (e, prefix + "seq", t.seq);
    setParameter (e, prefix + "main", t.main);
}

/** Everything the step loop reads that a half-applied change would make
    inconsistent. Returns the number of inconsistencies found. */
int checkConsistent (VkTarnic_SeqEngine& e)
{
    // Each failed check adds one, so the result counts mismatches rather than stopping at the
    // first one.
    int faults = 0;
    const auto& s1 = e.seqUnit.row1Settings;

    int codes[3] {};
    for (int r = 1; r < 3; ++r)
    {
        const auto& s = e.rowStates[(size_t) r];
        codes[r] = s.targetCode;
        faults += s.targetCode != expectedCode (s);
        // A row must be on exactly when its code is non-zero.
        faults += s.on != (s.targetCode != 0);
    }

    // LFO codes 7, 8 and 9 are the mod wheel, pitch bend and aftertouch, and they count toward the
    // shared MIDI flags like row codes 4, 5 and 6.
    const int lfo1 = e.getLfoSettings (0).targetCode, lfo2 = e.getLfoSettings (1).targetCode;
    faults += s1.rowsToGate != (codes[1] == 2 || codes[2] == 2);
    faults += s1.rowsToProb != (codes[1] == 3 || codes[2] == 3);
    faults += e.midiOutputFlags.modWheelInUse != (codes[1] == 4 || codes[2] == 4 || lfo1 == 7 || lfo2 == 7);
    faults += e.midiOutputFlags.pitchBendInUse != (codes[1] == 5 || codes[2] == 5 || lfo1 == 8 || lfo2 == 8);
    faults += e.midiOutputFlags.aftertouchChosen != (codes[1] == 6 || codes[2] == 6 || lfo1 == 9 || lfo2 == 9);
    faults += s1.lfo1ToPitch != (lfo1 == 1) || s1.lfo2ToGate != (lfo2 == 3) || s1.lfo2ToProb != (lfo2 == 4);

    // Every step an order yields must lie within length steps of its start, modulo 16. For
    // example, start 15 with length 3 must yield only steps 15, 0 and 1.
    for (int r = 0; r < 3; ++r)
    {
        auto& order = e.stepOrders[(size_t) r];
        const int length = order.getLength(), start = order.getStartStep();
        // 2 times length plus 1 counters run past two full cycles, so the wrap past step 15 is
        // exercised.
        for (int counter = 0; counter < 2 * length + 1; ++counter)
        {
            const int step = order.nextStep (counter);
            faults += ((step - start + 16) % 16) >= length;
        }

        const auto& clock = e.rowClocks[(size_t) r];
        // A clock's steps per window must match its speed index in the table, and only speed
        // indices 7 and above use the long window.
        faults += clock.getStepsPerWindow() != stepsPerWindow[clock.getSpeedIndex()];
        faults += clock.isLongWindow() != (clock.getSpeedIndex() >= 7);
        faults += ! std::isfinite (clock.getSamplesPerStep());
    }

    // The scale map must be exactly the table row for the stored scale index.
    faults += e.seqUnit.scale.map != ScaleTable::row (e.seqUnit.scale.scaleIndex);

    for (int k = 0; k < 12; ++k)
    {
        const int played = e.seqUnit.playedKey (k);
        faults += played < 0 || played > 11;
    }

    // The pitch is either noPitch or a valid MIDI note from 0 to 127.
    const int pitch = e.computeRow1Pitch (0.5f, 0.0f, 0.0f, 0.0f);
    faults += pitch != VkTarnic_SeqEngine::noPitch && (pitch < 0 || pitch > 127);
    return faults;
}

// 2000 writer iterations against an audio loop that runs until the writer is done and at least 10
// blocks have passed.
TEST (SeqEngineThreaded, SettingsAppliedFromAnotherThreadAreNeverSeenHalfDone)
{
    ParamDefinitionTable table;
    table.fillDefinitions();
    VkTarnic_SeqEngine engine { 44100.0f, 120.0f };
    applyDefaults (engine, table);

    constexpr int iterations = 2000;
    std::atomic<bool> writerDone { false }, audioStarted { false };
    // These plain ints are written only by the audio thread, and join makes them safe to read
    // afterwards.
    int audioFaults = 0, audioBlocks = 0, lastAudioTarget = 0;

    // The audio thread: block starts, consistency checks between them, and
    // host automation of row 3 and the lanes from inside its own blocks.
    std::thread audio ([&]
    {
        juce::Random rng (7);
        for (int block = 0; ! writerDone.load() || block < 10; ++block)
        {
            engine.beginBlock();
            audioFaults += checkConsistent (engine);

            // Every third block the audio thread writes row 3's target, one note and row 3's
            // speed, as host automation would.
            if (block % 3 == 0)
            {
                lastAudioTarget = rng.nextInt (numTargets);
                setTarget (engine, 3, targets[lastAudioTarget]);
                setParameter (engine, "brindle_row1_step" + juce::String (1 + block % 16) + "note", rng.nextFloat());
                setParameter (engine, "brindle_row3_seqspd", (float) rng.nextInt (12));
            }

            engine.publishStepPositions();
            ++audioBlocks;
            audioStarted.store (true);
        }
    });

    // The writers below must really overlap with the blocks, also on a loaded machine.
    while (! audioStarted.load())
        std::this_thread::yield();

    // The message thread: the editor's and the timers' changes, the custom
    // scale's rebuild and the Values.
    juce::Random rng (11);
    int lastTarget = 0, lastLength = 0, lastScale = 0;
    for (int i = 0; i < iterations; ++i)
    {
        lastTarget = rng.nextInt (numTargets);
        setTarget (engine, 2, targets[lastTarget]);

        for (int row = 1; row <= 3; ++row)
        {
            const auto prefix = "brindle_row" + juce::String (row) + "_";
            // nextInt(15) gives 0 to 14, so the expected length checked at the end is 2 to 16.
            // Only row 3's value survives the loop, which is why it is compared with
            // stepOrders[2].
            lastLength = rng.nextInt (15);
            setParameter (engine, prefix + "seqdir", (float) rng.nextInt (4));
            setParameter (engine, prefix + "seqstepsize", (float) lastLength);
            setParameter (engine, prefix + "seqstartstep", (float) rng.nextInt (16));
        }

        setParameter (engine, "brindle_row1_seqspd", (float) rng.nextInt (12));
        setParameter (engine, "brindle_swing_amount", rng.nextFloat());
        lastScale = rng.nextInt (23);
        setParameter (engine, "brindle_row1_scale", (float) lastScale);
        setParameter (engine, "brindle_lfo1_targetmenu_main", (float) rng.nextInt (3));
        setParameter (engine, "brindle_lfo1_targetmenu_seq", (float) rng.nextInt (7));
        setParameter (engine, "brindle_lfo2_targetmenu_main", (float) rng.nextInt (3));
        setParameter (engine, "brindle_lfo2_targetmenu_midi", (float) rng.nextInt (4));
        setParameter (engine, "brindle_customscale", (float) rng.nextInt (2));
        setParameter (engine, "customkey" + juce::String (1 + rng.nextInt (12)), (float) rng.nextInt (2));

        // Every eighth iteration a row restart is requested and the message-thread work, including
        // any custom-scale rebuild, is run.
        if (i % 8 == 0)
        {
            engine.requestRestartRow (rng.nextInt (3));
            engine.publishToMessageThread();
        }
    }

    writerDone = true;
    audio.join();

    EXPECT_EQ (audioFaults, 0);
    EXPECT_GT (audioBlocks, 10);

    // No change was lost between the two writers.
    engine.beginBlock();
    EXPECT_EQ (checkConsistent (engine), 0);
    // Row 2's controller must come from the message thread's last target and row 3's from the
    // audio thread's, so neither thread's writes overwrote the other's.
    EXPECT_EQ (engine.rowStates[1].targetCc, (int) targets[lastTarget].cc);
    EXPECT_EQ (engine.rowStates[2].targetCc, (int) targets[lastAudioTarget].cc);
    EXPECT_EQ (engine.stepOrders[2].getLength(), lastLength + 2);
    EXPECT_EQ (engine.seqUnit.scale.scaleIndex, lastScale);
}
} // namespace
