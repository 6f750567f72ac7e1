#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "parameters/VkParamBase.h"
#include "support/StubAudioProcessor.h"

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

/** A processor that carries the parameter model the way the plug-in does:
    VkParamBase right after juce::AudioProcessor, a real parameter state bound
    to the undo manager, the 265 parameters in table order,
    and switching enabled last. Its listener runs the lane triggers and the
    snapshot step in the plug-in's order and records what it receives. */
class TestParamProcessor : public StubAudioProcessor,
                           public VkParamBase
{
public:
    struct Call
    {
        juce::String id;
        float value;
        std::thread::id thread;
        bool snapshotsWereEnabled;
    };

    /** beforeParameters runs after the parameter base is built and before the
        parameters are created, to stage state that construction must leave alone. */
    explicit TestParamProcessor (std::function<void (TestParamProcessor&)> beforeParameters = {})
        : StubAudioProcessor (BusesProperties())
    {
        snapshotsEnabled = false;
        valueTreeState = std::make_unique<juce::AudioProcessorValueTreeState> (*this, undoManager.get());

        if (beforeParameters)
            beforeParameters (*this);

        createHostParameters();
        snapshotsEnabled = true;
    }

    ~TestParamProcessor() override
    {
        valueTreeState.reset();
    }

    void parameterChanged (const juce::String& id, float value) override
    {
        if (recordCalls)
            calls.push_back ({ id, value, std::this_thread::get_id(), snapshotsEnabled.load() });

        if (onChange)
            onChange (id, value);

        handleLaneTrigger (id, value);
        snapshotParameterChanged (id, value);
    }

    /** Normalised value of the parameter at a table index. */
    float normalised (int index) const { return getParameters()[index]->getValue(); }

    /** Value in the parameter's own units at a table index. */
    float real (int index) const
    {
        return valueTreeState->getRawParameterValue (paramIds[index])->load();
    }

    void set (int index, float normalisedValue)
    {
        setParamValue (valueTreeState.get(), paramIds.begin(), index, normalisedValue);
    }

    void setById (const juce::String& id, float normalisedValue) { set (paramIds.indexOf (id), normalisedValue); }

    std::vector<Call> calls;
    bool recordCalls = true;
    std::function<void (const juce::String&, float)> onChange;
};

/** Counts everything that would reach the host: processor-level parameter
    change messages and per-parameter listener callbacks, which JUCE sends only
    for setValueNotifyingHost and gestures. */
struct HostNotificationCounter : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { ++changes; }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int) override { ++gestures; }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int) override { ++gestures; }

    int changes = 0;
    int gestures = 0;
};
