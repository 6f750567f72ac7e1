// The host state chunk reader: any bytes a project file may hold.
//
// After each input: every parameter's normalised value is within 0..1 and a
// whole-number parameter holds a whole number, every snapshot slot is within
// 0..1, the current snapshot is 0..7 and the engine's channel 1..16; what the
// processor then saves reads back to the same bytes.

#include "FuzzSupport.h"
#include "ProcessorInvariants.h"

#include "processor/VkStateDocument.h"
#include "processor/VkbrindleAudioProcessor.h"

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
    p.setPresetName (unloaded);

    p.setStateInformation (data, (int) size);
    vkbfuzz::checkParameters (p);

    if (p.getPresetName() == unloaded)
        return 0;

    // Whatever was loaded is a state the plug-in can save and restore unchanged.
    const auto saved = chunkOf (p);
    p.setStateInformation (saved.getData(), (int) saved.getSize());
    vkbfuzz::require (chunkOf (p) == saved, "a saved state reads back to the same bytes");

    // The preset path from the chunk is only ever looked at, never written to.
    VkStateDocument::isSafePresetOverwriteTarget (p.getCurPresetPath());

    return 0;
}
