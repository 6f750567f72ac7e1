/*
 * Builds the one table of parameter definitions: four parallel arrays (IDs, names, ranges,
 * defaults) indexed by parameter index, plus a map from ID to index. fillDefinitions first gives
 * each of the numParameters slots an empty ID and a 0..1 range, then writes the step lanes, then
 * the settings, custom keys and lane triggers, each into its own index, and builds the map last.
 * shared builds the table once and hands out that same const copy. A slot neither pass writes
 * keeps its empty ID and name.
 */
#include "parameters/ParamDefinitionTable.h"

namespace
{
// One setting parameter: its slot index, its ID and host name, the end of its range from 0, its
// step interval (0 for continuous) and its default in its own units.
struct SettingEntry
{
    int index;
    const char* id;
    const char* name;
    float end;
    float interval;
    float defaultValue;
};

// Every parameter that is not a step or a custom-scale key. All ranges start at 0.
// Some menus are one wider than their choices; the stored normalised values depend
// on these exact ends, so they stay as they are.
constexpr SettingEntry settingEntries[] = {
    { 0,   "dummy1",                        "Dummy1",             1.0f,   0.0f, 1.0f },
    { 1,   "mainmode_brindle",              "dummy2",             1.0f,   0.0f, 0.0f },
    { 2,   "mainmode_falwen",               "dummy3",             1.0f,   0.0f, 0.0f },

    { 115, "brindle_row1_seqdir",           "SEQ1 Direction",     6.0f,   0.0f, 0.0f },
    { 116, "brindle_row1_seqspd",           "SEQ1 Speed",         11.0f,  0.0f, 1.0f },
    { 117, "brindle_row1_seqstepsize",      "SEQ1 Step Size",     14.0f,  0.0f, 14.0f },
    { 118, "brindle_row1_seqstartstep",     "SEQ1 Start Step",    15.0f,  0.0f, 0.0f },
    { 119, "brindle_row1_root",             "Root Note",          12.0f,  0.0f, 0.0f },
    { 120, "brindle_row1_scale",            "Note Scale",         22.0f,  0.0f, 0.0f },
    { 121, "brindle_row1_knobrange",        "SEQ1 Knob Range",    4.0f,   0.0f, 0.0f },
    { 122, "brindle_row1_goct",             "Global Oct",         4.0f,   0.0f, 2.0f },
    { 123, "brindle_row1_tp",               "Transpose",          24.0f,  0.0f, 12.0f },

    { 156, "brindle_row2_seqdir",           "SEQ2 Direction",     6.0f,   0.0f, 0.0f },
    { 157, "brindle_row2_seqspd",           "SEQ2 Speed",         11.0f,  0.0f, 1.0f },
    { 158, "brindle_row2_seqstepsize",      "SEQ2 Step Size",     14.0f,  0.0f, 14.0f },
    { 159, "brindle_row2_seqstartstep",     "SEQ2 Start Step",    15.0f,  0.0f, 0.0f },
    { 160, "brindle_row2_slave",            "SEQ2 Slave",         1.0f,   0.0f, 0.0f },
    { 161, "brindle_row2_outputmin",        "SEQ2 Out Min",       1.0f,   0.0f, 0.0f },
    { 162, "brindle_row2_outputrange",      "SEQ2 Out Range",     1.0f,   0.0f, 1.0f },
    { 163, "brindle_row2_rndrange",         "SEQ2 Rand Range",    1.0f,   0.0f, 1.0f },
    { 164, "brindle_row2_targetmenu_main",  "SEQ2 Target Main",   4.0f,   0.0f, 0.0f },
    { 165, "brindle_row2_targetmenu_seq",   "SEQ2 Target SEQ",    7.0f,   0.0f, 0.0f },
    { 166, "brindle_row2_targetmenu_midi",  "SEQ2 Target Midi",   4.0f,   0.0f, 0.0f },
    { 167, "brindle_row2_targetmenu_cc",    "SEQ2 Target CC",     128.0f, 0.0f, 0.0f },

    { 200, "brindle_row3_seqdir",           "SEQ3 Direction",     6.0f,   0.0f, 0.0f },
    { 201, "brindle_row3_seqspd",           "SEQ3 Speed",         11.0f,  0.0f, 1.0f },
    { 202, "brindle_row3_seqstepsize",      "SEQ3 Step Size",     14.0f,  0.0f, 14.0f },
    { 203, "brindle_row3_seqstartstep",     "SEQ3 Start Step",    15.0f,  0.0f, 0.0f },
    { 204, "brindle_row3_slave",            "SEQ3 Slave",         1.0f,   0.0f, 0.0f },
    { 205, "brindle_row3_outputmin",        "SEQ3 Out Min",       1.0f,   0.0f, 0.0f },
    { 206, "brindle_row3_outputrange",      "SEQ3 Out Range",     1.0f,   0.0f, 1.0f },
    { 207, "brindle_row3_rndrange",         "SEQ3 Rand Range",    1.0f,   0.0f, 1.0f },
    { 208, "brindle_row3_targetmenu_main",  "SEQ3 Target Main",   4.0f,   0.0f, 0.0f },
    { 209, "brindle_row3_targetmenu_seq",   "SEQ3 Target SEQ",    4.0f,   0.0f, 0.0f },
    { 210, "brindle_row3_targetmenu_midi",  "SEQ3 Target Midi",   4.0f,   0.0f, 0.0f },
    { 211, "brindle_row3_targetmenu_cc",    "SEQ3 Target CC",     128.0f, 0.0f, 0.0f },

    { 212, "brindle_lfo1_rate",             "LFO1 Rate",          1.0f,   0.0f, 0.3f },
    { 213, "brindle_lfo1_ratesync",         "LFO1 Rate Sync",     1.0f,   0.0f, 0.0f },
    { 214, "brindle_lfo1_phase",            "LFO1 Phase",         1.0f,   0.0f, 0.0f },
    { 215, "brindle_lfo1_shape",            "LFO1 Wave",          1.0f,   0.0f, 0.0f },
    { 216, "brindle_lfo1_depth",            "LFO1 Depth",         1.0f,   0.0f, 0.5f },
    { 217, "brindle_lfo1_targetmenu_main",  "LFO1 Target Main",   4.0f,   0.0f, 0.0f },
    { 218, "brindle_lfo1_targetmenu_seq",   "LFO1 Target SEQ",    7.0f,   0.0f, 0.0f },
    { 219, "brindle_lfo1_targetmenu_midi",  "LFO1 Target SEQ",    4.0f,   0.0f, 0.0f },
    { 220, "brindle_lfo1_targetmenu_cc",    "LFO1 Target CC",     128.0f, 0.0f, 0.0f },

    { 221, "brindle_lfo2_rate",             "LFO2 Rate",          1.0f,   0.0f, 0.3f },
    { 222, "brindle_lfo2_ratesync",         "LFO2 Rate Sync",     1.0f,   0.0f, 0.0f },
    { 223, "brindle_lfo2_phase",            "LFO2 Phase",         1.0f,   0.0f, 0.0f },
    { 224, "brindle_lfo2_shape",            "LFO2 Wave",          1.0f,   0.0f, 0.0f },
    { 225, "brindle_lfo2_depth",            "LFO2 Depth",         1.0f,   0.0f, 0.5f },
    { 226, "brindle_lfo2_targetmenu_main",  "LFO2 Target Main",   4.0f,   0.0f, 0.0f },
    { 227, "brindle_lfo2_targetmenu_seq",   "LFO2 Target SEQ",    7.0f,   0.0f, 0.0f },
    { 228, "brindle_lfo2_targetmenu_midi",  "LFO2 Target SEQ",    4.0f,   0.0f, 0.0f },
    { 229, "brindle_lfo2_targetmenu_cc",    "LFO2 Target CC",     128.0f, 0.0f, 0.0f },

    { 230, "brindle_swing_polarity",        "Swing Polarity",     1.0f,   0.0f, 0.0f },
    { 231, "brindle_swing_amount",          "Swing Amount",       1.0f,   0.0f, 0.0f },
    { 232, "brindle_snapshot",              "Snapshot",           7.0f,   1.0f, 0.0f },
    { 233, "brindle_midi_miditransp",       "Midi Transp On/Off", 1.0f,   0.0f, 0.0f },
    { 234, "brindle_midi_midich",           "Midi OutCh",         15.0f,  0.0f, 0.0f },
    { 235, "brindle_customscale",           "Custom Scale",       1.0f,   0.0f, 0.0f },
    { 236, "brindle_customscaleroot",       "Custom Scale Root",  11.0f,  0.0f, 0.0f },

    { 249, "brindle_midimute",              "Midi Mute",          1.0f,   0.0f, 0.0f },
    { 250, "brindle_midichlock",            "Midi CH Lock",       1.0f,   1.0f, 1.0f },
};

// One lane repeated on every step: the ID's suffix, which word of laneNames names it, the range
// end and the default.
struct StepLane
{
    const char* idSuffix;
    int laneWord; // position in laneNames
    float end;
    float defaultValue;
};

// The seven row-1 lanes; only the octave runs to 4, with a default of 2, the rest run 0..1.
constexpr StepLane row1Lanes[] = {
    { "note",  0, 1.0f, 0.0f },
    { "oct",   1, 4.0f, 2.0f },
    { "velo",  2, 1.0f, 0.79f },
    { "gate",  3, 1.0f, 0.5f },
    { "prob",  4, 1.0f, 1.0f },
    { "tie",   5, 1.0f, 0.0f },
    { "mute",  6, 1.0f, 0.0f },
};

// Rows 2 and 3 share these two lanes, each row with its own indices.
constexpr StepLane row23Lanes[] = {
    { "val",   7, 1.0f, 0.0f },
    { "onoff", 8, 1.0f, 1.0f },
};

// The row-1 lanes in trigger order; randomise and reset triggers alternate.
constexpr const char* triggerLaneIds[] = { "note", "oct", "velo", "gate", "prob", "tie", "mute" };
// Display words paired by position with triggerLaneIds, so both lists must keep the same order and
// length.
constexpr const char* triggerLaneNames[] = { "Note", "Oct", "Velo", "Gate", "Prob", "Tie", "Mute" };
} // namespace

