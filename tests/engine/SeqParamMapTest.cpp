/*
 * Checks how SeqParamMap classifies parameter indices taken from ParamDefinitionTable. The first
 * test collects every id whose target kind is ignored and compares it against a fixed list. The
 * second test looks ids up by name and checks the kind, row, sub and step the map reports, which
 * are zero-based: row1 step16mute gives row 0, sub 6, step 15.
 */
#include <gtest/gtest.h>

#include "engine/SeqParamMap.h"

namespace
{
TEST (SeqParamMap, EveryParameterTheEngineUsesIsMappedAndOnlyTheOthersAreIgnored)
{
    ParamDefinitionTable table;
    table.fillDefinitions();
    SeqParamMap map;

    juce::StringArray ignored;
    for (int i = 0; i < ParamDefinitionTable::numParameters; ++i)
    {
        // The map works on indices, so a fresh table must list its ids in the same order as the
        // shared one.
        EXPECT_EQ (ParamDefinitionTable::shared().indexOf (table.ids[i]), i);
        if (map.targetOf (i).kind == SeqParamMap::Kind::ignored)
            ignored.add (table.ids[i]);
    }

    juce::StringArray expected { "dummy1", "mainmode_brindle", "mainmode_falwen", "brindle_row2_rndrange",
                                 "brindle_row3_rndrange", "brindle_snapshot", "brindle_midi_miditransp",
                                 "brindle_midichlock" };
    // Each of these seven lanes has a rnd_seq1_ and a rst_seq1_ id, and all fourteen must be
    // ignored.
    for (auto lane : { "note", "oct", "velo", "gate", "prob", "tie", "mute" })
    {
        expected.add (juce::String ("rnd_seq1_") + lane);
        expected.add (juce::String ("rst_seq1_") + lane);
    }

    // Sorting both lists makes the check independent of definition order.
    ignored.sort (false);
    expected.sort (false);
    EXPECT_EQ (ignored, expected);
}

TEST (SeqParamMap, StepAndKeyIdsCarryTheirRowLaneStepAndKey)
{
    SeqParamMap map;
    using Kind = SeqParamMap::Kind;

    struct Case { const char* id; Kind kind; int row, sub, step; };
    const Case cases[] = {
        { "brindle_row1_step1note", Kind::row1Lane, 0, 0, 0 },
        { "brindle_row1_step16mute", Kind::row1Lane, 0, 6, 15 },
        { "brindle_row1_step10oct", Kind::row1Lane, 0, 1, 9 },
        { "brindle_row2_step10val", Kind::rowValue, 1, 0, 9 },
        { "brindle_row3_step16onoff", Kind::rowOnOff, 2, 0, 15 },
        { "customkey12", Kind::customKey, 0, 11, 0 },
        { "brindle_row3_targetmenu_cc", Kind::targetCc, 2, 0, 0 },
        { "brindle_row1_seqstartstep", Kind::startStep, 0, 0, 0 },
        { "brindle_lfo2_depth", Kind::lfo, 1, 4, 0 },
    };

    for (const auto& c : cases)
    {
        const auto t = map.targetOf (ParamDefinitionTable::shared().indexOf (c.id));
        EXPECT_EQ (t.kind, c.kind) << c.id;
        EXPECT_EQ (t.row, c.row) << c.id;
        EXPECT_EQ (t.sub, c.sub) << c.id;
        EXPECT_EQ (t.step, c.step) << c.id;
    }

    // A step-17 id is not defined, so indexOf returns -1, which must map to ignored.
    EXPECT_EQ (ParamDefinitionTable::shared().indexOf ("brindle_row1_step17note"), -1);
    EXPECT_EQ (map.targetOf (-1).kind, Kind::ignored);
    EXPECT_EQ (map.targetOf (265).kind, Kind::ignored);
}
} // namespace
