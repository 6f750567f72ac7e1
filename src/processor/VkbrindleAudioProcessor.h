#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <memory>

#include "engine/SeqStepLoop.h"
#include "engine/ClockFallbacks.h"
#include "engine/VkTarnic_SeqEngine.h"
#include "parameters/VkParamBase.h"
#include "processor/ControllerFifo.h"
#include "processor/UndoChangeStamp.h"
#include "processor/VkPluginStateHandler.h"
#include "processor/VkStateDocument.h"

/** The object the host drives through the VST 2.4 wrapper. It owns the
    parameter model and the per-user state through its bases, and the step
    engine, the controller queue and the state that block processing keeps
    between calls as members.

    Thread contract
    - Construction, destruction, createEditor, the program calls and the timer
      callbacks: message thread.
    - prepareToPlay: the host's thread while no block runs.
    - processBlock and everything it calls: the host's audio thread. It takes no
      lock, allocates nothing (the output buffer is reserved beforehand), posts
      no message and starts no timer; what it reports to the message thread goes
      through atomics and the controller queue.
    - parameterChanged: whichever thread set the parameter, the audio thread
      included, possibly two at once. It stores atomics, hands the change to the
      engine (which stages it for the audio thread) and stamps the undo clock.
    - Members the editor reads (knobRangeOctaves, the random ranges, the step
      and root/scale Values) are atomics or Values set on the message thread. */
class VkbrindleAudioProcessor : public juce::AudioProcessor,
                                public VkParamBase,
                                public juce::MultiTimer,
                                public VkPluginStateHandler
{
public:
    enum TimerIds
    {
        undoTimerId = 0,                  // begins an undo transaction after 50 quiet ms
        transposerAndDisplayTimerId = 2,  // applies a waiting transposer note; publishes display values
        learnedControllerTimerId = 3      // completes a learn, applies queued controller values
    };

    // Timer 0 looks this often whether the edits have been quiet for 50 ms.
    static constexpr int undoQuietPollIntervalMs = 10;
    static constexpr int transposerAndDisplayIntervalMs = 10;
    static constexpr int learnedControllerTimerIntervalMs = 5;
    static constexpr int stopSweepBlocks = 50;
    static constexpr int sweepMinBlockSize = 128;
    static constexpr int outputMidiReserveBytes = 16384;
    static constexpr int transposerRange = 12;

    VkbrindleAudioProcessor();
    ~VkbrindleAudioProcessor() override;

    //==============================================================================
    const juce::String getName() const override;
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;
    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;
    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    /** The state document of the host chunk and the preset files (see
        VkStateDocument): on the thread that asks for it or gives it, never the
        audio thread. */
    void writeStateToXml (juce::XmlElement& state);
    juce::XmlElement getStateXml();
    void restoreStateFromXml (const juce::XmlElement* state);

    /** Every parameter change, in the parameter's own units, on the thread that
        made it. A NaN (a host's garbage, passed on by the wrapper) changes nothing. */
    void parameterChanged (const juce::String& parameterID, float newValue) override;

    /** Message thread: timers 0, 2 and 3; any other ID does nothing. */
    void timerCallback (int timerID) override;

    //==============================================================================
    juce::String pluginVersionText { "1.5.0" };
    float cachedSampleRate = ClockFallbacks::sampleRate;   // rate the engine was last tuned to
    float currentBpm = ClockFallbacks::tempo;              // host tempo last taken over (audio thread)
    std::atomic<float> row2RandomRange { 1.0f };
    std::atomic<float> row3RandomRange { 1.0f };
    int selectedTabIndex = 0;                   // editor, message thread
    std::atomic<int> knobRangeOctaves { 1 };    // 1..5
    int setAllTarget = 0;                       // editor, message thread
    bool stopResetDone = true;                  // audio thread, from here to playbackStarted
    bool stopSweepDone = false;
    int stopSweepCountdown = 2 * stopSweepBlocks;
    bool playbackStarted = false;
    std::atomic<bool> transposePending { false };
    std::atomic<int> pendingTransposeIndex { 12 };
    ControllerFifo incomingCcs;                 // audio thread pushes, timer 3 pops
    std::unique_ptr<VkTarnic_SeqEngine> engine;

    /** Undo grouping: stamped by every change, read by timer 0. */
    UndoChangeStamp undoChangeStamp;

    /** The clock of that stamp: a monotonic millisecond clock that takes no
        lock; tests put their own clock here to step time exactly. */
    std::int64_t (*undoClockMs)() noexcept = &UndoChangeStamp::nowMs;

private:
    VkStateDocument stateDocument();

    struct HostPosition
    {
        bool playing = false;
        double bpm = 0.0;
        double ppq = 0.0;
    };

    // Block frame, in the order processBlock runs it.
    void readInputMidi (const juce::MidiBuffer& midi, int numSamples) noexcept;
    void takeNoteOn (int note) noexcept;
    HostPosition readHostPosition() const noexcept;
    void followPlayingTransport (const HostPosition& position) noexcept;
    void followTempo (double hostBpm) noexcept;
    void handleStoppedTransport() noexcept;
    void sendStopSweepWhenDue (int numSamples) noexcept;

    // Timers.
    void applyPendingTransposition();
    void applyQueuedControllers();
    void publishDisplayValues();

    SeqStepLoop stepLoop;
    juce::MidiBuffer outputMidi;
    juce::AudioProcessorParameter* transposerSwitch = nullptr;

    // Row-1 root and scale as the listener last saw them, for the Values.
    std::atomic<int> publishedRow1Root { 0 };
    std::atomic<int> publishedRow1Scale { 0 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkbrindleAudioProcessor)
};