void ParamDefinitionTable::fillDefinitions()
{
    // clearQuick keeps the allocated storage, so a rebuild starts from empty without freeing it.
    ids.clearQuick();
    names.clearQuick();
    ranges.clearQuick();
    defaults.clearQuick();

    // Placeholders first: Array::set on an index past the end appends instead of writing that
    // index, so every slot must exist before entries are placed.
    for (int i = 0; i < numParameters; ++i)
    {
        ids.add ({});
        names.add ({});
        ranges.add (juce::NormalisableRange<float> (0.0f, 1.0f, 0.0f, 1.0f));
        defaults.add (0.0f);
    }

    // Settings are written after the steps, so if an index were used by both, the setting's entry
    // is the one kept.
    fillStepEntries();
    fillSettingEntries();

    // Everything that turns an ID into an index uses this one map, built
    // here once, so no parameter change has to search the ID list.
    indexOfId.clear();
    indexOfId.reserve ((size_t) numParameters);

    // emplace leaves an existing key alone, so if two slots share an ID the lower index is the one
    // the map returns.
    for (int i = 0; i < numParameters; ++i)
        indexOfId.emplace (ids[i], i);
}

const ParamDefinitionTable& ParamDefinitionTable::shared()
{
    // A function-local static: built by the first call, with initialisation the language makes
    // thread-safe, and the same table returned by every later call.
    static const ParamDefinitionTable table = []
    {
        ParamDefinitionTable t;
        t.fillDefinitions();
        return t;
    }();

    return table;
}

