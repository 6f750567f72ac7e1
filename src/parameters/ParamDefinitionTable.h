#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <unordered_map>

/** The 265 host parameters: ID, host name, range and default of each, by index.

    The position in these lists is the parameter's index, which the host, the
    state document, the snapshots and the editor all rely on, so it never moves.
    The plug-in uses one table, shared(), built on first use and read-only
    afterwards, so any thread may read it; tests may fill tables of their own. */
class ParamDefinitionTable
{
public:
    static constexpr int numParameters = 265;
    static constexpr int numSteps = 16;

    // Index layout.
    static constexpr int row1StepBase = 3;       // 3 + 7 * (step - 1) + lane
    static constexpr int row1LanesPerStep = 7;
    static constexpr int row2StepBase = 124;     // 124 + 2 * (step - 1) + lane
    static constexpr int row3StepBase = 168;     // 168 + 2 * (step - 1) + lane
    static constexpr int row23LanesPerStep = 2;
    static constexpr int customKeyBase = 236;    // 236 + key, key 1..12
    static constexpr int laneTriggerBase = 251;  // randomise 251 + 2 * lane, reset 252 + 2 * lane

    // Parameters that the processor, the state document or the tests address on their own.
    static constexpr int row1RootIndex = 119;
    static constexpr int row1ScaleIndex = 120;
    static constexpr int knobRangeIndex = 121;
    static constexpr int transposeIndex = 123;
    static constexpr int row2RandomRangeIndex = 163;
    static constexpr int row3RandomRangeIndex = 207;
    static constexpr int snapshotIndex = 232;
    static constexpr int midiTransposerIndex = 233;
    static constexpr int midiChannelIndex = 234;
    static constexpr int midiChannelLockIndex = 250;
    static constexpr int rowSpeedIndices[3] = { 116, 157, 201 };

    static constexpr int row1StepIndex (int step, int lane) noexcept { return row1StepBase + row1LanesPerStep * (step - 1) + lane; }
    static constexpr int row2StepIndex (int step, int lane) noexcept { return row2StepBase + row23LanesPerStep * (step - 1) + lane; }
    static constexpr int row3StepIndex (int step, int lane) noexcept { return row3StepBase + row23LanesPerStep * (step - 1) + lane; }
    static constexpr int customKeyIndex (int key) noexcept           { return customKeyBase + key; }
    static constexpr int laneRandomiseIndex (int lane) noexcept      { return laneTriggerBase + 2 * lane; }
    static constexpr int laneResetIndex (int lane) noexcept          { return laneTriggerBase + 2 * lane + 1; }

    ParamDefinitionTable() = default;

    /** Sizes the four lists to 265 entries, writes every entry by its index
        and builds the ID to index map. */
    void fillDefinitions();

    /** The process's one filled table (built on first use, thread-safe). */
    static const ParamDefinitionTable& shared();

    /** The table index of a parameter ID, or -1. Any thread; no allocation. */
    int indexOf (const juce::String& id) const noexcept;

    /** Host name of a step parameter: "SEQ" + (row + 1) + " " + lane word + two-digit step.
        row 0..2, lane 0..8 (a position in laneNames), step 1..16. */
    juce::String stepParamName (int row, int lane, int step) const;

    /** The default as a normalised value 0..1. */
    float normalisedDefault (int index) const;

    juce::StringArray ids;
    juce::StringArray names;
    juce::Array<juce::NormalisableRange<float>> ranges;
    juce::Array<float> defaults;
    juce::StringArray laneNames { "Pitch", "Oct", "Velo", "Gate", "Prob", "Tie", "Mute", "Val", "OnOff" };

private:
    std::unordered_map<juce::String, int> indexOfId;

    void setEntry (int index, const juce::String& id, const juce::String& name,
                   float end, float interval, float defaultValue);
    void fillStepEntries();
    void fillSettingEntries();
};
