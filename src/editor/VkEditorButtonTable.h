#pragma once

#include <map>
#include <vector>

#include <juce_core/juce_core.h>

/** The editor's action buttons by component ID: which action a click runs and
    with which arguments. Built once; lookup is exact and case-sensitive, and
    an ID outside the table finds nothing (row 1's lane randomise toggles, for
    one, act through their parameters, not here). Any thread after the first
    call; the first call builds the table. */
class VkEditorButtonTable
{
public:
    enum class Kind
    {
        midiLearnMode,
        copyPaste,
        undo,
        redo,
        panic,
        restartRow,            // a = row 1..3
        saveCustomScale,
        loadCustomScale,
        randomiseOrResetStep,  // a = step index 0..15, b = mode (0 randomise, 1 reset)
        randomiseOrResetRow,   // a = row 2..3, b = lane (0 values, 1 switches), c = mode
        setAll,                // a = row index 0..2, b = operation 0..6
        pluginMenu,
        presetMenu,
        previousPreset,
        nextPreset
    };

    struct Action
    {
        Kind kind;
        int a = 0, b = 0, c = 0;
    };

    /** The action of a component ID, or nullptr. */
    static const Action* find (const juce::String& componentId);

    /** Every component ID of the table, in the order the editor lists them. */
    static const std::vector<juce::String>& ids();

private:
    struct Table
    {
        Table();
        void add (const juce::String& id, Action action);

        std::vector<juce::String> ids;
        std::map<juce::String, Action> actions;
    };

    static const Table& table();
};
