/*
 * Checks the parameter definition table's four parallel lists (ids, names, ranges, defaults) for
 * length, distinct ids, fixed positions, index formulas, host names, ranges and normalised
 * defaults. It then builds host parameters from the same table inside a bare processor and checks
 * their metadata, step counts, text conversion and what reaches the listener. Every test reads one
 * table that is filled once on first use. TableProcessor adds the 265 parameters in table order
 * and records each (id, value) its listener receives, so the tests can count and inspect reports.
 */
#include <gtest/gtest.h>

#include <set>

#include "parameters/HostParameterFactory.h"
#include "parameters/ParamDefinitionTable.h"
#include "support/StubAudioProcessor.h"

namespace
{
// Shared by every test in this file, so fillDefinitions runs only once however many tests call it.
const ParamDefinitionTable& table()
{
    // A function-local static is initialised on the first call only, through the immediately
    // invoked lambda; later calls return the same filled, const table.
    static const ParamDefinitionTable t = []
    {
        ParamDefinitionTable built;
        built.fillDefinitions();
        return built;
    }();
    return t;
}

// juce::StringArray::indexOf returns -1 for an id it does not hold, so an unknown id fails the
// position checks rather than matching a real index.
int indexOf (const char* id) { return table().ids.indexOf (id); }
} // namespace

// Index i of each list describes the same parameter, so all four lists must have one entry per
// parameter.
TEST (ParamDefinitionTable, HasFourParallelListsOf265WithDistinctIds)
{
    EXPECT_EQ (table().ids.size(), 265);
    EXPECT_EQ (table().names.size(), 265);
    EXPECT_EQ (table().ranges.size(), 265);
    EXPECT_EQ (table().defaults.size(), 265);

    // A duplicate id would collapse in the set, leaving its size below 265 even though the list
    // size is right.
    std::set<juce::String> unique;
    for (const auto& id : table().ids)
    {
        EXPECT_TRUE (id.isNotEmpty());
        unique.insert (id);
    }
    EXPECT_EQ (unique.size(), 265u);

    for (const auto& name : table().names)
        EXPECT_TRUE (name.isNotEmpty());
}

// Row 1 holds seven lanes per step from index 3, so step 2 note is 3 + 7 = 10 and step 16 mute is
// 3 + 7 × 15 + 6 = 114. Rows 2 and 3 hold two lanes per step from 124 and 168 (row 2 step 10 val
// is 124 + 2 × 9 = 142). The randomise and reset triggers alternate from 251, so rst_seq1_mute is
// 251 + 2 × 6 + 1 = 264.
TEST (ParamDefinitionTable, IdsSitAtTheirFixedIndices)
{
    const std::pair<const char*, int> cases[] = {
        { "dummy1", 0 },
        { "mainmode_falwen", 2 },
        { "brindle_row1_step1note", 3 },
        { "brindle_row1_step1mute", 9 },
        { "brindle_row1_step2note", 10 },
        { "brindle_row1_step16mute", 114 },
        { "brindle_row1_seqdir", 115 },
        { "brindle_row1_tp", 123 },
        { "brindle_row2_step1val", 124 },
        { "brindle_row2_step10val", 142 },
        { "brindle_row2_step16onoff", 155 },
        { "brindle_row2_targetmenu_cc", 167 },
        { "brindle_row3_step1val", 168 },
        { "brindle_row3_step16onoff", 199 },
        { "brindle_lfo1_rate", 212 },
        { "brindle_lfo2_targetmenu_cc", 229 },
        { "brindle_snapshot", 232 },
        { "brindle_customscaleroot", 236 },
        { "customkey1", 237 },
        { "customkey12", 248 },
        { "brindle_midichlock", 250 },
        { "rnd_seq1_note", 251 },
        { "rst_seq1_note", 252 },
        { "rnd_seq1_mute", 263 },
        { "rst_seq1_mute", 264 },
    };

    for (const auto& [id, index] : cases)
        EXPECT_EQ (indexOf (id), index) << id;
}

