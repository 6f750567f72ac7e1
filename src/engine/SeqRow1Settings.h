#pragma once

#include <atomic>
#include <cstdint>

/** Row 1's pitch settings and the routing flags that the targets of rows 2
    and 3 and of the LFOs derive.

    The five pitch settings are single values: any thread may store them (the
    parameters, and the block processing for the base note), the audio thread
    reads them. The eight flags are derived by the engine on the audio thread
    at the start of a block, together with the targets they follow, and are
    read on the audio thread only. */
struct SeqRow1Settings
{
    std::atomic<int32_t> root { 0 };                 // 0..11, added after quantising
    std::atomic<float> baseNote { 36.0f };           // MIDI note of knob 0 at octave 0
    std::atomic<float> knobRange { 12.0f };          // semitones: 12, 24, 36, 48 or 60
    std::atomic<int32_t> globalOctaveOffset { 0 };   // -24, -12, 0, 12 or 24
    std::atomic<int32_t> transposeOffset { 0 };      // -12..12

    bool rowsToGate = false;   // row 2 or row 3 has target code 2
    bool rowsToProb = false;   // row 2 or row 3 has target code 3
    bool lfo1ToPitch = false;  // LFO 1 has code 1
    bool lfo2ToPitch = false;  // LFO 2 has code 1
    bool lfo1ToGate = false;   // LFO 1 has code 3
    bool lfo1ToProb = false;   // LFO 1 has code 4
    bool lfo2ToGate = false;   // LFO 2 has code 3
    bool lfo2ToProb = false;   // LFO 2 has code 4
};
