/*
 * Holds the literal data behind ScaleTable: one twelve-entry row and one menu name per scale, both
 * in menu order, so the same index selects both. row clamps its index into 0..22, so any menu
 * value yields a row. name instead returns an empty string outside that range.
 */
#include "engine/ScaleTable.h"

// Each entry is indexed by chromatic pitch class and holds the pitch class it plays. Every row
// starts with 0, so C always plays C; in the Major row, index 1 gives 0, so C sharp plays C.
const std::array<ScaleTable::Row, ScaleTable::numScales> ScaleTable::rows { {
    { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 },   // Chromatic
    { 0, 0, 2, 2, 4, 5, 5, 7, 7, 9, 9, 11 },    // Major
    { 0, 0, 2, 3, 3, 5, 5, 7, 8, 8, 10, 10 },   // Natural Minor
    { 0, 0, 2, 3, 3, 5, 5, 7, 8, 8, 11, 11 },   // Harmonic Minor
    { 0, 0, 2, 3, 3, 5, 5, 7, 7, 9, 11, 11 },   // Melodic Minor
    { 0, 0, 2, 3, 3, 5, 5, 7, 7, 9, 10, 10 },   // Dorian
    { 0, 1, 1, 3, 3, 5, 5, 7, 8, 8, 10, 10 },   // Phrygian
    { 0, 0, 2, 2, 4, 4, 6, 7, 7, 9, 9, 11 },    // Lydian
    { 0, 0, 2, 2, 4, 5, 5, 7, 7, 9, 10, 10 },   // Mixolydian
    { 0, 0, 2, 2, 4, 4, 4, 7, 7, 9, 9, 9 },     // Major Pentatonic
    { 0, 0, 0, 3, 3, 5, 5, 7, 7, 7, 10, 10 },   // Minor Pentatonic
    { 0, 0, 2, 2, 4, 4, 6, 6, 8, 8, 10, 10 },   // Wholetone
    { 0, 1, 1, 3, 3, 4, 6, 6, 8, 8, 10, 10 },   // Altered
    { 0, 0, 0, 3, 3, 5, 6, 7, 7, 7, 10, 10 },   // Blues
    { 0, 1, 1, 4, 4, 5, 5, 7, 8, 8, 11, 11 },   // Flamenco
    { 0, 1, 1, 1, 4, 4, 6, 6, 7, 7, 10, 10 },   // Tritone
    { 0, 0, 2, 3, 3, 6, 6, 7, 8, 8, 10, 10 },   // Gipsy
    { 0, 1, 1, 5, 5, 5, 7, 7, 8, 8, 10, 10 },   // Insen
    { 0, 1, 1, 1, 5, 5, 6, 6, 6, 10, 10, 10 },  // Iwato
    { 0, 0, 4, 4, 4, 5, 5, 7, 7, 7, 11, 11 },   // Ryukyu
    { 0, 0, 2, 3, 3, 5, 6, 6, 8, 9, 9, 11 },    // Octatonic w-h
    { 0, 1, 3, 3, 4, 6, 6, 7, 7, 9, 10, 10 },   // Octatonic h-w
    { 0, 0, 2, 2, 4, 5, 6, 7, 7, 9, 9, 11 },    // Ichikosucho
} };

// Must keep the order of rows, since names[i] labels rows[i].
const std::array<const char*, ScaleTable::numScales> ScaleTable::names { {
    "Chromatic", "Major", "Natural Minor", "Harmonic Minor", "Melodic Minor", "Dorian",
    "Phrygian", "Lydian", "Mixolydian", "Major Pentatonic", "Minor Pentatonic", "Wholetone",
    "Altered", "Blues", "Flamenco", "Tritone", "Gipsy", "Insen", "Iwato", "Ryukyu",
    "Octatonic w-h", "Octatonic h-w", "Ichikosucho",
} };

// Clamps rather than rejects: -3 gives the Chromatic row at 0, and 30 gives the last row at 22.
const ScaleTable::Row& ScaleTable::row (int index) noexcept
{
    if (index < 0)
        index = 0;
    if (index >= numScales)
        index = numScales - 1;
    return rows[(size_t) index];
}

const char* ScaleTable::name (int index) noexcept
{
    return (index >= 0 && index < numScales) ? names[(size_t) index] : "";
}