int ParamDefinitionTable::indexOf (const juce::String& id) const noexcept
{
    const auto it = indexOfId.find (id);
    // -1 for any ID not in the table.
    return it == indexOfId.end() ? -1 : it->second;
}

juce::String ParamDefinitionTable::stepParamName (int row, int lane, int step) const
{
    // Row is 0-based and shown plus one; the step has at least two digits and follows the lane
    // word with no space: row 1, step 3 gives "SEQ2 ", the lane word, then "03".
    return "SEQ" + juce::String (row + 1) + " " + laneNames[lane] + juce::String (step).paddedLeft ('0', 2);
}

float ParamDefinitionTable::normalisedDefault (int index) const
{
    // The default mapped into 0..1 by the slot's range: Global Oct, 0..4 with default 2, gives
    // 0.5.
    return ranges.getReference (index).convertTo0to1 (defaults[index]);
}

void ParamDefinitionTable::setEntry (int index, const juce::String& id, const juce::String& name,
                                     float end, float interval, float defaultValue)
{
    ids.set (index, id);
    names.set (index, name);
    // Every range starts at 0 and is linear (skew 1); interval 0 leaves the value continuous, 1
    // keeps it to whole numbers.
    ranges.set (index, juce::NormalisableRange<float> (0.0f, end, interval, 1.0f));
    defaults.set (index, defaultValue);
}

