#pragma once

#include "FuzzSupport.h"

#include "processor/VkbrindleAudioProcessor.h"

#include <cmath>

namespace vkbfuzz
{
/** What must hold of the processor after any input: every parameter's
    normalised value is within 0..1 and a whole-number parameter holds a whole
    number, every snapshot slot is within 0..1, the current snapshot is 0..7
    and the engine's channel 1..16. */
inline void checkParameters (VkbrindleAudioProcessor& p)
{
    for (int i = 0; i < ParamDefinitionTable::numParameters; ++i)
    {
        auto* parameter = p.valueTreeState->getParameter (p.paramIds[i]);
        require (parameter != nullptr, "every parameter exists");

        const auto normalised = parameter->getValue();
        require (normalised >= 0.0f && normalised <= 1.0f, "normalised value within 0..1");

        const auto& range = p.paramTable->ranges.getReference (i);
        const auto real = p.valueTreeState->getRawParameterValue (p.paramIds[i])->load();
        require (real >= range.start && real <= range.end, "value within the parameter's range");

        if (range.interval == 1.0f)
            require (std::floor (real) == real, "whole-number parameter holds a whole number");
    }

    for (int k = 0; k < VkParamBase::numSnapshots; ++k)
    {
        for (int slot = 0; slot < VkParamBase::numStepParams; ++slot)
        {
            const auto v = p.getSnapshotValue (k, slot);
            require (v >= 0.0f && v <= 1.0f, "snapshot slot within 0..1");
        }
    }

    require (p.currentSnapshot >= 0 && p.currentSnapshot < VkParamBase::numSnapshots, "current snapshot 0..7");

    const auto channel = p.engine->midiChannel.load();
    require (channel >= 1 && channel <= 16, "engine channel 1..16");
}
} // namespace vkbfuzz