// Each named constant or index helper must point at the id it is named for. Lane 2 is velocity in
// the lane order note, oct, velo, gate, prob, tie, mute, so both trigger helpers are checked at
// that lane.
TEST (ParamDefinitionTable, NamedIndexConstantsNameTheirParameters)
{
    using T = ParamDefinitionTable;
    const std::pair<const char*, int> cases[] = {
        { "brindle_row1_root", T::row1RootIndex },
        { "brindle_row1_scale", T::row1ScaleIndex },
        { "brindle_row1_knobrange", T::knobRangeIndex },
        { "brindle_row1_tp", T::transposeIndex },
        { "brindle_row2_rndrange", T::row2RandomRangeIndex },
        { "brindle_row3_rndrange", T::row3RandomRangeIndex },
        { "brindle_snapshot", T::snapshotIndex },
        { "brindle_midi_miditransp", T::midiTransposerIndex },
        { "brindle_midi_midich", T::midiChannelIndex },
        { "brindle_midichlock", T::midiChannelLockIndex },
        { "brindle_row1_seqspd", T::rowSpeedIndices[0] },
        { "brindle_row2_seqspd", T::rowSpeedIndices[1] },
        { "brindle_row3_seqspd", T::rowSpeedIndices[2] },
        { "customkey1", T::customKeyIndex (1) },
        { "rnd_seq1_velo", T::laneRandomiseIndex (2) },
        { "rst_seq1_velo", T::laneResetIndex (2) },
    };

    for (const auto& [id, index] : cases)
        EXPECT_EQ (table().ids[index], id) << index;
}

// row1StepIndex is checked against the table itself. The row 2 and row 3 formulas are written
// inline: row 3 step 16 onoff is 168 + 2 × 15 + 1 = 199.
TEST (ParamDefinitionTable, StepParametersFollowTheIndexFormulas)
{
    const char* row1Suffixes[] = { "note", "oct", "velo", "gate", "prob", "tie", "mute" };
    const char* row23Suffixes[] = { "val", "onoff" };

    for (int step = 1; step <= 16; ++step)
    {
        for (int lane = 0; lane < 7; ++lane)
            EXPECT_EQ (table().ids[ParamDefinitionTable::row1StepIndex (step, lane)],
                       "brindle_row1_step" + juce::String (step) + row1Suffixes[lane]);

        for (int lane = 0; lane < 2; ++lane)
        {
            // Lane 0 is val and lane 1 is onoff, matching row23Suffixes.
            EXPECT_EQ (table().ids[124 + 2 * (step - 1) + lane], "brindle_row2_step" + juce::String (step) + row23Suffixes[lane]);
            EXPECT_EQ (table().ids[168 + 2 * (step - 1) + lane], "brindle_row3_step" + juce::String (step) + row23Suffixes[lane]);
        }
    }
}

// stepParamName takes row, lane and step, and pads the step to two digits. Rows 2 and 3 use lanes
// 7 and 8 (Val, OnOff), numbered after row 1's lanes 0 to 6.
TEST (ParamDefinitionTable, HostNamesFollowTheNamingRules)
{
    EXPECT_EQ (table().stepParamName (0, 0, 1), "SEQ1 Pitch01");
    EXPECT_EQ (table().stepParamName (1, 8, 16), "SEQ2 OnOff16");
    EXPECT_EQ (table().stepParamName (2, 7, 9), "SEQ3 Val09");

    // Host names need not be unique: 218 and 219, and 227 and 228, share a name. Only the ids are
    // required to be distinct. Index 0 is capitalised while 1 and 2 are not.
    const std::pair<int, const char*> cases[] = {
        { 0, "Dummy1" },            { 1, "dummy2" },           { 2, "dummy3" },
        { 3, "SEQ1 Pitch01" },      { 4, "SEQ1 Oct01" },       { 114, "SEQ1 Mute16" },
        { 142, "SEQ2 Val10" },      { 199, "SEQ3 OnOff16" },   { 119, "Root Note" },
        { 120, "Note Scale" },      { 122, "Global Oct" },     { 123, "Transpose" },
        { 218, "LFO1 Target SEQ" }, { 219, "LFO1 Target SEQ" },
        { 227, "LFO2 Target SEQ" }, { 228, "LFO2 Target SEQ" },
        { 166, "SEQ2 Target Midi" }, { 215, "LFO1 Wave" },     { 233, "Midi Transp On/Off" },
        { 237, "Custom Key1" },     { 248, "Custom Key12" },   { 250, "Midi CH Lock" },
        { 251, "Rnd SEQ1 Note" },   { 264, "Rst SEQ1 Mute" },
    };

    for (const auto& [index, name] : cases)
        EXPECT_EQ (table().names[index], name) << index;
}

