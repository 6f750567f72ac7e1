/*
 * Holds the parameter model beneath the processor. The constructor builds the 176 step-parameter
 * IDs and the index-to-slot map once, createHostParameters adds the host parameters in table
 * order, and findParameter reaches each one by table index. Step values come in through
 * snapshotParameterChanged, which records them into the current one of eight atomic snapshot
 * banks; recallSnapshot writes a bank back through setParamByIndex. Lane triggers reach
 * randomizeOrResetLane through handleLaneTrigger, and randomizeBusy lets only one run write at a
 * time.
 */
#include "parameters/VkParamBase.h"

#include "parameters/HostParameterFactory.h"

#include <cmath>

namespace
{
    // An ID is rowPrefix + step number + idSuffix, so lane 1, step 3 gives
    // "brindle_row1_step3oct".
    struct SnapshotLane
    {
        const char* rowPrefix;
        const char* idSuffix;
    };

    // Snapshot lanes in slot order: slot = lane * 16 + step - 1.
    constexpr SnapshotLane stepLanes[VkParamBase::numStepLanes] = {
        { "brindle_row1_step", "note" },  { "brindle_row1_step", "oct" },  { "brindle_row1_step", "velo" },
        { "brindle_row1_step", "gate" },  { "brindle_row1_step", "prob" }, { "brindle_row1_step", "tie" },
        { "brindle_row1_step", "mute" },  { "brindle_row2_step", "val" },  { "brindle_row2_step", "onoff" },
        { "brindle_row3_step", "val" },   { "brindle_row3_step", "onoff" }
    };

    // Positions within the seven row-1 lanes; numLaneTriggers counts one randomise and one reset
    // trigger per row-1 lane.
    constexpr int tieLane = 5;
    constexpr int muteLane = 6;
    constexpr int numLaneTriggers = 2 * VkParamBase::numRow1Lanes;
}

VkParamBase::VkParamBase()
{
    random.setSeedRandomly();

    // Lane-major order, so slot = lane * 16 + step - 1; lane 1, step 3 is slot 18.
    for (int lane = 0; lane < numStepLanes; ++lane)
        for (int step = 1; step <= numSteps; ++step)
            stepParamIds.add (juce::String (stepLanes[lane].rowPrefix) + juce::String (step) + stepLanes[lane].idSuffix);

    // JUCE's UndoManager keeps up to 30000 units and at least 30 transactions.
    undoManager = std::make_unique<juce::UndoManager> (30000, 30);
    undoManager->clearUndoHistory();

    // What the audio thread needs to turn an index into a snapshot slot is
    // built here, once; IDs become indices through the table's map.
    slotOfIndex.fill (-1);

    // Slots map to table indices by stepParamIndexOfSlot: slot 120 is lane 7, step 9, giving
    // row2StepIndex (9, 0) = 124 + 16 = 140. The jassert checks that the built ID matches the
    // table's.
    for (int slot = 0; slot < numStepParams; ++slot)
    {
        const auto index = stepParamIndexOfSlot (slot);
        jassert (paramTable->ids[index] == stepParamIds[slot]);
        slotOfIndex[(size_t) index] = slot;
    }

    currentSnapshot = 0;

    // Every snapshot starts out holding each step's normalised default.
    for (auto& snapshot : snapshotValues)
        for (int slot = 0; slot < numStepParams; ++slot)
            snapshot[(size_t) slot].store (paramTable->normalisedDefault (stepParamIndexOfSlot (slot)));
}

VkParamBase::~VkParamBase()
{
    // The parameter state records into the undo manager: it must go first.
    valueTreeState.reset();
}

//==============================================================================
juce::AudioProcessorParameterWithID* VkParamBase::findParameter (juce::AudioProcessorValueTreeState* state,
                                                                 const juce::String* ids, int index)
{
    // ids is read at position index, so the index must lie within the 265 entries.
    if (state == nullptr || ids == nullptr || index < 0 || index >= numParameters)
        return nullptr;

    const auto& wanted = ids[index];
    const auto& parameters = state->processor.getParameters();

    // Fast path: createHostParameters adds parameters in table order, so processor parameter index
    // usually carries the wanted ID.
    if (index < parameters.size())
        if (auto* p = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameters.getUnchecked (index)))
            if (p->paramID == wanted)
                return p;

    // Fallback search by ID for a processor whose parameters are not in table order.
    for (auto* parameter : parameters)
        if (auto* p = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter))
            if (p->paramID == wanted)
                return p;

    return nullptr;
}

