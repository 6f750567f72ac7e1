#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include <juce_data_structures/juce_data_structures.h>

#include "engine/MidiOutputFlags.h"
#include "engine/SeqMasterClock.h"
#include "engine/SeqParamMap.h"
#include "engine/SeqRowClock.h"
#include "engine/SeqRowState.h"
#include "engine/SeqRowTargets.h"
#include "engine/SeqStepOrder.h"
#include "engine/OrderedChangeQueue.h"
#include "engine/SettingsHandover.h"
#include "engine/VkTarnic_LfoHandler.h"
#include "engine/VkTarnic_SeqUnit.h"

/** The whole state of the sequencer: step data, row-1 pitch settings, the
    targets of rows 2 and 3 with the routing flags derived from them, the step
    orders, clocks and LFOs, and the requests that pass between the editor and
    the block processing.

    Thread contract
    - Construction, destruction, publishToMessageThread: message thread.
    - applyParameter, requestRestartRow, panicRequest: any
      thread, several at once (host automation on the audio thread, the editor
      and the processor's timers on the message thread). They store single
      values as atomics, mark clock, step-order and LFO settings and queue
      target-menu changes in order; beginBlock stages and applies them.
      Nothing allocates, locks, waits or posts a message.
    - beginBlock, reset, setSampleRate, restartRow, computeRow1Pitch,
      publishStepPositions and every field the step loop reads: the audio
      thread, or the thread that prepares the processor while no block runs.
      beginBlock applies everything staged since the last block, whole, so the
      step loop never sees a half-applied change. */
class VkTarnic_SeqEngine : public VkTarnic_LfoHandler
{
public:
    static constexpr int numRows = 3;
    static constexpr int numSteps = VkTarnic_SeqUnit::numSteps;
    static constexpr int noPitch = VkTarnic_SeqUnit::noPitch;

    VkTarnic_SeqEngine (float sampleRate, float bpm);
    ~VkTarnic_SeqEngine() override = default;

    //==============================================================================
    // Routing-flag updates: audio thread, after an LFO's target was applied.
    void updateLfoPitchFlags() override;
    void updateLfoGateFlags() override;
    void updateLfoProbFlags() override;
    void updateMidiOutputFlags() override;

    //==============================================================================
    // Parameter changes: any thread.

    /** A parameter's new value in its own units, addressed by index; an index
        the engine does not use changes nothing. */
    void applyParameter (int parameterIndex, float value) noexcept;

    /** The editor's re-trigger of row 0..2: taken by the next beginBlock. */
    void requestRestartRow (int row) noexcept;

    //==============================================================================
    // Block frame: audio thread.

    /** First call of every block: applies the settings staged since the last
        block (step orders, row clocks, row targets with their flags and the
        pitch-bend centre they owe, LFOs, scale, custom note map), then performs
        the row restarts the editor requested. Wait-free. */
    void beginBlock() noexcept;

    /** Restarts the clocks and every row's order at the next playing sample.
        Keeps sounding notes, tie, requests, LFOs, step orders, settings, lanes. */
    void reset() noexcept;

    /** Retunes clocks and LFOs to a new rate (0 or less: 44100) without
        restarting anything. */
    void setSampleRate (float rate) noexcept;

    /** Re-trigger of row 0..2 at once: the row's next step is its order's first. */
    void restartRow (int row) noexcept;

    /** Restarts every random sequence (probability draws, random step orders)
        from a seed, so that a run can be repeated exactly. Audio thread, or
        before processing starts. */
    void seedRandomGenerators (juce::int64 seed) noexcept
    {
        seqUnit.random.setSeed (seed);

        for (size_t r = 0; r < stepOrders.size(); ++r)
            stepOrders[r].seedRandom (seed + 16 * (juce::int64) (r + 1));
    }

    /** Row 1's MIDI note 0..127 for a step, or noPitch (see VkTarnic_SeqUnit). */
    int computeRow1Pitch (float n, float o, float l1, float l2) const noexcept
    {
        return seqUnit.computeRow1Pitch (n, o, l1, l2);
    }

    /** Stores the rows' playing steps for the editor (a row that follows row 1
        shows row 1's step). Cheap: three relaxed atomic stores. */
    void publishStepPositions() noexcept;

    //==============================================================================
    // Message thread.

    /** Copies the published step positions into the three step Values and
        brings the custom scale's note map and Values up to date. Call from a
        timer; each Value notifies only when its content changed. */
    void publishToMessageThread();

    //==============================================================================
    // Settings as the audio thread applied them (audio thread; tests read them
    // after beginBlock).
    float getSampleRate() const noexcept { return sampleRate; }
    float getTempo() const noexcept { return bpm; }
    int getPublishedStep (int row) const noexcept { return publishedSteps[(size_t) row].load (std::memory_order_relaxed); }

    //==============================================================================
    bool startPending = true;                          // audio: force the first step of every row
    std::atomic<bool> panicRequest { false };          // editor sets, stopped path takes with exchange
    std::atomic<bool> midiMute { false };
    std::atomic<int32_t> midiChannel { 1 };            // 1..16
    int32_t gateCountdown = 0;                         // audio
    bool tieActive = false;                            // audio
    // Preallocated and never shrunk, so the step loop does not allocate.
    juce::Array<int, juce::DummyCriticalSection, 128> soundingNotes;
    std::atomic<bool> pitchBendCentreRequest { false }; // raised at block start, taken by the step loop
    VkTarnic_SeqUnit seqUnit;
    std::array<SeqStepOrder, numRows> stepOrders;
    std::array<SeqRowState, numRows> rowStates;
    MidiOutputFlags midiOutputFlags;
    SeqMasterClock masterClock;
    std::array<SeqRowClock, numRows> rowClocks;
    juce::Value row1StepValue, row2StepValue, row3StepValue;   // message thread

private:
    void applyRowTargets (const SeqRowTargets& targets) noexcept;
    void applyRowParameter (SeqParamMap::Kind kind, int row, float value) noexcept;
    void stageParameter (int parameterIndex, float value) noexcept;
    void markForBlockStart (int parameterIndex, float value) noexcept;
    void stageMarkedParameters() noexcept;

    static bool isMarkedForBlockStart (SeqParamMap::Target target) noexcept;
    static bool isTargetMenu (SeqParamMap::Target target) noexcept;

    SeqParamMap paramMap;
    SettingsHandover<SeqStepOrder::Settings> stagedOrders[numRows];
    SettingsHandover<SeqRowClock::Settings> stagedClocks[numRows];
    SettingsHandover<SeqRowTargets> stagedTargets;
    std::atomic<int32_t> stagedScaleIndex { 0 };
    std::atomic<uint32_t> restartRequests { 0 };
    std::array<std::atomic<int32_t>, numRows> publishedSteps;
    uint32_t appliedCentreRequests = 0;

    // Clock, step-order and LFO settings are only recorded here by the thread
    // that changes them: the value, then its mark. Target menus, each of which
    // resolves against the one before, are queued in order instead. beginBlock
    // stages and applies both, so every hand-over has the audio thread as its
    // only writer and no thread ever waits for another.
    static constexpr int numMarkWords = (SeqParamMap::numParameters + 63) / 64;
    std::array<std::atomic<float>, SeqParamMap::numParameters> markedValues {};
    std::array<std::atomic<uint64_t>, numMarkWords> marks {};
    OrderedChangeQueue orderedChanges;

    JUCE_DECLARE_NON_COPYABLE (VkTarnic_SeqEngine)
};
