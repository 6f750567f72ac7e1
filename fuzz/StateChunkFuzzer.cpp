// The host state chunk reader: any bytes a project file may hold.
//
// After each input: every parameter's normalised value is within 0..1 and a
// whole-number parameter holds a whole number, every snapshot slot is within
// 0..1, the current snapshot is 0..7 and the engine's channel 1..16; what the
// processor then saves reads back to the same bytes.

#include "FuzzSupport.h"

#include "processor/VkStateDocument.h"
#include "processor/VkbrindleAudioProcessor.h"

#include <cmath>

namespace
{
/** The plug-in's own processor, driven through its host state calls. */
VkbrindleAudioProcessor& processor()
{
    static auto* p = new VkbrindleAudioProcessor();
    return *p;
}

juce::MemoryBlock chunkOf (VkbrindleAudioProcessor& p)
{
    juce::MemoryBlock block;
    p.getStateInformation (block);
    return block;
}

void checkParameters (VkbrindleAudioProcessor& p)
{
    for (int i = 0; i < ParamDefinitionTable::numParameters; ++i)
    {
        auto* parameter = p.valueTreeState->getParameter (p.paramIds[i]);
        vkbfuzz::require (parameter != nullptr, "every parameter exists");

        const auto normalised = parameter->getValue();
        vkbfuzz::require (normalised >= 0.0f && normalised <= 1.0f, "normalised value within 0..1");

        const auto& range = p.paramTable->ranges.getReference (i);
        const auto real = p.valueTreeState->getRawParameterValue (p.paramIds[i])->load();
        vkbfuzz::require (real >= range.start && real <= range.end, "value within the parameter's range");

        if (range.interval == 1.0f)
            vkbfuzz::require (std::floor (real) == real, "whole-number parameter holds a whole number");
    }

    for (int k = 0; k < VkParamBase::numSnapshots; ++k)
    {
        for (int slot = 0; slot < VkParamBase::numStepParams; ++slot)
        {
            const auto v = p.getSnapshotValue (k, slot);
            vkbfuzz::require (v >= 0.0f && v <= 1.0f, "snapshot slot within 0..1");
        }
    }

    vkbfuzz::require (p.currentSnapshot >= 0 && p.currentSnapshot < VkParamBase::numSnapshots, "current snapshot 0..7");

    const auto channel = p.engine->midiChannel.load();
    vkbfuzz::require (channel >= 1 && channel <= 16, "engine channel 1..16");
}
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    vkbfuzz::initialise();
    processor();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size > (size_t) std::numeric_limits<int>::max())
        return 0;

    auto& p = processor();

    // Both sides of the channel-lock rules, chosen by the input.
    p.firstStateLoad = (size % 2) == 0;

    // Every accepted document sets the preset name; a rejected one changes nothing.
    const juce::String unloaded ("\x01 not loaded");
    p.presetName = unloaded;

    p.setStateInformation (data, (int) size);
    checkParameters (p);

    if (p.presetName.toString() == unloaded)
        return 0;

    // Whatever was loaded is a state the plug-in can save and restore unchanged.
    const auto saved = chunkOf (p);
    p.setStateInformation (saved.getData(), (int) saved.getSize());
    vkbfuzz::require (chunkOf (p) == saved, "a saved state reads back to the same bytes");

    // The preset path from the chunk is only ever looked at, never written to.
    VkStateDocument::isSafePresetOverwriteTarget (p.getCurPresetPath());

    return 0;
}
