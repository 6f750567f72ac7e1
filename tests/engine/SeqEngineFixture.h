#pragma once

#include <gtest/gtest.h>

#include "engine/VkTarnic_SeqEngine.h"
#include "parameters/ParamDefinitionTable.h"

/** A parameter change addressed by ID, as the processor's listener hands it
    over: through the table's index. */
inline void setParameter (VkTarnic_SeqEngine& engine, const juce::String& id, float value)
{
    engine.applyParameter (ParamDefinitionTable::shared().indexOf (id), value);
}

/** Passes every parameter once with its default, as the processor's
    construction does, then starts a block. */
inline void applyDefaults (VkTarnic_SeqEngine& engine, const ParamDefinitionTable& table)
{
    for (int i = 0; i < ParamDefinitionTable::numParameters; ++i)
        engine.applyParameter (i, table.defaults[i]);
    engine.beginBlock();
}

/** An engine as the processor leaves it after construction. */
class SeqEngineFixture : public ::testing::Test
{
protected:
    SeqEngineFixture()
    {
        table.fillDefinitions();
        applyDefaults (engine, table);
    }

    /** One parameter change, then the block start that applies it. */
    void set (const juce::String& id, float value)
    {
        setParameter (engine, id, value);
        engine.beginBlock();
    }

    int rowCode (int row) const { return engine.rowStates[(size_t) row].targetCode; }
    int lfoCode (int lfo) const { return engine.getLfoSettings (lfo).targetCode; }
    const SeqRow1Settings& row1() const { return engine.seqUnit.row1Settings; }

    ParamDefinitionTable table;
    VkTarnic_SeqEngine engine { 44100.0f, 120.0f };
};
