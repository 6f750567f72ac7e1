/*
 * Builds the component-ID table once, on first use through table(), as a function-local static,
 * and answers lookups from its map. The ids vector keeps the order of the add calls.
 */
#include "editor/VkEditorButtonTable.h"

VkEditorButtonTable::Table::Table()
{
    add ("midilearn", { Kind::midiLearnMode });
    add ("copypaste_push", { Kind::copyPaste });
    add ("undo", { Kind::undo });
    add ("redo", { Kind::redo });
    add ("midipanic", { Kind::panic });

    // Gives retrig_seq1 to retrig_seq3, each carrying its 1-based row.
    for (int row = 1; row <= 3; ++row)
        add ("retrig_seq" + juce::String (row), { Kind::restartRow, row });

    add ("customScale_save", { Kind::saveCustomScale });
    add ("customScale_load", { Kind::loadCustomScale });

    for (int step = 1; step <= 16; ++step)
    {
        const auto prefix = "seqmode2_rndrststep_step" + juce::String (step);
        // Steps are stored 0-based: "seqmode2_rndrststep_step3_rst" gives randomiseOrResetStep
        // with a = 2, b = 1.
        add (prefix + "_rnd", { Kind::randomiseOrResetStep, step - 1, 0 });
        add (prefix + "_rst", { Kind::randomiseOrResetStep, step - 1, 1 });
    }

    for (int row = 2; row <= 3; ++row)
    {
        const auto prefix = "row" + juce::String (row);
        // Only rows 2 and 3 get these lane buttons; row 1 has no entry here.
        add (prefix + "_knob_rnd", { Kind::randomiseOrResetRow, row, 0, 0 });
        add (prefix + "_knob_rst", { Kind::randomiseOrResetRow, row, 0, 1 });
        add (prefix + "_onoff_rnd", { Kind::randomiseOrResetRow, row, 1, 0 });
        add (prefix + "_onoff_rst", { Kind::randomiseOrResetRow, row, 1, 1 });
    }

    for (int row = 1; row <= 3; ++row)
        for (int operation = 0; operation < 7; ++operation)
            add ("setall_row" + juce::String (row) + "_button" + juce::String (operation),
                 { Kind::setAll, row - 1, operation });

    add ("plugin_menu", { Kind::pluginMenu });
    add ("button_preset", { Kind::presetMenu });
    add ("button_preset_left", { Kind::previousPreset });
    add ("button_preset_right", { Kind::nextPreset });
}

void VkEditorButtonTable::Table::add (const juce::String& id, Action action)
{
    // emplace would leave a duplicate ID out of the map while ids still listed it, so the
    // assertion catches duplicates in debug builds.
    jassert (actions.count (id) == 0);
    ids.push_back (id);
    actions.emplace (id, action);
}

const VkEditorButtonTable::Table& VkEditorButtonTable::table()
{
    static const Table built;
    return built;
}

const VkEditorButtonTable::Action* VkEditorButtonTable::find (const juce::String& componentId)
{
    const auto& actions = table().actions;
    const auto found = actions.find (componentId);
    // The pointer refers into the static table, so it stays valid for the rest of the program's
    // run.
    return found != actions.end() ? &found->second : nullptr;
}

const std::vector<juce::String>& VkEditorButtonTable::ids()
{
    return table().ids;
}
