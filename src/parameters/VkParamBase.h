#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "parameters/ParamDefinitionTable.h"
#include "parameters/VkMidiLearnHandler.h"

#include <array>
#include <atomic>

/** The parameter model that the processor derives from: the parameter state
    and its undo manager, the parameter table and the ID list by index, the
    eight snapshots of the 176 step values, row-1 lane randomise and reset,
    and (through its base) MIDI learn.

    Construction order, driven by the processor's constructor:
      1. this constructor (IDs, lookup tables, undo manager, table, default snapshots);
      2. the processor stores a new AudioProcessorValueTreeState bound to
         undoManager in valueTreeState;
      3. createHostParameters() creates the 265 parameters in table order,
         registers this object as their listener, fills paramIds and
         learnableIds, passes each default once to parameterChanged and then
         gives the state its tree;
      4. the settings, then loadMidiTable();
      5. last, snapshotsEnabled = true.

    Threads. Construction, destruction and createHostParameters run on the
    message thread. snapshotParameterChanged, recallSnapshot,
    randomizeOrResetLane, handleLaneTrigger and setParamValue may run on any
    thread that sets a parameter, the host's audio thread included: they take
    no lock of their own, allocate nothing and map IDs through tables built in
    the constructor. The snapshot slots and currentSnapshot are atomics, so a
    recording on one thread and a recall on another leave each slot holding
    one of the two values.

    Undo. The parameter state records into undoManager, but never from the
    thread that sets a parameter: JUCE 7's AudioProcessorValueTreeState stores
    each new value in an atomic and flags it, and its own message-thread timer
    (every 20 ms while values change, backing off to 500 ms) copies flagged
    values into the state's ValueTree with the undo manager. So an edit made on
    the audio thread becomes an undoable action on the message thread, up to a
    timer period later, in whatever transaction is open then; a parameter's
    first copy into the tree is made without the undo manager. Undo and redo
    set the tree, which sets the parameters through setValueNotifyingHost. Note
    that JUCE calls the listeners of each parameter under a per-parameter
    CriticalSection, also on the audio thread; that lock is JUCE's, never
    contended by this class. */
class VkParamBase : public juce::AudioProcessorValueTreeState::Listener,
                    public VkMidiLearnHandler
{
public:
    static constexpr int numParameters = ParamDefinitionTable::numParameters;
    static constexpr int numSteps = ParamDefinitionTable::numSteps;
    static constexpr int numStepLanes = 11;
    static constexpr int numStepParams = numStepLanes * numSteps;   // 176
    static constexpr int numSnapshots = 8;
    static constexpr int numRow1Lanes = 7;
    static constexpr int octaveLane = 1;

    VkParamBase();
    ~VkParamBase() override;

    /** Receives every parameter change in the parameter's own units, on the
        thread that made it; implemented by the processor. */
    void parameterChanged (const juce::String& parameterID, float newValue) override = 0;

    //==============================================================================
    /** Sets the parameter with table index `index` to the normalised value
        (outside 0..1 gives the nearer end of its range) without telling the
        host. Its listeners run on the calling thread before this returns.
        A bad index, an ID no parameter carries, a null state or a NaN value
        change nothing. `ids` is read by position: pass paramIds.begin(). */
    static void setParamValue (juce::AudioProcessorValueTreeState* state, const juce::String* ids, int index, float value);

    /** The normalised default of the parameter with table index `index`,
        or 0 for a bad index or an unknown ID. */
    static float getParamDefault (juce::AudioProcessorValueTreeState* state, const juce::String* ids, int index);

    /** The table index of a parameter ID, or -1. Any thread; no allocation. */
    int getParamIndex (const juce::String& parameterID) const noexcept;

    /** Table index of the step parameter in snapshot slot 0..175. */
    static constexpr int stepParamIndexOfSlot (int slot) noexcept
    {
        const int lane = slot / numSteps, step = slot % numSteps + 1;

        return lane < numRow1Lanes ? ParamDefinitionTable::row1StepIndex (step, lane)
             : lane < 9            ? ParamDefinitionTable::row2StepIndex (step, lane - 7)
                                   : ParamDefinitionTable::row3StepIndex (step, lane - 9);
    }

    //==============================================================================
    /** Message thread, inside the processor's constructor once valueTreeState
        exists: creates the 265 host parameters (see the construction order). */
    void createHostParameters();

    /** The listener's snapshot step, for every change: first the switch (on
        "brindle_snapshot" while snapshotsEnabled: current snapshot =
        trunc(normalised value x 7.99), then recall), then the recording of a
        step value into the current snapshot (octave lane scaled by 0.25 to
        its normalised value). Any thread. */
    void snapshotParameterChanged (const juce::String& parameterID, float newValue);

    /** The same for a listener that has already resolved the ID to its table
        index (-1: not a parameter of ours, nothing happens). */
    void snapshotParameterChanged (int index, float newValue);

    /** Writes the current snapshot into the 176 step parameters, step by step;
        does nothing while snapshotsEnabled is false. Any thread. */
    void recallSnapshot();

    /** Row-1 lane operation for all sixteen steps of `lane` (0..6): mode 0
        randomises (tie and mute 0 or 1, 1 when the draw is above 0.8; the
        other lanes the draw itself), mode 1 resets to the lane's default;
        then the lane's trigger goes back to 0. A run that finds another one
        in progress writes nothing but still sets its trigger back to 0.
        Any thread. */
    void randomizeOrResetLane (int mode, int lane);

    /** The listener's trigger step: when the ID is one of the fourteen row-1
        lane triggers and the value is exactly 1, runs randomizeOrResetLane for
        it and returns true. Any thread. */
    bool handleLaneTrigger (const juce::String& parameterID, float newValue);

    /** The same by table index. */
    bool handleLaneTrigger (int index, float newValue);

    /** Snapshot slot access with bounds checks (state reader and writer,
        snapshot copy and paste). Any thread. */
    float getSnapshotValue (int snapshot, int slot) const noexcept;
    void setSnapshotValue (int snapshot, int slot, float normalisedValue) noexcept;

    //==============================================================================
    std::unique_ptr<juce::AudioProcessorValueTreeState> valueTreeState;
    std::unique_ptr<juce::UndoManager> undoManager;
    const ParamDefinitionTable* const paramTable = &ParamDefinitionTable::shared();
    juce::StringArray paramIds;
    std::atomic<int> currentSnapshot { 0 };
    std::atomic<bool> snapshotsEnabled { false };
    std::atomic<bool> randomizeBusy { false };
    std::array<std::array<std::atomic<float>, numStepParams>, numSnapshots> snapshotValues;
    juce::StringArray stepParamIds;
    juce::Random random;

private:
    /** The host parameter at table index `index`, found through the index with
        one ID comparison; a search by ID only if the processor's parameters are
        not in table order. */
    static juce::AudioProcessorParameterWithID* findParameter (juce::AudioProcessorValueTreeState* state,
                                                              const juce::String* ids, int index);

    void setParamByIndex (int index, float normalisedValue);

    std::array<int, numParameters> slotOfIndex {};

    JUCE_DECLARE_NON_COPYABLE (VkParamBase)
};
