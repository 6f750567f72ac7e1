/*
 * Checks VkTarnic_SeqUnit::computeRow1Pitch against hand-worked notes. The cases cover scale rows
 * with roots, knob range, base note, global octave and transpose offsets, clamping to 0..127,
 * floor division below note 0, and LFO terms that move the note knob only when routed. The
 * custom-scale fixture sets the keys with setKey, then calls publishToMessageThread and
 * applyPendingNoteMap in that order before any pitch is read. Each custom-scale test then switches
 * the scale on or off and sets its root.
 */
#include <gtest/gtest.h>

#include "engine/VkTarnic_SeqUnit.h"

namespace
{
// Result expected when the custom scale has every key off.
constexpr int none = VkTarnic_SeqUnit::noPitch;

struct PitchCase
{
    const char* label;
    int scale;          // SeqScale::select
    int root;
    float knobRange;
    float baseNote;
    int globalOctave;
    int transpose;
    float n;            // note lane
    float o;            // octave lane, semitones
    int expected;
    float l1 = 0.0f;    // LFO terms
    float l2 = 0.0f;
    bool lfo1ToPitch = false;
    bool lfo2ToPitch = false;
};

// Only the routing flags are settings; the LFO values themselves are passed straight to
// computeRow1Pitch.
void configure (VkTarnic_SeqUnit& u, const PitchCase& c)
{
    u.scale.select (c.scale);
    u.row1Settings.root = c.root;
    u.row1Settings.knobRange = c.knobRange;
    u.row1Settings.baseNote = c.baseNote;
    u.row1Settings.globalOctaveOffset = c.globalOctave;
    u.row1Settings.transposeOffset = c.transpose;
    u.row1Settings.lfo1ToPitch = c.lfo1ToPitch;
    u.row1Settings.lfo2ToPitch = c.lfo2ToPitch;
}

TEST (Row1Pitch, NamedScalesWithRootsRangesAndOffsets)
{
    // Worked cases: knob 0.5 × 12 = 6 above 36 gives 42; 0.9 × 12 = 10.8 keeps 10, giving 46;
    // octave lane 11 in major plays 11, plus root 5 is 16 above 36, giving 52.
    const PitchCase cases[] = {
        // label                              scale root range base  goct tp    n      o     expected
        { "chromatic knob 0",                    0, 0, 12, 36,   0,   0,  0.0f,  0,    36 },
        { "chromatic knob 0.5",                  0, 0, 12, 36,   0,   0,  0.5f,  0,    42 },
        { "chromatic knob 1",                    0, 0, 12, 36,   0,   0,  1.0f,  0,    48 },
        { "knob range 60 at full knob",          0, 0, 60, 36,   0,   0,  1.0f,  0,    96 },
        { "knob share truncated, not rounded",   0, 0, 12, 36,   0,   0,  0.9f,  0,    46 },
        { "major C# plays C plus root 2",        1, 2, 12, 36,   0,   0,  0.0f,  1,    38 },
        { "major B with root 5 crosses octave",  1, 5, 12, 36,   0,   0,  0.0f, 11,    52 },
        { "natural minor E plays Eb",            2, 0, 12, 48,   0,   0,  0.0f,  4,    51 },
        { "blues: D plays C",                    13, 0, 24, 60,  0,   0,  0.0f,  2,    60 },
        { "altered E plays D#",                  12, 0, 12, 36,  0,   0,  0.0f,  4,    39 },
        { "tritone G plays F#",                  15, 0, 12, 36,  0,   0,  0.0f,  7,    42 },
        { "scale 30 plays Ichikosucho",          30, 0, 12, 36,  0,   0,  0.0f,  1,    36 },
        { "scale -1 plays chromatic",            -1, 0, 12, 36,  0,   0,  0.0f,  1,    37 },
        { "octave lane fraction kept",           0, 0, 12, 36,   0,   0,  0.0f,  6.5f, 42 },
        { "global octave +24",                   0, 0, 12, 36,  24,   0,  0.0f,  0,    60 },
        { "transpose -12",                       0, 0, 12, 36,   0, -12,  0.0f,  0,    24 },
        { "result 120 transposed +12 clamps",    0, 0, 60, 36,  24,  12,  1.0f,  0,   127 },
        { "far below 0 clamps to 0",             0, 0, 12,  0, -24,   0,  0.5f, -24,    0 },
        { "s = -12 plays note 0",                0, 0, 12, 36, -24,   0,  0.0f, -24,    0 },
        // Below note 0 the degree comes from floor division: s = -1 is B of
        // octave -1, s = -5 is G; the transpose brings them back into range.
        { "s = -1 in major is B",                1, 0, 12, 35, -12,  12,  0.0f, -24,   11 },
        { "s = -5 in major is G",                1, 0, 12, 31, -12,  12,  0.0f, -24,    7 },
        { "s = -11 in major: C# plays C",        1, 0, 12, 25, -12,  12,  0.0f, -24,    0 },
        // y = -0.5 truncates towards zero (to 0), not down to -1.
        { "y truncates towards zero",            0, 0, 12,  0,   0,  12,  0.0f, -0.5f, 12 },
        { "huge base note gives 127",            0, 0, 12, 1.0e10f, 0, 0, 0.5f,  0,   127 },
        { "hugely negative base note gives 0",   0, 0, 12, -1.0e10f, 0, 0, 0.5f, 0,     0 },
    };

    for (const auto& c : cases)
    {
        // A fresh unit for each case, so no setting carries over from the previous one.
        VkTarnic_SeqUnit u;
        configure (u, c);
        EXPECT_EQ (u.computeRow1Pitch (c.n, c.o, c.l1, c.l2), c.expected) << c.label;
    }
}

TEST (Row1Pitch, LfoTermsMoveTheKnobOnlyWhenRoutedAndNeverPastItsEnds)
{
    // Knob 0.5 + 0.25 = 0.75, and 0.75 × 12 = 9 gives 45; routing both makes the terms cancel back
    // to 42; 0.9 + 0.5 is held at 1, giving 60 above 36, which is 96.
    const PitchCase cases[] = {
        // label                         scale root range base goct tp  n      o  expected  l1     l2     to1    to2
        { "lfo 1 routed",                   0, 0, 12, 36, 0, 0,  0.5f,  0, 45,      0.25f,  0.0f,  true,  false },
        { "lfo 1 not routed",               0, 0, 12, 36, 0, 0,  0.5f,  0, 42,      0.25f,  0.0f,  false, false },
        { "lfo 2 routed, lfo 1 not",        0, 0, 12, 36, 0, 0,  0.5f,  0, 39,      0.25f, -0.25f, false, true },
        { "both routed",                    0, 0, 12, 36, 0, 0,  0.5f,  0, 42,      0.25f, -0.25f, true,  true },
        { "push past 1 stays at 1",         0, 0, 60, 36, 0, 0,  0.9f,  0, 96,      0.5f,   0.0f,  true,  false },
        { "pull below 0 stays at 0",        0, 0, 60, 36, 0, 0,  0.1f,  0, 36,     -0.5f,   0.0f,  true,  false },
    };

    for (const auto& c : cases)
    {
        VkTarnic_SeqUnit u;
        configure (u, c);
        EXPECT_EQ (u.computeRow1Pitch (c.n, c.o, c.l1, c.l2), c.expected) << c.label;
    }
}

class CustomScalePitch : public ::testing::Test
{
protected:
    // Builds all twelve flags, so any key not named is switched off.
    void onlyKeys (std::initializer_list<int> keys)
    {
        bool on[12] {};
        for (auto k : keys)
            on[k] = true;
        for (int k = 0; k < 12; ++k)
            u.setKey (k, on[k] ? 1 : 0);
        u.publishToMessageThread();
        u.applyPendingNoteMap();
    }

