#pragma once

#include <array>
#include <cstdint>

#include <juce_core/juce_core.h>

#include "parameters/ParamDefinitionTable.h"

/** What each parameter index means to the engine, built once at construction
    from the IDs of the shared parameter table (through its ID to index map),
    so that applying a change never compares strings.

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

    /** The engine's meaning of a parameter index; out of range gives ignored. */
    Target targetOf (int index) const noexcept
    {
        return (index >= 0 && index < numParameters) ? targets[(size_t) index] : Target {};
    }

private:
    void assign (const juce::String& id, Target target);

    std::array<Target, numParameters> targets {};

    JUCE_DECLARE_NON_COPYABLE (SeqParamMap)
};
