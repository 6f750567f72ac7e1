// The per-user settings file reader: any bytes the file may hold.
//
// After each input: the window size, transposer note and re-trigger notes are
// within their ranges, and the file as the reader left it reads back to the
// same values.

#include "FuzzSupport.h"

#include "processor/VkPluginStateHandler.h"
#include "storage/VkUserFiles.h"

namespace
{
void checkRanges (const VkPluginStateHandler& h)
{
    vkbfuzz::require (h.windowWidth > 0 && h.windowWidth <= VkPluginStateHandler::maxWindowWidth, "window width in range");
    vkbfuzz::require (h.windowHeight > 0 && h.windowHeight <= VkPluginStateHandler::maxWindowHeight, "window height in range");
    vkbfuzz::require (h.transposerNote >= 0 && h.transposerNote <= 127, "transposer note 0..127");

    for (const auto& note : h.retriggerNotes)
        vkbfuzz::require (note >= -1 && note <= 127, "re-trigger note -1..127");
}
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    vkbfuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    vkbfuzz::writeFile (VkUserFiles::getSettingsFile(), data, size);

    VkPluginStateHandler first;
    first.loadSettings();
    checkRanges (first);

    VkPluginStateHandler second;
    second.loadSettings();
    checkRanges (second);

    vkbfuzz::require (second.windowWidth == first.windowWidth && second.windowHeight == first.windowHeight,
                      "window size reads back");
    vkbfuzz::require (second.transposerNote == first.transposerNote, "transposer note reads back");
    vkbfuzz::require (second.skinColour == first.skinColour && second.baseMidiNote == first.baseMidiNote,
                      "skin and base note read back");
    vkbfuzz::require (second.presetLocation.toString() == first.presetLocation.toString(), "preset folder reads back");

    for (int k = 0; k < VkPluginStateHandler::numRetriggerNotes; ++k)
        vkbfuzz::require (second.retriggerNotes[(size_t) k] == first.retriggerNotes[(size_t) k], "re-trigger notes read back");

    return 0;
}
