#include "processor/VkbrindleAudioProcessor.h"

#include "parameters/HostParameterFactory.h"

VkbrindleAudioProcessor::VkbrindleAudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), false)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), false))
{
    paramTable.fillDefinitions();
    valueTreeState = std::make_unique<juce::AudioProcessorValueTreeState> (*this, nullptr);

    for (int i = 0; i < ParamDefinitionTable::numParameters; ++i)
        valueTreeState->createAndAddParameter (makeHostParameter (paramTable, i));

    valueTreeState->state = juce::ValueTree ("VK-Tarnic");
}

VkbrindleAudioProcessor::~VkbrindleAudioProcessor()
{
    valueTreeState.reset();
}

const juce::String VkbrindleAudioProcessor::getName() const { return "VK-Brindle"; }

void VkbrindleAudioProcessor::prepareToPlay (double, int) {}

void VkbrindleAudioProcessor::releaseResources() {}

void VkbrindleAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    buffer.clear();
    midi.clear();
}

double VkbrindleAudioProcessor::getTailLengthSeconds() const { return 0.0; }

bool VkbrindleAudioProcessor::acceptsMidi() const { return true; }
bool VkbrindleAudioProcessor::producesMidi() const { return true; }

// The wrapper hands a MIDI effect no audio channels and copies the host's input
// to the output untouched; reporting false lets processBlock write the silence
// this instrument promises.
bool VkbrindleAudioProcessor::isMidiEffect() const { return false; }

juce::AudioProcessorEditor* VkbrindleAudioProcessor::createEditor()
{
    return new juce::GenericAudioProcessorEditor (*this);
}

bool VkbrindleAudioProcessor::hasEditor() const { return true; }

int VkbrindleAudioProcessor::getNumPrograms() { return 1; }
int VkbrindleAudioProcessor::getCurrentProgram() { return 0; }
void VkbrindleAudioProcessor::setCurrentProgram (int) {}
const juce::String VkbrindleAudioProcessor::getProgramName (int) { return presetName; }
void VkbrindleAudioProcessor::changeProgramName (int, const juce::String&) {}

void VkbrindleAudioProcessor::getStateInformation (juce::MemoryBlock&) {}
void VkbrindleAudioProcessor::setStateInformation (const void*, int) {}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new VkbrindleAudioProcessor();
}
