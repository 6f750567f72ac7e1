#include "processor/VkbrindleAudioProcessor.h"
#include "engine/ClockFallbacks.h"

#include "engine/SeqConversions.h"

#include <cmath>
#include <limits>

VkbrindleAudioProcessor::VkbrindleAudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), false)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), false))
{
    // The bases are built: parameter model, timers (none running), per-user state.
    snapshotsEnabled = false;

    if (getSampleRate() > 0.0)
        cachedSampleRate = (float) getSampleRate();

    // Processing must never grow this buffer; prepareToPlay may enlarge it.
    outputMidi.ensureSize (outputMidiReserveBytes);

    valueTreeState = std::make_unique<juce::AudioProcessorValueTreeState> (*this, undoManager.get());
    engine = std::make_unique<VkTarnic_SeqEngine> (cachedSampleRate, currentBpm);

    // Every parameter reports its default once, so the engine and the mirrors
    // start from the defaults; then the state gets its tree.
    createHostParameters();
    transposerSwitch = getParameters()[ParamDefinitionTable::midiTransposerIndex];

    // What the defaults staged becomes the engine's state before any block.
    engine->beginBlock();

    loadSettings();
    loadMidiTable();

    // The defaults pass is not an edit to undo.
    undoChangeStamp.clear();
    publishDisplayValues();

    startTimer (undoTimerId, undoQuietPollIntervalMs);
    startTimer (transposerAndDisplayTimerId, transposerAndDisplayIntervalMs);
    startTimer (learnedControllerTimerId, learnedControllerTimerIntervalMs);

    snapshotsEnabled = true;
}

VkbrindleAudioProcessor::~VkbrindleAudioProcessor()
{
    stopTimer (undoTimerId);
    stopTimer (transposerAndDisplayTimerId);
    stopTimer (learnedControllerTimerId);

    // The parameter state records into the undo manager and its parameters
    // report to this object: it goes first, then the engine it reports to.
    valueTreeState.reset();
    engine.reset();
}

//==============================================================================
const juce::String VkbrindleAudioProcessor::getName() const { return "VK-Brindle"; }

void VkbrindleAudioProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    // Room for every message a block of this size can carry, before processing asks for it.
    outputMidi.ensureSize ((size_t) juce::jmax (outputMidiReserveBytes, 16 * maximumExpectedSamplesPerBlock));

    if ((double) cachedSampleRate == sampleRate)
        return;

    cachedSampleRate = (float) sampleRate;
    engine->setSampleRate (cachedSampleRate);
}

void VkbrindleAudioProcessor::releaseResources() {}

double VkbrindleAudioProcessor::getTailLengthSeconds() const { return 0.0; }

bool VkbrindleAudioProcessor::acceptsMidi() const { return true; }
bool VkbrindleAudioProcessor::producesMidi() const { return true; }

// False on purpose, although the plug-in only makes MIDI: JUCE 7's VST wrapper
// gives a MIDI effect no audio channels and passes the host's input audio
// through to the output untouched. As an instrument with two inputs and two
// outputs, processBlock writes the silence this plug-in promises.
bool VkbrindleAudioProcessor::isMidiEffect() const { return false; }

// createEditor is defined in the plug-in's entry source (src/plugin), so that
// the processor's library includes and links no editor.

bool VkbrindleAudioProcessor::hasEditor() const { return true; }

int VkbrindleAudioProcessor::getNumPrograms() { return 1; }
int VkbrindleAudioProcessor::getCurrentProgram() { return 0; }
void VkbrindleAudioProcessor::setCurrentProgram (int) {}
const juce::String VkbrindleAudioProcessor::getProgramName (int) { return getPresetName(); }
void VkbrindleAudioProcessor::changeProgramName (int, const juce::String&) {}

VkStateDocument VkbrindleAudioProcessor::stateDocument()
{
    return VkStateDocument (*this, *this, *engine, pluginVersionText);
}

void VkbrindleAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    stateDocument().getStateInformation (destData);
}

void VkbrindleAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    stateDocument().setStateInformation (data, sizeInBytes);
}

void VkbrindleAudioProcessor::writeStateToXml (juce::XmlElement& state)
{
    stateDocument().writeStateToXml (state);
}

juce::XmlElement VkbrindleAudioProcessor::getStateXml()
{
    return stateDocument().getStateXml();
}

void VkbrindleAudioProcessor::restoreStateFromXml (const juce::XmlElement* state)
{
    stateDocument().restoreStateFromXml (state);
}