void ParamDefinitionTable::fillStepEntries()
{
    // Steps are counted from 1, and the index helpers take the same 1-based number, so IDs read
    // like "brindle_row1_step3oct".
    for (int step = 1; step <= numSteps; ++step)
    {
        const auto stepText = juce::String (step);

        for (int lane = 0; lane < row1LanesPerStep; ++lane)
        {
            const auto& l = row1Lanes[lane];
            setEntry (row1StepIndex (step, lane), "brindle_row1_step" + stepText + l.idSuffix,
                      stepParamName (0, l.laneWord, step), l.end, 0.0f, l.defaultValue);
        }

        for (int lane = 0; lane < row23LanesPerStep; ++lane)
        {
            const auto& l = row23Lanes[lane];
            setEntry (row2StepIndex (step, lane), "brindle_row2_step" + stepText + l.idSuffix,
                      stepParamName (1, l.laneWord, step), l.end, 0.0f, l.defaultValue);
            // Row 3 repeats row 2's lanes and names with its own indices.
            setEntry (row3StepIndex (step, lane), "brindle_row3_step" + stepText + l.idSuffix,
                      stepParamName (2, l.laneWord, step), l.end, 0.0f, l.defaultValue);
        }
    }
}

void ParamDefinitionTable::fillSettingEntries()
{
    // Each entry goes to its own index field, not its position in the array, so the array may list
    // them in any order.
    for (const auto& e : settingEntries)
        setEntry (e.index, e.id, e.name, e.end, e.interval, e.defaultValue);

    // Twelve keys, customkey1 to customkey12, each 0..1 with a default of 1.
    for (int key = 1; key <= 12; ++key)
        setEntry (customKeyIndex (key), "customkey" + juce::String (key), "Custom Key" + juce::String (key),
                  1.0f, 0.0f, 1.0f);

    for (int lane = 0; lane < 7; ++lane)
    {
        // Interval 1 keeps each trigger at 0 or 1, default 0; lane 2, for example, gives
        // "rnd_seq1_velo" named "Rnd SEQ1 Velo".
        setEntry (laneRandomiseIndex (lane), juce::String ("rnd_seq1_") + triggerLaneIds[lane],
                  juce::String ("Rnd SEQ1 ") + triggerLaneNames[lane], 1.0f, 1.0f, 0.0f);
        setEntry (laneResetIndex (lane), juce::String ("rst_seq1_") + triggerLaneIds[lane],
                  juce::String ("Rst SEQ1 ") + triggerLaneNames[lane], 1.0f, 1.0f, 0.0f);
    }
}
