/*
 * Tests how the target menus (main, seq, midi, cc) resolve into each row's and each LFO's target
 * code, and how those codes set the row 1 routing flags, the MIDI output flags and the pitch-bend
 * centre request. For rows, main 0 gives code 0, main 1 gives the seq value, main 2 gives midi
 * plus 3, and main 3 or 4 gives 7. A menu value outside its menu keeps the previous code. Writes
 * go through setParameter and land at beginBlock, so most checks follow apply or set.
 */
#include <vector>

#include "SeqEngineFixture.h"

namespace
{
// One staged parameter write.
struct Change
{
    const char* id;
    float value;
};

// The changes are applied in order. row2Code and row3Code are the expected codes of rowStates[1]
// and rowStates[2].
struct RowTargetCase
{
    const char* label;
    std::vector<Change> changes;
    int row2Code;
    int row3Code;
};

class SeqEngineTargets : public SeqEngineFixture
{
protected:
    // With blockAfterEach each write lands in its own block; without it all writes are staged and
    // resolved together. The final beginBlock always runs, so the last write is never left staged.
    void apply (const std::vector<Change>& changes, bool blockAfterEach)
    {
        for (const auto& c : changes)
        {
            setParameter (engine, c.id, c.value);
            if (blockAfterEach)
                engine.beginBlock();
        }
        engine.beginBlock();
    }

