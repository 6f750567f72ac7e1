// The processor without an editor, for programs that link the core library
// alone (the engine, parameter and processor tests, the tools that only play,
// the file fuzzers). The plug-in and everything that opens editors link the
// plug-in's entry source (src/plugin) in place of this file.
#include "processor/VkbrindleAudioProcessor.h"

juce::AudioProcessorEditor* VkbrindleAudioProcessor::createEditor()
{
    return nullptr;
}
