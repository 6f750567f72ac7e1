#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/** The 23 note scales of row 1, in the order of the scale menu.

    Row i maps each chromatic pitch class k (k semitones above C) to the pitch
    class that k plays in scale i. The entries are hand-picked data, not the
    output of a rule (several scales deliberately send a note down rather than
    to the nearest degree), so they are listed literally. Constant: any thread. */
class ScaleTable
{
public:
    static constexpr int numScales = 23;
    static constexpr int numPitchClasses = 12;

    using Row = std::array<int32_t, numPitchClasses>;

    /** Row of the scale at index, limited to 0..22. */
    static const Row& row (int index) noexcept;

    /** Menu name of the scale at index 0..22 (empty outside). */
    static const char* name (int index) noexcept;

    static const std::array<Row, numScales> rows;
    static const std::array<const char*, numScales> names;
};
