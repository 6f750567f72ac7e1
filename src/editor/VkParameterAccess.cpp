/*
 * Maps a table index to the processor's parameter ID to read a parameter's normalised value;
 * writes and defaults are handed to VkParamBase with the same ID table.
 */
#include "editor/VkParameterAccess.h"

#include "processor/VkbrindleAudioProcessor.h"

VkParameterAccess::VkParameterAccess (VkbrindleAudioProcessor& p) : processor (p) {}

float VkParameterAccess::get (int index) const
{
    // Out-of-range indices, and IDs that the state has no parameter for, both read as 0.
    if (index < 0 || index >= processor.paramIds.size())
        return 0.0f;

    auto* parameter = processor.valueTreeState->getParameter (processor.paramIds[index]);
    return parameter != nullptr ? parameter->getValue() : 0.0f;
}

void VkParameterAccess::set (int index, float normalisedValue) const
{
    VkParamBase::setParamValue (processor.valueTreeState.get(), processor.paramIds.begin(), index, normalisedValue);
}

float VkParameterAccess::defaultOf (int index) const
{
    return VkParamBase::getParamDefault (processor.valueTreeState.get(), processor.paramIds.begin(), index);
}
