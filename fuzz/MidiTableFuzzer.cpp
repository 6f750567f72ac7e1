// The MIDI-learn file reader: any bytes the file may hold.
//
// After each input: the table has 128 entries, each empty or a parameter ID,
// no parameter is bound twice, and the table saved and loaded again is the same.

#include "FuzzSupport.h"

#include "parameters/ParamDefinitionTable.h"
#include "parameters/VkMidiLearnHandler.h"
#include "storage/VkUserFiles.h"

namespace
{
VkMidiLearnHandler& handler()
{
    static auto* h = []
    {
        auto* created = new VkMidiLearnHandler();
        ParamDefinitionTable table;
        table.fillDefinitions();
        created->learnableIds = table.ids;
        return created;
    }();

    return *h;
}

void checkTable (const VkMidiLearnHandler& h)
{
    vkbfuzz::require (h.ccTable.size() == VkMidiLearnHandler::numControllers, "128 controllers");

    juce::StringArray bound;

    for (const auto& id : h.ccTable)
    {
        if (id.isEmpty())
            continue;

        vkbfuzz::require (h.learnableIds.contains (id), "only parameter IDs are bound");
        vkbfuzz::require (! bound.contains (id), "a parameter is bound to one controller at most");
        bound.add (id);
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    vkbfuzz::initialise();
    handler();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& h = handler();
    vkbfuzz::writeFile (VkUserFiles::getMidiTableFile(), data, size);

    h.loadMidiTable();
    checkTable (h);

    const auto loaded = h.ccTable;
    h.saveMidiTable();
    h.loadMidiTable();
    vkbfuzz::require (h.ccTable == loaded, "the saved table loads back the same");

    return 0;
}
