#include <gtest/gtest.h>

#include "engine/ScaleTable.h"
#include "engine/SeqScale.h"

#include "engine/VkTarnic_SeqEngine.h"

#include <sstream>

namespace
{
// The scales as the product documents them, one line per menu entry: the
// pitch class each of the twelve chromatic keys plays. Data typed from the
// scale reference, deliberately not derived from the code under test.
struct DocumentedScale
{
    const char* name;
    const char* entries;
};

constexpr DocumentedScale documentedScales[] = {
    { "Chromatic", "0 1 2 3 4 5 6 7 8 9 10 11" },
    { "Major", "0 0 2 2 4 5 5 7 7 9 9 11" },
    { "Natural Minor", "0 0 2 3 3 5 5 7 8 8 10 10" },
    { "Harmonic Minor", "0 0 2 3 3 5 5 7 8 8 11 11" },
    { "Melodic Minor", "0 0 2 3 3 5 5 7 7 9 11 11" },
    { "Dorian", "0 0 2 3 3 5 5 7 7 9 10 10" },
    { "Phrygian", "0 1 1 3 3 5 5 7 8 8 10 10" },
    { "Lydian", "0 0 2 2 4 4 6 7 7 9 9 11" },
    { "Mixolydian", "0 0 2 2 4 5 5 7 7 9 10 10" },
    { "Major Pentatonic", "0 0 2 2 4 4 4 7 7 9 9 9" },
    { "Minor Pentatonic", "0 0 0 3 3 5 5 7 7 7 10 10" },
    { "Wholetone", "0 0 2 2 4 4 6 6 8 8 10 10" },
    { "Altered", "0 1 1 3 3 4 6 6 8 8 10 10" },
    { "Blues", "0 0 0 3 3 5 6 7 7 7 10 10" },
    { "Flamenco", "0 1 1 4 4 5 5 7 8 8 11 11" },
    { "Tritone", "0 1 1 1 4 4 6 6 7 7 10 10" },
    { "Gipsy", "0 0 2 3 3 6 6 7 8 8 10 10" },
    { "Insen", "0 1 1 5 5 5 7 7 8 8 10 10" },
    { "Iwato", "0 1 1 1 5 5 6 6 6 10 10 10" },
    { "Ryukyu", "0 0 4 4 4 5 5 7 7 7 11 11" },
    { "Octatonic w-h", "0 0 2 3 3 5 6 6 8 9 9 11" },
    { "Octatonic h-w", "0 1 3 3 4 6 6 7 7 9 10 10" },
    { "Ichikosucho", "0 0 2 2 4 5 6 7 7 9 9 11" },
};

TEST (ScaleTable, EveryEntryOfEveryScaleIsTheDocumentedOne)
{
    static_assert (std::size (documentedScales) == ScaleTable::numScales);

    for (int row = 0; row < ScaleTable::numScales; ++row)
    {
        const auto& scale = documentedScales[row];
        EXPECT_STREQ (ScaleTable::name (row), scale.name) << "menu entry " << row;

        std::istringstream entries (scale.entries);
        for (int key = 0; key < 12; ++key)
        {
            int expected = -1;
            entries >> expected;
            EXPECT_EQ (ScaleTable::rows[(size_t) row][(size_t) key], expected) << scale.name << ", key " << key;
        }
    }
}

// The scale parameter moves continuously under host automation and is taken
// by truncation: at 2.6 "Natural Minor" plays, not "Harmonic Minor", and the
// two differ at A# (10 against 11).
TEST (ScaleTable, TheEngineTruncatesTheScaleParameter)
{
    VkTarnic_SeqEngine engine { 44100.0f, 120.0f };
    engine.applyParameter (ParamDefinitionTable::knobRangeIndex, 0.0f);   // 12 semitones
    engine.beginBlock();
    engine.seqUnit.row1Settings.baseNote = 48.0f;

    struct Case { float scaleParameter; int expectedNote; };
    for (const auto& c : { Case { 2.6f, 58 }, Case { 3.0f, 59 }, Case { 2.99f, 58 }, Case { 3.4f, 59 } })
    {
        engine.applyParameter (ParamDefinitionTable::row1ScaleIndex, c.scaleParameter);
        engine.beginBlock();

        // Knob 10/12 over a range of 12 from note 48 probes key 10 (A#).
        EXPECT_EQ (engine.computeRow1Pitch (10.0f / 12.0f + 0.001f, 0.0f, 0.0f, 0.0f), c.expectedNote) << c.scaleParameter;
    }
}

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
