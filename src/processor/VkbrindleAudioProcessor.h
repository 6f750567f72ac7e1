#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "parameters/ParamDefinitionTable.h"

/** The object the host drives through the VST 2.4 wrapper.

    Construction, destruction, the editor and the program calls run on the
    message thread; processBlock runs on the host's audio thread. */
class VkbrindleAudioProcessor : public juce::AudioProcessor
{
public:
    VkbrindleAudioProcessor();
    ~VkbrindleAudioProcessor() override;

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

    juce::String pluginVersionText { "1.5.0" };
    juce::String presetName { "Preset" };

    ParamDefinitionTable paramTable;
    std::unique_ptr<juce::AudioProcessorValueTreeState> valueTreeState;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkbrindleAudioProcessor)
};