//==============================================================================
void VkbrindleAudioProcessor::parameterChanged (const juce::String& parameterID, float newValue)
{
    // The VST wrapper passes a host's NaN on unchecked, and the parameter
    // reports it. Nothing derived may take it: it would reach float-to-int
    // conversions in the step loop and the LFOs, switch to snapshot 1 and be
    // recorded into the snapshot. Everything keeps the last real value until
    // the host sends one again.
    if (std::isnan (newValue))
        return;

    const auto index = getParamIndex (parameterID);

    if (index == ParamDefinitionTable::row2RandomRangeIndex)
        row2RandomRange.store (newValue, std::memory_order_relaxed);
    else if (index == ParamDefinitionTable::row3RandomRangeIndex)
        row3RandomRange.store (newValue, std::memory_order_relaxed);
    else if (index == ParamDefinitionTable::midiChannelLockIndex)
        midiChannelLock.store (newValue > 0.0f, std::memory_order_relaxed);
    else
    {
        engine->applyParameter (index, newValue);

        if (index == ParamDefinitionTable::knobRangeIndex)
            knobRangeOctaves.store (SeqConversions::truncate (newValue) + 1, std::memory_order_relaxed);
        else if (index == ParamDefinitionTable::row1RootIndex)
            publishedRow1Root.store (SeqConversions::roundHalfAway (newValue), std::memory_order_relaxed);
        else if (index == ParamDefinitionTable::row1ScaleIndex)
            // Truncated as the engine selects the scale, so the display names
            // the scale that plays (rounding would show 3 while 2.6 plays 2).
            publishedRow1Scale.store (SeqConversions::truncate (newValue), std::memory_order_relaxed);
    }

    handleLaneTrigger (index, newValue);
    snapshotParameterChanged (index, newValue);
    undoChangeStamp.noteChange (undoClockMs());
}

//==============================================================================
void VkbrindleAudioProcessor::timerCallback (int timerID)
{
    switch (timerID)
    {
        case undoTimerId:
            if (undoChangeStamp.takeQuietPeriod (undoClockMs()))
            {
                // The state copies new values into its tree (and so into the
                // undo history) on a timer of its own; flushing them first puts
                // every edit of the burst into the transaction that ends here.
                valueTreeState->copyState();
                undoManager->beginNewTransaction();
            }
            break;

        case transposerAndDisplayTimerId:
            applyPendingTransposition();
            publishDisplayValues();
            break;

        case learnedControllerTimerId:
            completePendingLearn();
            applyQueuedControllers();
            break;

        default:
            break;
    }
}

void VkbrindleAudioProcessor::applyPendingTransposition()
{
    if (! transposePending.exchange (false, std::memory_order_acquire))
        return;

    const auto index = juce::jlimit (0, 2 * transposerRange, pendingTransposeIndex.load (std::memory_order_relaxed));
    setParamValue (valueTreeState.get(), paramIds.begin(), ParamDefinitionTable::transposeIndex, transposerValues[index]);
}

void VkbrindleAudioProcessor::applyQueuedControllers()
{
    // Only what was queued when the tick began; later pairs wait for the next tick.
    for (int n = incomingCcs.getNumReady(); n > 0; --n)
    {
        int controller = 0, value = 0;

        if (! incomingCcs.pop (controller, value))
            break;

        if (controller < 0 || controller >= numControllers)
            continue;

        const auto& id = ccTable[controller];
        const auto index = id.isEmpty() ? -1 : getParamIndex (id);

        if (index >= 0)
            setParamValue (valueTreeState.get(), paramIds.begin(), index, (float) value / 127.0f);
    }
}

void VkbrindleAudioProcessor::publishDisplayValues()
{
    engine->publishToMessageThread();
    row1RootValue = publishedRow1Root.load (std::memory_order_relaxed);
    row1ScaleValue = publishedRow1Scale.load (std::memory_order_relaxed);
    publishPresetName();
}

//==============================================================================
// Block processing: audio thread.

void VkbrindleAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    const auto numSamples = buffer.getNumSamples();

    // Settings staged since the last block and the editor's row restarts come
    // first, so that this block's input MIDI acts on the current settings.
    engine->beginBlock();

    buffer.clear();
    readInputMidi (midi, numSamples);
    midi.clear();

    const auto position = readHostPosition();

    if (position.playing)
        followPlayingTransport (position);
    else
        handleStoppedTransport();

    outputMidi.clear();

    if (position.playing || ! stopSweepDone)
    {
        engine->seqUnit.row1Settings.baseNote.store ((float) baseMidiNote.load (std::memory_order_relaxed),
                                                     std::memory_order_relaxed);
        stepLoop.run (*engine, outputMidi, numSamples, position.playing && playbackStarted);
    }

    if (! position.playing)
        sendStopSweepWhenDue (numSamples);

    // No input passes through: the output replaces it.
    if (! outputMidi.isEmpty())
        midi.addEvents (outputMidi, 0, -1, 0);
}

