#pragma once

#include "engine/ScaleTable.h"

/** The row-1 scale selected by `brindle_row1_scale`.

    Audio thread only (or before processing starts): the engine applies a new
    selection at the start of a block, so the twelve entries of the map always
    change together as seen by the step loop. */
class SeqScale
{
public:
    SeqScale() noexcept { select (0); }

    /** Takes the row of ScaleTable at index limited to 0..22; scaleIndex keeps
        the number as given. */
    void select (int index) noexcept
    {
        scaleIndex = index;
        map = ScaleTable::row (index);
    }

    ScaleTable::Row map {};
    int32_t scaleIndex = 0;
};