// Every range is linear from 0. Only index 232 (the snapshot) and indices 250 onward (the MIDI
// channel lock and the 14 triggers) have interval 1. All the others are continuous. Each default
// is in the parameter's own units and must lie within its range.
TEST (ParamDefinitionTable, RangesStartAtZeroAndOnlyTheWholeNumberParametersHaveAnInterval)
{
    for (int i = 0; i < 265; ++i)
    {
        const auto& r = table().ranges.getReference (i);
        EXPECT_EQ (r.start, 0.0f) << i;
        EXPECT_EQ (r.skew, 1.0f) << i;
        EXPECT_FALSE (r.symmetricSkew) << i;

        const bool wholeNumbers = i == 232 || i >= 250;
        EXPECT_EQ (r.interval, wholeNumbers ? 1.0f : 0.0f) << i;

        EXPECT_GE (table().defaults[i], r.start) << i;
        EXPECT_LE (table().defaults[i], r.end) << i;
    }
}

// End values are in the parameter's own units. The CC targets end at 128 and the LFO shape ends at
// 1.
TEST (ParamDefinitionTable, RangeEndsIncludingMenusOneWiderThanTheirChoices)
{
    const std::pair<const char*, float> cases[] = {
        { "brindle_row1_root", 12 },          { "brindle_row1_scale", 22 },
        { "brindle_row1_seqdir", 6 },         { "brindle_row3_seqdir", 6 },
        { "brindle_row2_seqspd", 11 },        { "brindle_row1_seqstepsize", 14 },
        { "brindle_row3_seqstartstep", 15 },  { "brindle_customscaleroot", 11 },
        { "brindle_midi_midich", 15 },        { "brindle_row2_targetmenu_main", 4 },
        { "brindle_row2_targetmenu_seq", 7 }, { "brindle_row3_targetmenu_seq", 4 },
        { "brindle_lfo1_targetmenu_seq", 7 }, { "brindle_lfo2_targetmenu_midi", 4 },
        { "brindle_row3_targetmenu_cc", 128 }, { "brindle_lfo1_targetmenu_cc", 128 },
        { "brindle_row1_step7oct", 4 },       { "brindle_row1_goct", 4 },
        { "brindle_row1_knobrange", 4 },      { "brindle_row1_tp", 24 },
        { "brindle_lfo1_shape", 1 },          { "brindle_snapshot", 7 },
    };

    for (const auto& [id, end] : cases)
        EXPECT_EQ (table().ranges[indexOf (id)].end, end) << id;
}

// With start 0 and skew 1, a linear range maps a default d to d / end. So seqspd's 1/11 means a
// default of 1 out of 11, and transpose's 0.5 means 12 out of 24.
TEST (ParamDefinitionTable, NormalisedDefaults)
{
    const std::pair<const char*, float> cases[] = {
        { "brindle_row1_seqspd", 1.0f / 11.0f },
        { "brindle_row1_step1oct", 0.5f },
        { "brindle_row1_tp", 0.5f },
        { "brindle_row1_seqstepsize", 1.0f },
        { "dummy1", 1.0f },
        { "brindle_midichlock", 1.0f },
        { "brindle_row1_step1velo", 0.79f },
        { "brindle_row1_step9gate", 0.5f },
        { "brindle_row1_step16prob", 1.0f },
        { "brindle_row2_step3onoff", 1.0f },
        { "brindle_row1_goct", 0.5f },
        { "brindle_lfo2_rate", 0.3f },
        { "brindle_lfo1_depth", 0.5f },
        { "customkey7", 1.0f },
        { "brindle_row3_outputrange", 1.0f },
        { "brindle_row2_rndrange", 1.0f },
        { "brindle_snapshot", 0.0f },
    };

    for (const auto& [id, normalised] : cases)
        EXPECT_NEAR (table().normalisedDefault (indexOf (id)), normalised, 1.0e-6f) << id;
}

//==============================================================================
namespace
{
/** A bare processor holding the 265 host parameters, recording listener calls. */
class TableProcessor : public StubAudioProcessor, private juce::AudioProcessorValueTreeState::Listener
{
public:
    // The state has no undo manager here. Each parameter is added, and gets this object as its
    // listener, in table order, so getParameters() index i matches table index i.
    TableProcessor()
    {
        state = std::make_unique<juce::AudioProcessorValueTreeState> (*this, nullptr);
        for (int i = 0; i < 265; ++i)
        {
            state->createAndAddParameter (makeHostParameter (table(), i));
            state->addParameterListener (table().ids[i], this);
        }
        // The tree is assigned only after all parameters are created.
        state->state = juce::ValueTree ("VK-Tarnic");
    }

    ~TableProcessor() override { state.reset(); }

    // Receives values in the parameter's own units, not normalised ones, as the write test shows.
    void parameterChanged (const juce::String& id, float value) override { calls.push_back ({ id, value }); }

    juce::RangedAudioParameter& param (const char* id) { return *state->getParameter (id); }

    // Every listener report in arrival order, as (id, own-units value).
    std::vector<std::pair<juce::String, float>> calls;
    std::unique_ptr<juce::AudioProcessorValueTreeState> state;
};
} // namespace