void VkbrindleAudioProcessor::readInputMidi (const juce::MidiBuffer& midi, int numSamples) noexcept
{
    for (const auto metadata : midi)
    {
        // Events are in time order: nothing at or beyond the block's end is looked at.
        if (metadata.samplePosition >= numSamples)
            break;

        if (metadata.numBytes < 3)
            continue;

        const auto status = metadata.data[0] & 0xf0;
        const int data1 = metadata.data[1];
        const int data2 = metadata.data[2];

        if (status == 0xb0)
        {
            // An armed learn takes the number; the 5 ms timer binds it.
            if (! offerLearnController (data1))
                incomingCcs.push (data1, data2);
        }
        else if (status == 0x90 && data2 > 0)
        {
            takeNoteOn (data1);
        }
    }
}

void VkbrindleAudioProcessor::takeNoteOn (int note) noexcept
{
    const auto centre = transposerNote.load (std::memory_order_relaxed);

    if (transposerOn && note >= centre - transposerRange && note <= centre + transposerRange)
    {
        pendingTransposeIndex.store (note - centre + transposerRange, std::memory_order_relaxed);
        transposePending.store (true, std::memory_order_release);
    }

    for (int row = 0; row < numRetriggerNotes; ++row)
        if (retriggerNotes[(size_t) row].load (std::memory_order_relaxed) == note)
            engine->restartRow (row);
}

VkbrindleAudioProcessor::HostPosition VkbrindleAudioProcessor::readHostPosition() const noexcept
{
    HostPosition result;

    if (auto* head = getPlayHead())
    {
        if (const auto info = head->getPosition())
        {
            // A missing "is playing" counts as stopped, a missing tempo as none (120).
            result.playing = info->getIsPlaying();
            result.bpm = info->getBpm().orFallback (0.0);
            result.ppq = info->getPpqPosition().orFallback (0.0);
        }
    }

    return result;
}

void VkbrindleAudioProcessor::followPlayingTransport (const HostPosition& position) noexcept
{
    transposerOn = transposerSwitch != nullptr && transposerSwitch->getValue() > 0.0f;

    followTempo (position.bpm);

    const auto ppq = (float) position.ppq;
    engine->alignSyncedLfos (ppq, cachedSampleRate, currentBpm);
    engine->masterClock.alignToHost (ppq);

    // The sequence begins with the first block that starts within the first
    // tenth of a beat; a pre-roll (negative position) never starts it.
    if (ppq >= 0.0f && ppq - std::floor (ppq) < 0.1f)
        playbackStarted = true;

    stopResetDone = false;
    stopSweepDone = false;
    stopSweepCountdown = stopSweepBlocks;
}

void VkbrindleAudioProcessor::followTempo (double hostBpm) noexcept
{
    // Compared in single precision, so that a tempo a float cannot hold exactly
    // does not retune every block. No tempo (0 or less) runs at 120, and so
    // does one that is no number or too large for a float: an infinite tempo
    // would step every row at every sample.
    const auto tempo = (hostBpm > 0.0 && hostBpm <= (double) std::numeric_limits<float>::max())
                           ? (float) hostBpm
                           : ClockFallbacks::tempo;

    if (tempo == currentBpm)
        return;

    currentBpm = tempo;
    engine->setLfoTempo (currentBpm);
    engine->masterClock.setTempo (currentBpm);

    for (auto& clock : engine->rowClocks)
        clock.setTempo (currentBpm);
}

void VkbrindleAudioProcessor::handleStoppedTransport() noexcept
{
    if (stopResetDone)
        return;

    engine->reset();

    const auto hostRate = getSampleRate();

    if (hostRate > 0.0 && (double) cachedSampleRate != hostRate)
    {
        cachedSampleRate = (float) hostRate;
        engine->setSampleRate (cachedSampleRate);
    }

    stopResetDone = true;
    playbackStarted = false;
}

void VkbrindleAudioProcessor::sendStopSweepWhenDue (int numSamples) noexcept
{
    if (stopSweepDone)
        return;

    const auto before = stopSweepCountdown--;

    if (before > 1)
        return;

    // On channel 1 whatever the output channel; a short block ends the
    // countdown without a sweep.
    if (numSamples >= sweepMinBlockSize)
        for (int note = 0; note < 128; ++note)
            outputMidi.addEvent (juce::MidiMessage::noteOff (1, note), 0);

    stopSweepDone = true;
}