void VkParamBase::setParamValue (juce::AudioProcessorValueTreeState* state, const juce::String* ids, int index, float value)
{
    // A NaN fails both comparisons inside jlimit and would pass through unclamped, so it is
    // rejected here.
    if (std::isnan (value))
        return;

    // setValue, not setValueNotifyingHost, so the host is not told.
    if (auto* p = findParameter (state, ids, index))
        p->setValue (juce::jlimit (0.0f, 1.0f, value));
}

float VkParamBase::getParamDefault (juce::AudioProcessorValueTreeState* state, const juce::String* ids, int index)
{
    if (auto* p = findParameter (state, ids, index))
        return p->getDefaultValue();

    return 0.0f;
}

int VkParamBase::getParamIndex (const juce::String& parameterID) const noexcept
{
    return paramTable->indexOf (parameterID);
}

void VkParamBase::setParamByIndex (int index, float normalisedValue)
{
    // The table's ID list always holds all 265 entries and equals paramIds.
    setParamValue (valueTreeState.get(), paramTable->ids.begin(), index, normalisedValue);
}

//==============================================================================
void VkParamBase::createHostParameters()
{
    jassert (valueTreeState != nullptr);

    // Presized to 265 empty strings so that set (i, id) can place each ID at its index.
    paramIds.clearQuick();

    for (int i = 0; i < numParameters; ++i)
        paramIds.add ({});

    for (int i = 0; i < numParameters; ++i)
    {
        const auto& id = paramTable->ids[i];

        // Adding in table order makes processor parameter i the table's entry i, which
        // findParameter's fast path relies on.
        valueTreeState->createAndAddParameter (makeHostParameter (*paramTable, i));
        valueTreeState->addParameterListener (id, this);
        paramIds.set (i, id);
        // Every parameter ID is learnable.
        learnableIds.add (id);

        // Everything the listener derives from a parameter starts from its default.
        parameterChanged (id, paramTable->defaults[i]);
    }

    // Only now: from here on the state mirrors every parameter into this tree.
    valueTreeState->state = juce::ValueTree ("VK-Tarnic");
}

//==============================================================================
void VkParamBase::snapshotParameterChanged (const juce::String& parameterID, float newValue)
{
    // An unknown ID gives -1, which the index overload ignores.
    snapshotParameterChanged (getParamIndex (parameterID), newValue);
}

void VkParamBase::snapshotParameterChanged (int index, float newValue)
{
    if (index < 0 || index >= ParamDefinitionTable::numParameters)
        return;

    if (index == ParamDefinitionTable::snapshotIndex && snapshotsEnabled.load())
    {
        // The parameter's own normalised value, not the one passed in.
        if (auto* p = findParameter (valueTreeState.get(), paramTable->ids.begin(), index))
        {
            // The factor 7.99 keeps a value of 1 inside bank 7: 1.0 gives 7.99, truncated to 7;
            // 0.5 gives 3.995, which becomes 3.
            const auto chosen = (int) (p->getValue() * 7.99f);
            currentSnapshot = juce::jlimit (0, numSnapshots - 1, chosen);
            // The switch recalls the new bank into the step parameters before any recording below.
            recallSnapshot();
        }
    }

    // Every index that is not a step parameter keeps the -1 set in the constructor, so nothing is
    // recorded for it.
    const auto slot = slotOfIndex[(size_t) index];

    if (slot >= 0)
    {
        // Only the octave lane ranges over 0..4; every other step lane is 0..1.
        const auto normalised = (slot / numSteps == octaveLane) ? newValue * 0.25f : newValue;
        // An octave value of 2 is stored as 0.5.
        snapshotValues[(size_t) currentSnapshot.load()][(size_t) slot].store (normalised, std::memory_order_relaxed);
    }
}

