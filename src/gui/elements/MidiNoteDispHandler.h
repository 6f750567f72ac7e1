#pragma once

#include <array>

#include "engine/ScaleTable.h"

/** The scale state behind a row-1 note display: the root and the scale row
    the last display update used, and the arithmetic that places a knob
    position in semitones onto a note with them. No virtual operations.
    Message thread. */
class MidiNoteDispHandler
{
public:
    MidiNoteDispHandler() noexcept;

    using Map = std::array<int, ScaleTable::numPitchClasses>;

    /** Root pitch class of the last update (row-1 root 0..11, or the custom root as it came). */
    int rootNote = 0;

    /** The scale whose row scaleRow holds, always 0..22. */
    int scaleIndex = 0;

    /** For each chromatic pitch class, the pitch class it is placed on. */
    Map scaleRow {};

    /** Makes scaleRow the table's row for index, limited to the table's rows;
        nothing is copied when that row is already held. */
    void selectScale (int index) noexcept;

    /** 12 x (s div 12) + (map[s mod 12] + root) mod 12: the root moves the note
        within its twelve-semitone band and never into the next one. Entries
        and root are added as they come (no overflow); a negative sum keeps
        its sign. s below 0 counts as 0. */
    static int pitchFor (int semitones, const Map& map, int root) noexcept;
};