    // exchange(false) reads and clears the request, so each check sees only requests raised since
    // the previous take.
    bool takeCentreRequest() { return engine.pitchBendCentreRequest.exchange (false); }
};

TEST_F (SeqEngineTargets, RowMenusResolveToTheirCodes)
{
    const RowTargetCase cases[] = {
        { "main 0", { { "brindle_row2_targetmenu_main", 0 } }, 0, 0 },
        { "velocity", { { "brindle_row2_targetmenu_main", 1 }, { "brindle_row2_targetmenu_seq", 1 } }, 1, 0 },
        { "gate", { { "brindle_row2_targetmenu_main", 1 }, { "brindle_row2_targetmenu_seq", 2 } }, 2, 0 },
        { "probability", { { "brindle_row3_targetmenu_seq", 3 }, { "brindle_row3_targetmenu_main", 1 } }, 0, 3 },
        { "seq menu 0 is none", { { "brindle_row2_targetmenu_main", 1 } }, 0, 0 },
        { "mod wheel", { { "brindle_row2_targetmenu_main", 2 }, { "brindle_row2_targetmenu_midi", 1 } }, 4, 0 },
        { "pitch bend", { { "brindle_row3_targetmenu_main", 2 }, { "brindle_row3_targetmenu_midi", 2 } }, 0, 5 },
        { "aftertouch", { { "brindle_row2_targetmenu_main", 2 }, { "brindle_row2_targetmenu_midi", 3 } }, 6, 0 },
        { "main 3 is controller", { { "brindle_row2_targetmenu_main", 3 } }, 7, 0 },
        { "main 4 is controller", { { "brindle_row3_targetmenu_main", 4 } }, 0, 7 },
        { "main 2.9 truncates to MIDI", { { "brindle_row2_targetmenu_midi", 1 }, { "brindle_row2_targetmenu_main", 2.9f } }, 4, 0 },
        { "controller number leaves the code", { { "brindle_row2_targetmenu_main", 3 }, { "brindle_row2_targetmenu_cc", 64 } }, 7, 0 },
        { "seq 4 keeps the previous code",
          { { "brindle_row2_targetmenu_main", 1 }, { "brindle_row2_targetmenu_seq", 2 }, { "brindle_row2_targetmenu_seq", 4 } }, 2, 0 },
        { "seq 7 on row 2 keeps it",
          { { "brindle_row2_targetmenu_main", 1 }, { "brindle_row2_targetmenu_seq", 3 }, { "brindle_row2_targetmenu_seq", 7 } }, 3, 0 },
        { "midi 4 keeps it",
          { { "brindle_row3_targetmenu_main", 2 }, { "brindle_row3_targetmenu_midi", 1 }, { "brindle_row3_targetmenu_midi", 4 } }, 0, 4 },
        // A code kept from another menu: main 1 with seq 5 keeps the MIDI code.
        { "switching main onto an out-of-menu seq keeps the old code",
          { { "brindle_row2_targetmenu_main", 2 }, { "brindle_row2_targetmenu_midi", 2 },
            { "brindle_row2_targetmenu_seq", 5 }, { "brindle_row2_targetmenu_main", 1 } }, 5, 0 },
    };

    // Each case is run both ways, so staging many writes in one block must resolve to the same
    // code as applying them one block at a time.
    for (bool blockAfterEach : { true, false })
    {
        for (const auto& c : cases)
        {
            // A fresh engine per case stops a code kept by one case from leaking into the next.
            VkTarnic_SeqEngine e { 44100.0f, 120.0f };
            applyDefaults (e, table);
            for (const auto& ch : c.changes)
            {
                setParameter (e, ch.id, ch.value);
                if (blockAfterEach)
                    e.beginBlock();
            }
            e.beginBlock();

            const auto label = juce::String (c.label) + (blockAfterEach ? " (block after each)" : " (one block)");
            EXPECT_EQ (e.rowStates[1].targetCode, c.row2Code) << label;
            EXPECT_EQ (e.rowStates[2].targetCode, c.row3Code) << label;
            // A row is on exactly when its code is non-zero.
            EXPECT_EQ (e.rowStates[1].on, c.row2Code != 0) << label;
            EXPECT_EQ (e.rowStates[2].on, c.row3Code != 0) << label;
        }
    }
}

// Fractional menu values are truncated, and the stored controller number keeps 128 even though it
// is not sent as 128.
TEST_F (SeqEngineTargets, MenusAndControllerReachTheRowState)
{
    apply ({ { "brindle_row3_targetmenu_main", 3 }, { "brindle_row3_targetmenu_seq", 2.7f },
             { "brindle_row3_targetmenu_midi", 1.2f }, { "brindle_row3_targetmenu_cc", 128 } }, false);
    const auto& s = engine.rowStates[2];
    EXPECT_EQ (s.targetMain, 3);
    EXPECT_EQ (s.targetSeq, 2);
    EXPECT_EQ (s.targetMidi, 1);
    EXPECT_EQ (s.targetCc, 128);
    // The menu's last entry sends controller 127, never 0 (bank select).
    EXPECT_EQ (s.outputControllerNumber(), 127);

    // 74.9 truncates to controller 74.
    set ("brindle_row3_targetmenu_cc", 74.9f);
    EXPECT_EQ (s.outputControllerNumber(), 74);
}

// rowsToGate follows any row on code 2 and rowsToProb any row on code 3, each row independently.
TEST_F (SeqEngineTargets, RowsAimedAtGateAndProbabilitySetTheirFlagsIndependently)
{
    apply ({ { "brindle_row2_targetmenu_main", 1 }, { "brindle_row2_targetmenu_seq", 2 },
             { "brindle_row3_targetmenu_main", 1 }, { "brindle_row3_targetmenu_seq", 3 } }, false);
    EXPECT_TRUE (row1().rowsToGate);
    EXPECT_TRUE (row1().rowsToProb);

    // Moving row 2 to velocity clears the gate flag, while row 3 still holds the probability flag.
    set ("brindle_row2_targetmenu_seq", 1);
    EXPECT_FALSE (row1().rowsToGate);
    EXPECT_TRUE (row1().rowsToProb);

    set ("brindle_row3_targetmenu_main", 0);
    EXPECT_FALSE (row1().rowsToProb);
}

// For LFOs, main 2 with midi 1 gives code 7, which is the midi value plus 6, not plus 3 as for
// rows.
TEST_F (SeqEngineTargets, ModWheelFlagStaysWhileAnyRowOrLfoUsesIt)
{
    apply ({ { "brindle_row2_targetmenu_main", 2 }, { "brindle_row2_targetmenu_midi", 1 },
             { "brindle_lfo1_targetmenu_main", 2 }, { "brindle_lfo1_targetmenu_midi", 1 } }, false);
    EXPECT_EQ (lfoCode (0), 7);
    EXPECT_TRUE (engine.midiOutputFlags.modWheelInUse);

    // Row 2 leaves the mod wheel, but LFO 1 still uses it, so the flag stays.
    set ("brindle_row2_targetmenu_main", 0);
    EXPECT_TRUE (engine.midiOutputFlags.modWheelInUse);

    set ("brindle_lfo1_targetmenu_midi", 2);   // LFO 1 to pitch bend
    EXPECT_FALSE (engine.midiOutputFlags.modWheelInUse);
    EXPECT_TRUE (engine.midiOutputFlags.pitchBendInUse);

    set ("brindle_lfo1_targetmenu_main", 3);   // controller: enters no flag
    EXPECT_EQ (lfoCode (0), 10);
    EXPECT_FALSE (engine.midiOutputFlags.pitchBendInUse);
}

// LFO 2 on aftertouch gives code 9 (midi 3 plus 6).
TEST_F (SeqEngineTargets, AftertouchFlagStaysWhileAnyRowOrLfoUsesIt)
{
    apply ({ { "brindle_lfo2_targetmenu_main", 2 }, { "brindle_lfo2_targetmenu_midi", 3 } }, false);
    EXPECT_EQ (lfoCode (1), 9);
    EXPECT_TRUE (engine.midiOutputFlags.aftertouchChosen);

    apply ({ { "brindle_row3_targetmenu_main", 2 }, { "brindle_row3_targetmenu_midi", 3 } }, false);
    EXPECT_TRUE (engine.rowStates[2].on);

    // Row 3 still holds aftertouch, so the flag stays set.
    set ("brindle_lfo2_targetmenu_midi", 1);   // LFO 2 to the modulation wheel
    EXPECT_TRUE (engine.midiOutputFlags.aftertouchChosen);

    set ("brindle_row3_targetmenu_main", 3);   // row 3 to a controller
    EXPECT_FALSE (engine.midiOutputFlags.aftertouchChosen);
    // The mod wheel flag comes from LFO 2's new mod wheel target, not from row 3.
    EXPECT_TRUE (engine.midiOutputFlags.modWheelInUse);
}

// Only seq 1 routes to pitch, 3 to gate and 4 to probability; 2, 5 and 0 set no row 1 flag.
TEST_F (SeqEngineTargets, LfoCodesSetTheRow1RoutingFlags)
{
    struct Case { int seq; bool pitch, gate, prob; };
    const Case cases[] = { { 1, true, false, false }, { 2, false, false, false }, { 3, false, true, false },
                           { 4, false, false, true }, { 5, false, false, false }, { 0, false, false, false } };

    set ("brindle_lfo1_targetmenu_main", 1);
    set ("brindle_lfo2_targetmenu_main", 1);

    for (const auto& c : cases)
    {
        set ("brindle_lfo1_targetmenu_seq", (float) c.seq);
        EXPECT_EQ (lfoCode (0), c.seq);
        EXPECT_EQ (row1().lfo1ToPitch, c.pitch) << c.seq;
        EXPECT_EQ (row1().lfo1ToGate, c.gate) << c.seq;
        EXPECT_EQ (row1().lfo1ToProb, c.prob) << c.seq;
        // Writing LFO 1's menus never touches LFO 2's flags.
        EXPECT_FALSE (row1().lfo2ToPitch || row1().lfo2ToGate || row1().lfo2ToProb);
    }

    for (const auto& c : cases)
    {
        set ("brindle_lfo2_targetmenu_seq", (float) c.seq);
        EXPECT_EQ (row1().lfo2ToPitch, c.pitch) << c.seq;
        EXPECT_EQ (row1().lfo2ToGate, c.gate) << c.seq;
        EXPECT_EQ (row1().lfo2ToProb, c.prob) << c.seq;
    }

    // A seq menu beyond 6 keeps the code; main 0 clears it.
    set ("brindle_lfo1_targetmenu_seq", 3);
    // Seq 7 is outside the menu, so LFO 1 keeps code 3 and its gate flag.
    set ("brindle_lfo1_targetmenu_seq", 7);
    EXPECT_TRUE (row1().lfo1ToGate);
    set ("brindle_lfo1_targetmenu_main", 0);
    EXPECT_FALSE (row1().lfo1ToGate);
    // Main 0 also marks the LFO inactive.
    EXPECT_FALSE (engine.getLfoSettings (0).active);
}

TEST_F (SeqEngineTargets, PitchBendCentreIsOwedByEveryChangeOfARowOnPitchBend)
{
    // Entering pitch bend owes nothing.
    apply ({ { "brindle_row2_targetmenu_main", 2 }, { "brindle_row2_targetmenu_midi", 2 } }, true);
    // Row 2 is on pitch bend: code 5, midi 2 plus 3.
    EXPECT_EQ (rowCode (1), 5);
    EXPECT_FALSE (takeCentreRequest());

    // Staying on pitch bend while the controller number changes still owes one.
    set ("brindle_row2_targetmenu_cc", 20);
    EXPECT_EQ (rowCode (1), 5);
    EXPECT_TRUE (takeCentreRequest());

    // Raised at the block start that applies the change, not before.
    setParameter (engine, "brindle_row2_targetmenu_midi", 1);
    EXPECT_FALSE (takeCentreRequest());
    engine.beginBlock();
    EXPECT_EQ (rowCode (1), 4);
    EXPECT_TRUE (takeCentreRequest());

    // Changes of a row not on pitch bend owe nothing.
    set ("brindle_row2_targetmenu_cc", 30);
    EXPECT_FALSE (takeCentreRequest());

    // Leaving within one block (pitch bend, then away) still owes one.
    setParameter (engine, "brindle_row2_targetmenu_midi", 2);
    engine.beginBlock();
    setParameter (engine, "brindle_row2_targetmenu_main", 3);
    setParameter (engine, "brindle_row2_targetmenu_main", 0);
    engine.beginBlock();
    EXPECT_TRUE (takeCentreRequest());

    // An LFO leaving pitch bend owes none.
    apply ({ { "brindle_lfo2_targetmenu_main", 2 }, { "brindle_lfo2_targetmenu_midi", 2 } }, true);
    EXPECT_TRUE (engine.midiOutputFlags.pitchBendInUse);
    set ("brindle_lfo2_targetmenu_main", 0);
    EXPECT_FALSE (engine.midiOutputFlags.pitchBendInUse);
    EXPECT_FALSE (takeCentreRequest());
}
} // namespace