void VkParamBase::recallSnapshot()
{
    if (! snapshotsEnabled.load())
        return;

    // Step-major order: all 11 lanes of step 1 are written, then those of step 2, and so on.
    for (int step = 0; step < numSteps; ++step)
    {
        for (int lane = 0; lane < numStepLanes; ++lane)
        {
            const auto slot = lane * numSteps + step;
            const auto value = snapshotValues[(size_t) currentSnapshot.load()][(size_t) slot].load (std::memory_order_relaxed);
            setParamByIndex (stepParamIndexOfSlot (slot), value);
        }
    }
}

//==============================================================================
void VkParamBase::randomizeOrResetLane (int mode, int lane)
{
    // mode is 0 (randomise) or 1 (reset); lane is one of the seven row-1 lanes.
    if (mode < 0 || mode > 1 || lane < 0 || lane >= numRow1Lanes)
        return;

    // Lane 2 with mode 1 gives 251 + 4 + 1 = 256.
    const auto triggerIndex = ParamDefinitionTable::laneTriggerBase + 2 * lane + mode;

    // exchange sets the flag and returns its old value, so only the run that found it false goes
    // on.
    if (randomizeBusy.exchange (true))
    {
        // Another run is in progress: this trigger is dropped, but it must not stay stuck at 1.
        setParamByIndex (triggerIndex, 0.0f);
        return;
    }

    // Step 1's default serves as the reset value for all sixteen steps of the lane.
    const auto laneDefault = getParamDefault (valueTreeState.get(), paramTable->ids.begin(),
                                              ParamDefinitionTable::row1StepIndex (1, lane));
    random.setSeedRandomly();

    for (int step = 1; step <= numSteps; ++step)
    {
        float value = laneDefault;

        if (mode == 0)
        {
            const auto r = random.nextFloat();
            // Tie and mute are binary: a draw of 0.85 gives 1, and a draw of 0.5 gives 0.
            value = (lane == tieLane || lane == muteLane) ? (r > 0.8f ? 1.0f : 0.0f) : r;
        }

        setParamByIndex (ParamDefinitionTable::row1StepIndex (step, lane), value);
    }

    // Setting the trigger back to 0 reaches handleLaneTrigger with a value other than 1, which
    // returns false, so it does not start another run.
    setParamByIndex (triggerIndex, 0.0f);
    randomizeBusy.store (false);
}

bool VkParamBase::handleLaneTrigger (const juce::String& parameterID, float newValue)
{
    // Short-circuit: any value other than exactly 1 skips the ID lookup.
    return newValue == 1.0f && handleLaneTrigger (getParamIndex (parameterID), newValue);
}

bool VkParamBase::handleLaneTrigger (int index, float newValue)
{
    if (newValue != 1.0f || index < 0)
        return false;

    // Index 256 gives trigger 5, so mode 5 % 2 = 1 (reset) and lane 5 / 2 = 2.
    const auto trigger = index - ParamDefinitionTable::laneTriggerBase;

    if (trigger < 0 || trigger >= numLaneTriggers)
        return false;

    randomizeOrResetLane (trigger % 2, trigger / 2);
    return true;
}

//==============================================================================
float VkParamBase::getSnapshotValue (int snapshot, int slot) const noexcept
{
    // An out-of-range snapshot or slot reads as 0.
    if (snapshot < 0 || snapshot >= numSnapshots || slot < 0 || slot >= numStepParams)
        return 0.0f;

    return snapshotValues[(size_t) snapshot][(size_t) slot].load (std::memory_order_relaxed);
}

void VkParamBase::setSnapshotValue (int snapshot, int slot, float normalisedValue) noexcept
{
    // NaN and out-of-range positions are ignored; any other value is clamped to 0..1.
    if (snapshot < 0 || snapshot >= numSnapshots || slot < 0 || slot >= numStepParams || std::isnan (normalisedValue))
        return;

    snapshotValues[(size_t) snapshot][(size_t) slot].store (juce::jlimit (0.0f, 1.0f, normalisedValue),
                                                           std::memory_order_relaxed);
}
