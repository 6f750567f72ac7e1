/*
 * Holds a note display's scale state: selectScale copies one table row into scaleRow, and pitchFor
 * places a semitone count through such a row.
 */
#include "gui/elements/MidiNoteDispHandler.h"

#include <algorithm>

#include <juce_core/juce_core.h>

MidiNoteDispHandler::MidiNoteDispHandler() noexcept
{
    const auto& row = ScaleTable::row (0);
    std::copy (row.begin(), row.end(), scaleRow.begin());
}

void MidiNoteDispHandler::selectScale (int index) noexcept
{
    const auto limited = juce::jlimit (0, ScaleTable::numScales - 1, index);

    if (limited == scaleIndex)
        return;

    scaleIndex = limited;
    const auto& row = ScaleTable::row (scaleIndex);
    std::copy (row.begin(), row.end(), scaleRow.begin());
}

int MidiNoteDispHandler::pitchFor (int semitones, const Map& map, int root) noexcept
{
    const auto s = std::max (0, semitones);
    // With s 14, map[2] 2 and root 11, (2 + 11) % 12 = 1, so the result is 12 + 1 = 13.
    const auto placed = ((juce::int64) map[(size_t) (s % 12)] + root) % 12;
    return 12 * (s / 12) + (int) placed;
}
