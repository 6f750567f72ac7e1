// The preset file reader: any bytes a ".vkpreset" file may hold, loaded the
// way the preset menu loads it (document read plus restore).
//
// After each input: the processor's invariants hold; a refused file changed
// neither the preset name nor the path and was reported once; an accepted
// one became the current preset, and what the processor then saves as a
// preset loads back to the same bytes.

#include "EditorFileRig.h"
#include "FuzzSupport.h"
#include "ProcessorInvariants.h"

#include "editor/VkPresetFileActions.h"
#include "storage/VkUserFiles.h"

namespace
{
using Rig = vkbfuzz::EditorFileRig<VkPresetFileActions>;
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
    const auto file = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("input.vkpreset");
    vkbfuzz::writeFile (file, data, size);

    const juce::String unloaded ("\x01 not loaded");
    p.setPresetName (unloaded);
    p.setCurPresetPath (unloaded);
    r.messages.shown.clear();

    const bool loaded = r.service.loadPreset (file.getFullPathName());
    vkbfuzz::checkParameters (p);

    if (! loaded)
    {
        vkbfuzz::require (p.getPresetName() == unloaded && p.getCurPresetPath() == unloaded,
                          "a refused preset changes neither name nor path");
        vkbfuzz::require (r.messages.shown.size() == 1, "a refused preset is reported once");
        return 0;
    }

    vkbfuzz::require (p.getCurPresetPath() == file.getFullPathName(), "a loaded preset becomes the current one");
    vkbfuzz::require (r.messages.shown.empty(), "a loaded preset reports nothing");

    // Saved as its own file, as "Save as..." would: the document names it.
    const auto saved = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("saved.vkpreset");
    p.setCurPresetPath (saved.getFullPathName());
    vkbfuzz::require (VkUserFiles::writeDocument (p.getStateXml(), saved), "the state can be saved");
    const auto bytes = saved.loadFileAsString();
    vkbfuzz::require (r.service.loadPreset (saved.getFullPathName()), "a saved preset loads");
    vkbfuzz::require (VkUserFiles::writeDocument (p.getStateXml(), saved), "the state can be saved again");
    vkbfuzz::require (saved.loadFileAsString() == bytes, "a saved preset reads back to the same bytes");
    return 0;
}
