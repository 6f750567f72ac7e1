/*
 * Writes each parameter from firstIndex to lastIndex, both included, back to its own default, then
 * renames the preset and clears its path.
 */
#include "editor/VkParameterInitialiser.h"

#include "processor/VkbrindleAudioProcessor.h"

void VkParameterInitialiser::initialise (VkbrindleAudioProcessor& processor)
{
    auto* state = processor.valueTreeState.get();
    const auto* ids = processor.paramIds.begin();

    for (int index = firstIndex; index <= lastIndex; ++index)
        VkParamBase::setParamValue (state, ids, index, VkParamBase::getParamDefault (state, ids, index));

    processor.setPresetName ("init*");
    processor.setCurPresetPath (juce::String());
}
