#pragma once

#include "support/StubAudioProcessor.h"

#include "engine/VkTarnic_SeqEngine.h"
#include "parameters/VkParamBase.h"
#include "processor/VkPluginStateHandler.h"
#include "processor/VkStateDocument.h"

/** A processor assembled like the plug-in's for the state document: the
    parameter base right after juce::AudioProcessor, the state handler, an
    engine, the 265 parameters, snapshot switching
    enabled last; its listener does what the plug-in's does for the state
    (the channel lock mirror, the random ranges kept out of the engine, the
    lane triggers, the snapshot recording and switching). Its state overrides
    go through VkStateDocument, as the plug-in's do. Message thread. */
class StateTestProcessor : public StubAudioProcessor,
                           public VkParamBase,
                           public VkPluginStateHandler
{
public:
    StateTestProcessor()
        : StubAudioProcessor (BusesProperties())
    {
        snapshotsEnabled = false;
        valueTreeState = std::make_unique<juce::AudioProcessorValueTreeState> (*this, undoManager.get());
        createHostParameters();
        snapshotsEnabled = true;
    }

    ~StateTestProcessor() override
    {
        valueTreeState.reset();
    }

    void parameterChanged (const juce::String& id, float value) override
    {
        if (id == "brindle_midichlock")
            midiChannelLock = value > 0.0f;
        else if (id != "brindle_row2_rndrange" && id != "brindle_row3_rndrange")
            engine.applyParameter (getParamIndex (id), value);

        handleLaneTrigger (id, value);
        snapshotParameterChanged (id, value);
    }

    VkStateDocument document() { return VkStateDocument (*this, *this, engine, pluginVersionText); }

    /** Normalised value of the parameter at a table index. */
    float normalised (int index) const { return getParameters()[index]->getValue(); }

    void set (int index, float normalisedValue)
    {
        setParamValue (valueTreeState.get(), paramIds.begin(), index, normalisedValue);
    }

    void setById (const juce::String& id, float normalisedValue) { set (paramIds.indexOf (id), normalisedValue); }

    juce::MemoryBlock chunk()
    {
        juce::MemoryBlock block;
        getStateInformation (block);
        return block;
    }

    void loadChunk (const juce::MemoryBlock& block) { setStateInformation (block.getData(), (int) block.getSize()); }

    juce::String pluginVersionText { "1.5.0" };
    VkTarnic_SeqEngine engine { 44100.0f, 120.0f };

    //==============================================================================
    void getStateInformation (juce::MemoryBlock& destData) override { document().getStateInformation (destData); }
    void setStateInformation (const void* data, int sizeInBytes) override { document().setStateInformation (data, sizeInBytes); }
};
