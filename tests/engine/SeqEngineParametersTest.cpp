/*
 * Tests how the sequencer engine turns named parameter writes into its fields. It checks the
 * defaults pass, the conversion rule of each parameter group, that bad indices and ignored ids
 * change nothing, that staged writes wait for beginBlock, and that the custom-scale rebuild
 * crosses to the message thread. The Getter factories wrap each field read in a lambda returning
 * double, so one table of ApplyCase rows can drive a single write-then-read loop.
 */
#include <functional>
#include <limits>

#include "SeqEngineFixture.h"

namespace
{
using Getter = std::function<double (const VkTarnic_SeqEngine&)>;

// One parameter write by id, and the value the field read by get must hold afterwards.
struct ApplyCase
{
    const char* id;
    float value;
    double expected;
    Getter get;
};

// Rows are indexed 0 to 2 here, so row 0 is the parameter ids' row1.
const SeqRowClock& clock (const VkTarnic_SeqEngine& e, int row) { return e.rowClocks[(size_t) row]; }
const SeqStepOrder& order (const VkTarnic_SeqEngine& e, int row) { return e.stepOrders[(size_t) row]; }

// Each factory captures its row by value, so the returned lambda stays valid after the call.
Getter orderMode (int row)   { return [row] (const VkTarnic_SeqEngine& e) { return order (e, row).getMode(); }; }
Getter orderLength (int row) { return [row] (const VkTarnic_SeqEngine& e) { return order (e, row).getLength(); }; }
Getter orderStart (int row)  { return [row] (const VkTarnic_SeqEngine& e) { return order (e, row).getStartStep(); }; }
Getter clockSpeed (int row)  { return [row] (const VkTarnic_SeqEngine& e) { return clock (e, row).getSpeedIndex(); }; }
Getter swingAmount (int row) { return [row] (const VkTarnic_SeqEngine& e) { return clock (e, row).getSwingAmount(); }; }
Getter swingSign (int row)   { return [row] (const VkTarnic_SeqEngine& e) { return clock (e, row).getSwingSign(); }; }
Getter slave (int row)       { return [row] (const VkTarnic_SeqEngine& e) { return e.rowStates[(size_t) row].slave.load(); }; }
// Reads row 1's lane at a step counted from 0, while the parameter ids count steps from 1.
Getter lane (int lane, int step)
{
    return [lane, step] (const VkTarnic_SeqEngine& e) { return e.seqUnit.row1Lane (lane, step); };
}

const Getter root = [] (const VkTarnic_SeqEngine& e) { return e.seqUnit.row1Settings.root.load(); };
const Getter scaleIndex = [] (const VkTarnic_SeqEngine& e) { return e.seqUnit.scale.scaleIndex; };
// Slot 1 of the active scale map: the key C# is played as.
const Getter scaleEntry1 = [] (const VkTarnic_SeqEngine& e) { return e.seqUnit.scale.map[1]; };
const Getter knobRange = [] (const VkTarnic_SeqEngine& e) { return e.seqUnit.row1Settings.knobRange.load(); };
const Getter globalOctave = [] (const VkTarnic_SeqEngine& e) { return e.seqUnit.row1Settings.globalOctaveOffset.load(); };
const Getter transpose = [] (const VkTarnic_SeqEngine& e) { return e.seqUnit.row1Settings.transposeOffset.load(); };
const Getter channel = [] (const VkTarnic_SeqEngine& e) { return e.midiChannel.load(); };
const Getter mute = [] (const VkTarnic_SeqEngine& e) { return e.midiMute.load(); };
const Getter customOn = [] (const VkTarnic_SeqEngine& e) { return e.seqUnit.customOn.load(); };
const Getter customRoot = [] (const VkTarnic_SeqEngine& e) { return e.seqUnit.customRoot.load(); };
// isKeyOn takes a 0-based key, so index 2 is the id "customkey3".
const Getter key3 = [] (const VkTarnic_SeqEngine& e) { return e.seqUnit.isKeyOn (2); };
const Getter row2Min = [] (const VkTarnic_SeqEngine& e) { return e.seqUnit.row2OutputRange.outputMin.load(); };
const Getter row3Range = [] (const VkTarnic_SeqEngine& e) { return e.seqUnit.row3OutputRange.outputRange.load(); };
const Getter row2Value10 = [] (const VkTarnic_SeqEngine& e) { return e.seqUnit.row2Values[9].load(); };
const Getter row3Switch16 = [] (const VkTarnic_SeqEngine& e) { return e.seqUnit.row3OnOff[15].load(); };
const Getter lfo1Depth = [] (const VkTarnic_SeqEngine& e) { return e.getLfoSettings (0).depth; };
const Getter lfo2Sync = [] (const VkTarnic_SeqEngine& e) { return e.getLfoSettings (1).sync; };
const Getter lfo1Rate = [] (const VkTarnic_SeqEngine& e) { return e.getLfoSettings (0).rateKnob; };
const Getter lfo2Shape = [] (const VkTarnic_SeqEngine& e) { return e.getLfoOscillator (1).getShape(); };
const Getter lfo1PhaseOffset = [] (const VkTarnic_SeqEngine& e) { return e.getLfoOscillator (0).getPhaseOffset(); };

class SeqEngineParameters : public SeqEngineFixture {};

// Every row starts forward over all 16 steps from step 0, at speed index 1, at the fixture
// engine's 44100 Hz rate.
TEST_F (SeqEngineParameters, DefaultsPassLeavesThePlainSequence)
{
    for (int r = 0; r < 3; ++r)
    {
        EXPECT_EQ (order (engine, r).getMode(), 0);
        EXPECT_EQ (order (engine, r).getLength(), 16);
        EXPECT_EQ (order (engine, r).getStartStep(), 0);
        EXPECT_EQ (clock (engine, r).getSpeedIndex(), 1);   // "1/16"
        EXPECT_EQ (clock (engine, r).getSampleRate(), 44100.0f);
    }

    // Only rows 2 and 3 (indices 1 and 2) have target menus, and both start on code 0 and switched
    // off.
    for (int r = 1; r < 3; ++r)
    {
        EXPECT_EQ (rowCode (r), 0);
        EXPECT_FALSE (engine.rowStates[(size_t) r].on);
    }

    // After defaults, every row 2 and row 3 step switch is on, and every row 1 step has velocity
    // 0.79, octave 0 and probability 1.
    for (int s = 0; s < 16; ++s)
    {
        EXPECT_TRUE (engine.seqUnit.row2OnOff[(size_t) s].load());
        EXPECT_TRUE (engine.seqUnit.row3OnOff[(size_t) s].load());
        EXPECT_FLOAT_EQ (engine.seqUnit.row1Lane (VkTarnic_SeqUnit::velocityLane, s), 0.79f);
        EXPECT_FLOAT_EQ (engine.seqUnit.row1Lane (VkTarnic_SeqUnit::octaveLane, s), 0.0f);
        EXPECT_FLOAT_EQ (engine.seqUnit.row1Lane (VkTarnic_SeqUnit::probabilityLane, s), 1.0f);
    }

    EXPECT_EQ (row1().knobRange.load(), 12.0f);
    EXPECT_EQ (row1().globalOctaveOffset.load(), 0);
    EXPECT_EQ (row1().transposeOffset.load(), 0);
    EXPECT_EQ (engine.midiChannel.load(), 1);
    EXPECT_FALSE (engine.midiMute.load());
    EXPECT_EQ (lfoCode (0), 0);
    EXPECT_EQ (lfoCode (1), 0);
    EXPECT_FLOAT_EQ (engine.getLfoSettings (0).depth, 0.0f);
    EXPECT_FALSE (engine.seqUnit.isRebuildPending());   // every key was on already
    // No pitch-bend centre is owed and no MIDI output flag is raised until a row or an LFO targets
    // MIDI.
    EXPECT_FALSE (engine.pitchBendCentreRequest.load());
    EXPECT_FALSE (engine.midiOutputFlags.modWheelInUse || engine.midiOutputFlags.pitchBendInUse
                  || engine.midiOutputFlags.aftertouchChosen);
}

// The cases run in order on one engine, so a later case sees every earlier write, for example the
// three root writes in a row.
TEST_F (SeqEngineParameters, EveryGroupReachesItsFieldInItsOwnUnits)
{
    // Rounded groups: seqstepsize 13.6 gives round 14 plus 2, so length 16, and root 12 or 11.5
    // both end on 11, the top note. Truncated groups: knobrange n gives 12 times (n plus 1), so
    // 2.9 gives 36; goct gives (n minus 2) times 12, so 4 gives 24; tp gives n minus 12, so 12.7
    // gives 0; midich gives n plus 1, so 0.9 gives 1. The swing polarity switch reads as sign -1.
    const ApplyCase cases[] = {
        // Rounded half away from zero: direction, length, start step, speed, root.
        { "brindle_row1_seqdir", 2.5f, 3, orderMode (0) },
        { "brindle_row2_seqdir", 2.4f, 2, orderMode (1) },
        { "brindle_row3_seqdir", 6.0f, 5, orderMode (2) },          // 6 is the random walk too
        { "brindle_row1_seqstepsize", 2.5f, 5, orderLength (0) },   // round(2.5) + 2
        { "brindle_row2_seqstepsize", 0.0f, 2, orderLength (1) },
        { "brindle_row3_seqstepsize", 13.6f, 16, orderLength (2) },
        { "brindle_row1_seqstartstep", 2.6f, 3, orderStart (0) },
        { "brindle_row2_seqstartstep", 0.5f, 1, orderStart (1) },
        { "brindle_row3_seqstartstep", 15.0f, 15, orderStart (2) },
        { "brindle_row1_seqspd", 2.6f, 3, clockSpeed (0) },
        { "brindle_row2_seqspd", 7.5f, 8, clockSpeed (1) },
        { "brindle_row3_seqspd", 0.4f, 0, clockSpeed (2) },
        { "brindle_row1_root", 2.5f, 3, root },
        { "brindle_row1_root", 12.0f, 11, root },
        { "brindle_row1_root", 11.5f, 11, root },
        // Truncated: scale, knob range, global octave, transpose, channel, custom root.
        { "brindle_row1_scale", 2.6f, 2, scaleIndex },
        { "brindle_row1_scale", 1.99f, 0, scaleEntry1 },            // Major: C# plays C
        { "brindle_row1_scale", 22.9f, 22, scaleIndex },
        { "brindle_row1_knobrange", 0.0f, 12, knobRange },
        { "brindle_row1_knobrange", 2.9f, 36, knobRange },
        { "brindle_row1_knobrange", 4.0f, 60, knobRange },
        { "brindle_row1_goct", 0.0f, -24, globalOctave },
        { "brindle_row1_goct", 2.9f, 0, globalOctave },
        { "brindle_row1_goct", 4.0f, 24, globalOctave },
        { "brindle_row1_tp", 0.0f, -12, transpose },
        { "brindle_row1_tp", 12.7f, 0, transpose },
        { "brindle_row1_tp", 24.0f, 12, transpose },
        { "brindle_midi_midich", 15.0f, 16, channel },
        { "brindle_midi_midich", 0.9f, 1, channel },
        { "brindle_customscaleroot", 5.9f, 5, customRoot },
        { "customkey3", 0.99f, 0, key3 },
        // Switches are on above 0.
        { "brindle_midimute", 0.01f, 1, mute },
        { "brindle_row2_slave", 0.01f, 1, slave (1) },
        { "brindle_row3_slave", 0.0f, 0, slave (2) },
        { "brindle_row3_step16onoff", 0.01f, 1, row3Switch16 },
        { "brindle_row3_step16onoff", 0.0f, 0, row3Switch16 },
        { "brindle_customscale", 0.01f, 1, customOn },
        { "brindle_swing_polarity", 0.01f, -1, swingSign (1) },
        { "brindle_lfo2_ratesync", 0.01f, 1, lfo2Sync },
        // Plain values.
        { "brindle_swing_amount", 0.5f, 0.5, swingAmount (0) },
        { "brindle_swing_amount", 0.25f, 0.25, swingAmount (2) },
        { "brindle_row2_outputmin", 0.25f, 0.25, row2Min },
        { "brindle_row3_outputrange", 0.75f, 0.75, row3Range },
        { "brindle_row2_step10val", 0.3f, 0.3, row2Value10 },
        { "brindle_row1_step1note", 0.3f, 0.3, lane (VkTarnic_SeqUnit::noteLane, 0) },
        { "brindle_row1_step16oct", 2.5f, 6.0, lane (VkTarnic_SeqUnit::octaveLane, 15) },   // not a rounded octave
        { "brindle_row1_step7oct", 0.0f, -24.0, lane (VkTarnic_SeqUnit::octaveLane, 6) },
        { "brindle_row1_step2velo", 0.6f, 0.6, lane (VkTarnic_SeqUnit::velocityLane, 1) },
        { "brindle_row1_step3gate", 0.1f, 0.1, lane (VkTarnic_SeqUnit::gateLane, 2) },
        { "brindle_row1_step4prob", 0.2f, 0.2, lane (VkTarnic_SeqUnit::probabilityLane, 3) },
        { "brindle_row1_step5tie", 1.0f, 1.0, lane (VkTarnic_SeqUnit::tieLane, 4) },
        { "brindle_row1_step6mute", 1.0f, 1.0, lane (VkTarnic_SeqUnit::muteLane, 5) },
        // LFOs, in the LFO's own units.
        { "brindle_lfo1_depth", 0.75f, 0.5, lfo1Depth },
        { "brindle_lfo1_rate", 0.5f, 0.5, lfo1Rate },
        { "brindle_lfo2_shape", 0.99f, 4, lfo2Shape },
        { "brindle_lfo2_shape", 1.0f, 5, lfo2Shape },
        { "brindle_lfo1_phase", 1.0f, 0.5, lfo1PhaseOffset },
    };

    // Each write is read back straight after set.
    for (const auto& c : cases)
    {
        set (c.id, c.value);
        // The 1e-6 tolerance absorbs float-to-double error, since 0.3f as a double is
        // 0.30000001192..., not 0.3.
        EXPECT_NEAR (c.get (engine), c.expected, 1.0e-6) << c.id << " = " << c.value;
    }
}

// The note lane of row 1 step 9 is first given a non-default value, so the lane comparison below
// has a written value to protect and not only defaults.
TEST_F (SeqEngineParameters, IndicesOutsideTheTableChangeNothing)
{
    engine.applyParameter (ParamDefinitionTable::row1StepIndex (9, 0), 0.625f);
    engine.beginBlock();
    EXPECT_FLOAT_EQ (engine.seqUnit.row1Lane (VkTarnic_SeqUnit::noteLane, 8), 0.625f);

    // The indices cover one below the table, one past its end and the most negative int, which
    // would overflow if negated or offset.
    for (int index : { -1, ParamDefinitionTable::numParameters, std::numeric_limits<int>::min() })
        engine.applyParameter (index, 3.0f);
    engine.beginBlock();

    // A bad index that reached a lane or a setting would show here.
    VkTarnic_SeqEngine reference { 44100.0f, 120.0f };
    applyDefaults (reference, table);
    // The reference engine gets the same valid write, so the bad indices are the only difference
    // between the two engines.
    reference.applyParameter (ParamDefinitionTable::row1StepIndex (9, 0), 0.625f);
    reference.beginBlock();
    EXPECT_EQ (engine.midiChannel.load(), reference.midiChannel.load());
    EXPECT_EQ (engine.seqUnit.scale.scaleIndex, reference.seqUnit.scale.scaleIndex);
    EXPECT_EQ (engine.seqUnit.row1Settings.transposeOffset.load(), reference.seqUnit.row1Settings.transposeOffset.load());
    // All 7 lanes by 16 steps are compared exactly.
    for (int lane = 0; lane < 7; ++lane)
        for (int step = 0; step < 16; ++step)
            EXPECT_EQ (engine.seqUnit.row1Lane (lane, step), reference.seqUnit.row1Lane (lane, step)) << lane << " " << step;
    // Samples per step covers the clock's speed and swing state in one number.
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ (engine.rowClocks[(size_t) row].getSamplesPerStep(), reference.rowClocks[(size_t) row].getSamplesPerStep()) << row;
}

TEST_F (SeqEngineParameters, ProcessorsOwnAndTriggerParametersChangeNothing)
{
    // These ids must all be ignored by the engine: a value of 1.0 for each leaves every checked
    // field as after defaults.
    const char* ignored[] = { "dummy1", "mainmode_brindle", "mainmode_falwen", "brindle_snapshot",
                              "brindle_midi_miditransp", "brindle_row2_rndrange", "brindle_row3_rndrange",
                              "brindle_midichlock", "rnd_seq1_note", "rst_seq1_mute" };

    for (auto id : ignored)
        setParameter (engine, id, 1.0f);
    engine.beginBlock();

    // Everything still as after the defaults pass (index 0 and the triggers
    // share slots with nothing, but a wrong map would put them on a lane).
    VkTarnic_SeqEngine reference { 44100.0f, 120.0f };
    applyDefaults (reference, table);
    EXPECT_EQ (engine.midiChannel.load(), reference.midiChannel.load());
    EXPECT_EQ (engine.midiMute.load(), reference.midiMute.load());
    for (int i = 0; i < 7; ++i)
        for (int s = 0; s < 16; ++s)
            EXPECT_EQ (engine.seqUnit.row1Lane (i, s), reference.seqUnit.row1Lane (i, s)) << i << " " << s;
    for (int s = 0; s < 16; ++s)
    {
        EXPECT_EQ (engine.seqUnit.row2Values[(size_t) s].load(), reference.seqUnit.row2Values[(size_t) s].load());
        EXPECT_EQ (engine.seqUnit.row3Values[(size_t) s].load(), reference.seqUnit.row3Values[(size_t) s].load());
    }
    // The transpose offset stays 0 even though brindle_midi_miditransp was written.
    EXPECT_EQ (engine.seqUnit.row1Settings.transposeOffset.load(), 0);
    EXPECT_EQ (rowCode (1), 0);
    EXPECT_EQ (rowCode (2), 0);
    EXPECT_FALSE (engine.rowStates[1].slave.load());
}

// setParameter only stages a write. The fields keep their old values until beginBlock applies it,
// and stepsize 2 then becomes length 4 (2 plus 2).
TEST_F (SeqEngineParameters, StagedChangesWaitForTheBlockStart)
{
    setParameter (engine, "brindle_row1_seqstepsize", 2.0f);
    setParameter (engine, "brindle_row1_scale", 1.0f);
    setParameter (engine, "brindle_row2_seqspd", 3.0f);
    EXPECT_EQ (order (engine, 0).getLength(), 16);
    EXPECT_EQ (engine.seqUnit.scale.scaleIndex, 0);
    EXPECT_EQ (clock (engine, 1).getSpeedIndex(), 1);

    engine.beginBlock();
    EXPECT_EQ (order (engine, 0).getLength(), 4);
    EXPECT_EQ (engine.seqUnit.scale.scaleIndex, 1);
    EXPECT_EQ (clock (engine, 1).getSpeedIndex(), 3);
}

// Custom keys 1, 5 and 8 are on and the rest off. The map is not rebuilt in the audio block: the
// block only marks a rebuild as pending.
TEST_F (SeqEngineParameters, CustomKeysRebuildOnTheMessageThreadAndReachThePitch)
{
    set ("brindle_customscale", 1.0f);
    for (int key = 1; key <= 12; ++key)
        setParameter (engine, "customkey" + juce::String (key), (key == 1 || key == 5 || key == 8) ? 1.0f : 0.0f);
    engine.beginBlock();
    EXPECT_TRUE (engine.seqUnit.isRebuildPending());
    // Until the message thread runs, the custom scale text is still the identity map of all twelve
    // keys.
    EXPECT_EQ (engine.seqUnit.customScaleText.toString(), "0_1_2_3_4_5_6_7_8_9_10_11");

    // publishToMessageThread does the rebuild, and the next block picks up the result, so both
    // calls are needed before the new map is seen.
    engine.publishToMessageThread();
    engine.beginBlock();
    // Each of the twelve keys now maps to one of the on keys 0, 4 and 7.
    EXPECT_EQ (engine.seqUnit.customScaleText.toString(), "0_0_0_4_4_4_7_7_7_7_7_7");
    EXPECT_EQ ((int) engine.seqUnit.customScaleOn.getValue(), 1);
    // D (knob share 2 semitones above base note 36) plays C.
    EXPECT_EQ (engine.computeRow1Pitch (2.0f / 12.0f + 0.001f, 0.0f, 0.0f, 0.0f), 36);

    // With every key off there is no key to play, so the pitch is noPitch and not a note.
    for (int key = 1; key <= 12; ++key)
        setParameter (engine, "customkey" + juce::String (key), 0.0f);
    engine.publishToMessageThread();
    engine.beginBlock();
    EXPECT_EQ (engine.computeRow1Pitch (0.5f, 0.0f, 0.0f, 0.0f), VkTarnic_SeqEngine::noPitch);
}
} // namespace
