// The plug-in's entry points, compiled into the plug-in binary alone: the
// processor's own library holds no editor, so whatever links the processor
// without this file (the engine, parameter and processor tests, the fuzzers)
// links none of the drawn code either.
#include "editor/VkbrindleAudioProcessorEditor.h"
#include "processor/VkbrindleAudioProcessor.h"

juce::AudioProcessorEditor* VkbrindleAudioProcessor::createEditor()
{
    return new VkbrindleAudioProcessorEditor (*this);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new VkbrindleAudioProcessor();
}