    // Note knob 0 and an octave lane of s - 36 put the unquantised note at s itself; for example,
    // s = 49 is 13 above base note 36.
    int pitchAtSemitone (int s) { return u.computeRow1Pitch (0.0f, (float) s - 36.0f, 0, 0); }

    VkTarnic_SeqUnit u;   // base note 36, knob range 12, offsets 0
};

TEST_F (CustomScalePitch, KeysCEGQuantiseEveryNote)
{
    onlyKeys ({ 0, 4, 7 });
    u.setCustomOn (true);

    // With C, E and G on, notes 48 to 50 play C (48), 51 to 53 play E (52), and 54 to 59 play G
    // (55).
    const int expected[12] = { 48, 48, 48, 52, 52, 52, 55, 55, 55, 55, 55, 55 };
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ (pitchAtSemitone (48 + k), expected[k]) << "key " << k;

    // The row-1 root is not used while the custom scale is on...
    u.row1Settings.root = 3;
    EXPECT_EQ (pitchAtSemitone (49), 48);
    // ...the custom root is, without a modulo.
    u.setCustomRoot (5);
    // 59 is key 11, which plays G (7), so 48 + 7 + 5 = 60.
    EXPECT_EQ (pitchAtSemitone (59), 60);
}

TEST_F (CustomScalePitch, CustomRootAddsToTheKeyPlayed)
{
    onlyKeys ({ 11 });
    u.setCustomOn (true);
    u.setCustomRoot (5);
    // 36 is key 0 of octave 3; the only key on is 11, and 11 plus root 5 is 16.
    EXPECT_EQ (pitchAtSemitone (36), 12 * 3 + 16);   // key 0 plays 11 (no wrap down to the B below)
}

TEST_F (CustomScalePitch, OffTheSelectedScaleAndRootApplyAndTheCustomRootDoesNot)
{
    onlyKeys ({ 0, 4, 7 });
    u.setCustomOn (false);
    u.setCustomRoot (5);
    u.scale.select (1);
    u.row1Settings.root = 2;
    // 37 is key 1, which major plays as 0; 36 + root 2 = 38.
    EXPECT_EQ (pitchAtSemitone (37), 38);
}

TEST_F (CustomScalePitch, EveryKeyOffPlaysNothing)
{
    onlyKeys ({});
    u.setCustomOn (true);
    // Notes across several octaves all give no pitch.
    for (int s : { 0, 36, 47, 100 })
        EXPECT_EQ (pitchAtSemitone (s), none) << s;

    // With the custom scale off the selected scale plays as usual.
    u.setCustomOn (false);
    EXPECT_EQ (pitchAtSemitone (40), 40);
}

TEST_F (CustomScalePitch, NegativeSemitonesUseTheFloorDegree)
{
    onlyKeys ({ 0, 4, 7 });
    u.setCustomOn (true);
    // The +12 transpose lifts the result above 0, so clamping does not hide the floor degree.
    u.row1Settings.transposeOffset = 12;
    // s = -2 is A# of octave -1, which plays G: -12 + 7 + 12.
    EXPECT_EQ (pitchAtSemitone (-2), 7);
}
} // namespace
