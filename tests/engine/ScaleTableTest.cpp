#include <gtest/gtest.h>

#include "engine/ScaleTable.h"
#include "engine/SeqScale.h"

namespace
{
TEST (ScaleTable, KeepsTheIrregularEntriesOfTheData)
{
    // Entries that look like typos but are the data the scales play.
    EXPECT_EQ (ScaleTable::rows[12][4], 3);   // Altered: E plays D#
    EXPECT_EQ (ScaleTable::rows[15][7], 6);   // Tritone: G plays F#
    EXPECT_EQ (ScaleTable::rows[15][8], 7);
    EXPECT_EQ (ScaleTable::rows[19][2], 4);   // Ryukyu: D plays E (upwards)
    EXPECT_EQ (ScaleTable::rows[21][2], 3);   // Octatonic h-w
}

TEST (ScaleTable, NamesFollowTheMenuOrder)
{
    EXPECT_STREQ (ScaleTable::name (0), "Chromatic");
    EXPECT_STREQ (ScaleTable::name (9), "Major Pentatonic");
    EXPECT_STREQ (ScaleTable::name (20), "Octatonic w-h");
    EXPECT_STREQ (ScaleTable::name (22), "Ichikosucho");
    EXPECT_STREQ (ScaleTable::name (23), "");
}

TEST (ScaleTable, EveryRowStartsOnTheRootAndStaysInOneOctave)
{
    for (const auto& row : ScaleTable::rows)
    {
        EXPECT_EQ (row[0], 0);
        for (auto e : row)
        {
            EXPECT_GE (e, 0);
            EXPECT_LE (e, 11);
        }
    }
}

TEST (SeqScale, SelectLimitsTheRowButKeepsTheNumberGiven)
{
    struct Case { int index; int expectedRow; };
    const Case cases[] = { { 0, 0 }, { 1, 1 }, { 22, 22 }, { 30, 22 }, { -3, 0 } };

    for (const auto& c : cases)
    {
        SeqScale s;
        s.select (c.index);
        EXPECT_EQ (s.scaleIndex, c.index);
        EXPECT_EQ (s.map, ScaleTable::rows[(size_t) c.expectedRow]) << "index " << c.index;
    }
}
} // namespace
