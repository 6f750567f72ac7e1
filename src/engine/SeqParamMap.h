#pragma once

#include <array>
#include <cstdint>

#include <juce_core/juce_core.h>

#include "parameters/ParamDefinitionTable.h"

/** What each parameter index means to the engine, and the parameter ID to
    index lookup; both built once from the parameter table at construction, so
    that applying a change never compares strings.

    Thread contract: built on the constructing thread, read-only afterwards;
    any thread may read it. The lookup neither allocates nor locks. */
class SeqParamMap
{
public:
    enum class Kind : uint8_t
    {
        ignored,        // reaches the engine and changes nothing in it
        midiMute,
        midiChannel,
        direction,      // row: 0..2
        speed,          // row
        length,         // row
        startStep,      // row
        slave,          // row: 1, 2
        outputMin,      // row: 1, 2
        outputRange,    // row: 1, 2
        targetMain,     // row: 1, 2
        targetSeq,      // row
        targetMidi,     // row
        targetCc,       // row
        root,
        scale,
        knobRange,
        globalOctave,
        transpose,
        swingPolarity,
        swingAmount,
        row1Lane,       // sub: lane 0..6, step: 0..15
        rowValue,       // row: 1, 2, step
        rowOnOff,       // row: 1, 2, step
        lfo,            // row: LFO 0..1, sub: LfoParameters::Field
        customScaleOn,
        customScaleRoot,
        customKey       // sub: key 0..11
    };

    struct Target
    {
        Kind kind = Kind::ignored;
        int8_t row = 0;
        int8_t sub = 0;
        int8_t step = 0;
    };

    static constexpr int numParameters = ParamDefinitionTable::numParameters;

    SeqParamMap();

    /** The index of a parameter ID, or -1 when no parameter has it. */
    int indexOf (const juce::String& parameterId) const noexcept;

    /** The engine's meaning of a parameter index; out of range gives ignored. */
    Target targetOf (int index) const noexcept
    {
        return (index >= 0 && index < numParameters) ? targets[(size_t) index] : Target {};
    }

private:
    void assign (const ParamDefinitionTable& table, const juce::String& id, Target target);

    std::array<Target, numParameters> targets {};
    juce::HashMap<juce::String, int> indices;

    JUCE_DECLARE_NON_COPYABLE (SeqParamMap)
};