// Creation order must equal table order, because hosts address parameters by position. The label
// repeats the name. None of the parameters is discrete, even the whole-number ones.
TEST (HostParameters, AreCreatedInTableOrderWithLabelEqualToName)
{
    TableProcessor p;
    const auto& params = p.getParameters();
    ASSERT_EQ (params.size(), 265);

    for (int i = 0; i < 265; ++i)
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (params[i]);
        ASSERT_NE (ranged, nullptr);
        EXPECT_EQ (ranged->getParameterID(), table().ids[i]);
        EXPECT_EQ (ranged->getName (100), table().names[i]);
        EXPECT_EQ (ranged->getLabel(), table().names[i]);
        EXPECT_TRUE (ranged->isAutomatable());
        EXPECT_FALSE (ranged->isMetaParameter());
        EXPECT_FALSE (ranged->isDiscrete());
        EXPECT_NEAR (ranged->getValue(), table().normalisedDefault (i), 1.0e-6f);
    }
}

// A whole-number range reports end − start + 1 steps (snapshot 0..7 gives 8; the lock and the
// triggers give 2). A continuous one reports JUCE's default.
TEST (HostParameters, WholeNumberParametersReportTheirStepCount)
{
    TableProcessor p;
    EXPECT_EQ (p.param ("brindle_snapshot").getNumSteps(), 8);
    EXPECT_EQ (p.param ("brindle_midichlock").getNumSteps(), 2);
    EXPECT_EQ (p.param ("rst_seq1_tie").getNumSteps(), 2);
    EXPECT_EQ (p.param ("brindle_row1_seqdir").getNumSteps(), juce::AudioProcessor::getDefaultNumParameterSteps());
}

// The text shows the normalised value to two decimals, but typed text is read in own units: "6" on
// transpose's 0..24 gives 6 / 24 = 0.25.
TEST (HostParameters, DisplayNormalisedWithTwoDecimalsAndReadTypedTextInOwnUnits)
{
    TableProcessor p;
    EXPECT_EQ (p.param ("brindle_row1_step1velo").getCurrentValueAsText(), "0.79");
    EXPECT_EQ (p.param ("brindle_row1_seqstepsize").getCurrentValueAsText(), "1.00");
    EXPECT_EQ (p.param ("brindle_row1_tp").getCurrentValueAsText(), "0.50");
    EXPECT_NEAR (p.param ("brindle_row1_tp").getValueForText ("6"), 0.25f, 1.0e-6f);
}

TEST (HostParameters, WritesRoundWholeNumbersHalfUpThenReportOnlyChanges)
{
    struct Case
    {
        const char* id;
        float normalised;
        float expectedOwnUnits;
    };
    const Case cases[] = {
        { "rnd_seq1_note", 0.6f, 1.0f },
        { "rnd_seq1_note", 0.4f, 0.0f },
        { "brindle_snapshot", 0.5f, 4.0f },   // 3.5 goes up
        { "brindle_row1_seqdir", 0.5f, 3.0f },
        { "brindle_row1_seqdir", 0.55f, 3.3f }, // continuous: no rounding
    };

    // A fresh processor per case makes every write the first after creation, which is reported
    // even if the value is unchanged.
    for (const auto& c : cases)
    {
        TableProcessor p;
        p.calls.clear();
        p.param (c.id).setValue (c.normalised);
        ASSERT_EQ (p.calls.size(), 1u) << c.id;
        EXPECT_EQ (p.calls[0].first, c.id);
        EXPECT_NEAR (p.calls[0].second, c.expectedOwnUnits, 1.0e-5f) << c.id << " " << c.normalised;
    }
}

TEST (HostParameters, FirstWriteIsReportedEvenWhenUnchangedLaterOnlyChanges)
{
    TableProcessor p;
    p.calls.clear();
    auto& velo = p.param ("brindle_row1_step1velo");

    velo.setValue (velo.getValue()); // first write after creation
    EXPECT_EQ (p.calls.size(), 1u);

    velo.setValue (velo.getValue()); // unchanged
    EXPECT_EQ (p.calls.size(), 1u);

    velo.setValue (0.25f);
    ASSERT_EQ (p.calls.size(), 2u);
    EXPECT_NEAR (p.calls[1].second, 0.25f, 1.0e-6f);

    auto& trigger = p.param ("rst_seq1_gate");
    trigger.setValue (0.0f);   // first write
    trigger.setValue (0.3f);   // still rounds to 0: no report
    EXPECT_EQ (p.calls.size(), 3u);
}
