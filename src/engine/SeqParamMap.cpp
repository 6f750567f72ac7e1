/*
 * Builds the index-to-meaning table by composing every parameter ID the engine knows from fixed
 * name pieces and looking each one up in the shared parameter table. Rows get their settings plus
 * per-step entries: seven lanes per step for row 1, and a value and an on/off switch for rows 2
 * and 3. Single settings, both LFOs' nine fields and the twelve custom keys follow. Any index that
 * no name reaches keeps the default Target, whose kind is ignored.
 */
#include "engine/SeqParamMap.h"

#include "engine/LfoParameters.h"

namespace
{
using Kind = SeqParamMap::Kind;

struct Named
{
    const char* suffix;
    Kind kind;
};

// Per-row settings, named "brindle_rowN_" + suffix; row 1 has only the first four.
constexpr Named rowSettings[] = {
    { "seqdir", Kind::direction },
    { "seqspd", Kind::speed },
    { "seqstepsize", Kind::length },
    { "seqstartstep", Kind::startStep },
    { "slave", Kind::slave },
    { "outputmin", Kind::outputMin },
    { "outputrange", Kind::outputRange },
    { "targetmenu_main", Kind::targetMain },
    { "targetmenu_seq", Kind::targetSeq },
    { "targetmenu_midi", Kind::targetMidi },
    { "targetmenu_cc", Kind::targetCc },
};

// Full IDs, used unchanged; each maps with row, sub and step all 0.
constexpr Named singleSettings[] = {
    { "brindle_midimute", Kind::midiMute },
    { "brindle_midi_midich", Kind::midiChannel },
    { "brindle_row1_root", Kind::root },
    { "brindle_row1_scale", Kind::scale },
    { "brindle_row1_knobrange", Kind::knobRange },
    { "brindle_row1_goct", Kind::globalOctave },
    { "brindle_row1_tp", Kind::transpose },
    { "brindle_swing_polarity", Kind::swingPolarity },
    { "brindle_swing_amount", Kind::swingAmount },
    { "brindle_customscale", Kind::customScaleOn },
    { "brindle_customscaleroot", Kind::customScaleRoot },
};

struct LfoNamed
{
    const char* suffix;
    LfoParameters::Field field;
};

// The Field is stored in Target.sub as an int8_t, so the nine fields fit.
constexpr LfoNamed lfoSettings[] = {
    { "rate", LfoParameters::Field::rate },
    { "ratesync", LfoParameters::Field::rateSync },
    { "phase", LfoParameters::Field::phase },
    { "shape", LfoParameters::Field::shape },
    { "depth", LfoParameters::Field::depth },
    { "targetmenu_main", LfoParameters::Field::targetMain },
    { "targetmenu_seq", LfoParameters::Field::targetSeq },
    { "targetmenu_midi", LfoParameters::Field::targetMidi },
    { "targetmenu_cc", LfoParameters::Field::targetCc },
};

// A lane's number is its position here, stored in Target.sub: note is lane 0 and mute is lane 6.
constexpr const char* row1LaneSuffixes[] = { "note", "oct", "velo", "gate", "prob", "tie", "mute" };
} // namespace

SeqParamMap::SeqParamMap()
{
    for (int row = 0; row < 3; ++row)
    {
        const auto prefix = "brindle_row" + juce::String (row + 1) + "_";

        // Row 1 (row 0) takes only direction, speed, length and start step; rows 2 and 3 take
        // every entry, so brindle_row2_slave maps to row 1.
        for (const auto& s : rowSettings)
            if (row > 0 || s.kind == Kind::direction || s.kind == Kind::speed
                || s.kind == Kind::length || s.kind == Kind::startStep)
                assign (prefix + s.suffix, { s.kind, (int8_t) row, 0, 0 });

        // Steps are named from 1 but stored from 0: brindle_row1_step3velo gives lane 2, step 2.
        for (int step = 1; step <= ParamDefinitionTable::numSteps; ++step)
        {
            const auto stepPrefix = prefix + "step" + juce::String (step);

            if (row == 0)
            {
                for (int lane = 0; lane < 7; ++lane)
                    assign (stepPrefix + row1LaneSuffixes[lane],
                            { Kind::row1Lane, 0, (int8_t) lane, (int8_t) (step - 1) });
            }
            else
            {
                assign (stepPrefix + "val", { Kind::rowValue, (int8_t) row, 0, (int8_t) (step - 1) });
                assign (stepPrefix + "onoff", { Kind::rowOnOff, (int8_t) row, 0, (int8_t) (step - 1) });
            }
        }
    }

    for (const auto& s : singleSettings)
        assign (s.suffix, { s.kind, 0, 0, 0 });

    // IDs number the LFOs from 1 but row holds 0..1: brindle_lfo2_depth gives row 1 and sub
    // Field::depth.
    for (int lfo = 0; lfo < 2; ++lfo)
        for (const auto& s : lfoSettings)
            assign ("brindle_lfo" + juce::String (lfo + 1) + "_" + s.suffix,
                    { Kind::lfo, (int8_t) lfo, (int8_t) s.field, 0 });

    // customkey1..customkey12 carry no brindle prefix and map to sub 0..11.
    for (int key = 0; key < 12; ++key)
        assign ("customkey" + juce::String (key + 1), { Kind::customKey, 0, (int8_t) key, 0 });
}

void SeqParamMap::assign (const juce::String& id, Target target)
{
    // A name the table lacks asserts in debug builds and is skipped otherwise, leaving that index
    // ignored. A second assign to the same index overwrites the first.
    const auto index = ParamDefinitionTable::shared().indexOf (id);
    jassert (index >= 0); // the engine names a parameter the table does not have

    if (index >= 0)
        targets[(size_t) index] = target;
}
