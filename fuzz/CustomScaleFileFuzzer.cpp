// The custom-scale file reader: any bytes a ".vkcustomscale" file may hold.
//
// After each input: every key parameter is within 0..1 and every engine key
// flag is 0 or 1; a refused file changed no key and was reported once; an
// accepted one set each key to the value the document gives.

#include "EditorFileRig.h"
#include "FuzzSupport.h"

#include "editor/VkCustomScaleFiles.h"
#include "storage/VkUserFiles.h"
#include "processor/VkbrindleAudioProcessor.h"

namespace
{
using Rig = vkbfuzz::EditorFileRig<VkCustomScaleFiles>;

float key (VkbrindleAudioProcessor& p, int k)
{
    return p.valueTreeState->getParameter (p.paramIds[ParamDefinitionTable::customKeyIndex (k + 1)])->getValue();
}
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    vkbfuzz::initialise();
    Rig::get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& r = Rig::get();
    auto& p = r.processor;
    const auto file = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("input.vkcustomscale");
    vkbfuzz::writeFile (file, data, size);

    // A pattern no document gives as a whole: keys alternate 0.5 and 0.25.
    for (int k = 0; k < VkCustomScaleFiles::numKeys; ++k)
        VkParamBase::setParamValue (p.valueTreeState.get(), p.paramIds.begin(),
                                    ParamDefinitionTable::customKeyIndex (k + 1), k % 2 == 0 ? 0.5f : 0.25f);

    r.messages.shown.clear();
    const bool loaded = r.service.loadFile (file);

    for (int k = 0; k < VkCustomScaleFiles::numKeys; ++k)
    {
        const auto value = key (p, k);
        vkbfuzz::require (value >= 0.0f && value <= 1.0f, "key parameter within 0..1");

        const auto flag = p.engine->seqUnit.keyFlags[(size_t) k].load();
        vkbfuzz::require (flag == 0 || flag == 1, "engine key flag 0 or 1");

        if (! loaded)
            vkbfuzz::require (value == (k % 2 == 0 ? 0.5f : 0.25f), "a refused file changes no key");
    }

    if (! loaded)
    {
        vkbfuzz::require (r.messages.shown.size() == 1, "a refused file is reported once");
        return 0;
    }

    VkCustomScaleFiles::KeyValues expected {};
    const auto document = VkUserFiles::readDocument (file);
    vkbfuzz::require (document != nullptr && VkCustomScaleFiles::readKeyValues (*document, expected),
                      "an accepted file reads again");

    for (int k = 0; k < VkCustomScaleFiles::numKeys; ++k)
    {
        const auto* parameter = p.valueTreeState->getParameter (p.paramIds[ParamDefinitionTable::customKeyIndex (k + 1)]);
        const auto snapped = parameter->convertTo0to1 (parameter->convertFrom0to1 (expected[(size_t) k]));
        vkbfuzz::require (key (p, k) == snapped, "each key takes the document's value");
    }

    return 0;
}
