// The documents in fuzz/corpus are the fuzzers' seeds and the format's
// reference: these tests pin them, so a change of the written format or of
// how older documents are read shows up here.

#include "StateDocumentTestUtils.h"

#include "parameters/VkMidiLearnHandler.h"
#include "storage/VkUserFiles.h"

#include <map>

using namespace statetest;

namespace
{
// Seeds sit two directories above VKB_FIXTURES_DIR, under fuzz/corpus, in one folder per reader
// they feed, such as state_chunk, settings_file or midi_table.
juce::File corpus (const char* reader, const char* name)
{
    return juce::File (VKB_FIXTURES_DIR).getParentDirectory().getParentDirectory()
               .getChildFile ("fuzz/corpus").getChildFile (reader).getChildFile (name);
}

// If the seed can't be read, the failure names it and an empty block comes back, so the
// comparisons that follow fail instead of stopping the run.
juce::MemoryBlock chunkFile (const char* name)
{
    juce::MemoryBlock block;
    EXPECT_TRUE (corpus ("state_chunk", name).loadFileAsData (block)) << name;
    return block;
}

// Looks the parameter up by its id in table order and returns its normalised value.
float valueOf (const StateTestProcessor& p, const char* id) { return p.normalised (p.paramIds.indexOf (id)); }
} // namespace

// A fresh processor must write exactly the stored default chunk, and editEverything with snapshot
// 5 selected must write exactly edited.chunk, so any change to the written format breaks this
// test.
TEST (StateCorpus, DefaultAndEditedStatesAreWrittenByteForByteAsStored)
{
    StateTestProcessor defaults;
    EXPECT_SAME_BYTES (bytesOf (defaults.chunk()), bytesOf (chunkFile ("default.chunk")));

    StateTestProcessor edited;
    editEverything (edited, 5);
    EXPECT_SAME_BYTES (bytesOf (edited.chunk()), bytesOf (chunkFile ("edited.chunk")));
}

// Loading a stored chunk and saving it again must give the same bytes back, and a loaded
// edited.chunk must hold the same parameters and all eight snapshots as a state built by
// editEverything with the same snapshot.
TEST (StateCorpus, StoredStatesLoadAndSaveBackUnchanged)
{
    for (const char* name : { "default.chunk", "edited.chunk" })
    {
        const auto stored = chunkFile (name);

        StateTestProcessor p;
        p.loadChunk (stored);
        EXPECT_SAME_BYTES (bytesOf (p.chunk()), bytesOf (stored)) << name;
    }

    StateTestProcessor edited;
    editEverything (edited, 5);
    StateTestProcessor p;
    p.loadChunk (chunkFile ("edited.chunk"));
    EXPECT_EQ (parameterValues (p), parameterValues (edited));
    EXPECT_EQ (snapshotValues (p), snapshotValues (edited));
}

TEST (StateCorpus, ADocumentFromBeforeVersionsConvertsAndThenRoundTrips)
{
    StateTestProcessor p;
    p.loadChunk (chunkFile ("version-1.0.chunk"));

    EXPECT_EQ (p.presetName.toString(), "Old Song");

    // Stored octaves 0, 0.5, 1, 0.33, 0.66 by step become octaves 1, 2, 3 of 0..4.
    const float octaves[] = { 0.25f, 0.5f, 0.75f, 0.25f, 0.5f };
    // Each step takes its octave from step % 5: step 1 gives index 1 (0.5), step 5 gives index 0
    // (0.25) and step 7 gives index 2 (0.75).
    for (int step = 1; step <= 16; ++step)
        EXPECT_EQ (valueOf (p, ("brindle_row1_step" + juce::String (step) + "oct").toRawUTF8()), octaves[step % 5]) << step;

    // Speeds 0.25, 0.5, 1 are the second, third and fourth of the four old speeds.
    const std::pair<const char*, int> speeds[] = { { "brindle_row1_seqspd", 1 }, { "brindle_row2_seqspd", 2 }, { "brindle_row3_seqspd", 3 } };
    // A block is begun first, so the row clocks' speed indices are checked as a block sees them.
    p.engine.beginBlock();
    for (int row = 0; row < 3; ++row)
    {
        // A speed index is stored as index / 12, so index 2 must read as 2 / 12 ≈ 0.1667, within
        // 1e-6.
        EXPECT_NEAR (valueOf (p, speeds[row].first), (float) speeds[row].second / 12.0f, 1.0e-6f) << speeds[row].first;
        EXPECT_EQ (p.engine.rowClocks[(size_t) row].getSpeedIndex(), speeds[row].second) << speeds[row].first;
    }

    // Attributes the old version did not have take their defaults.
    EXPECT_EQ (valueOf (p, "customkey1"), 1.0f);
    EXPECT_EQ (valueOf (p, "brindle_customscale"), 0.0f);
    EXPECT_EQ (valueOf (p, "brindle_midichlock"), 0.0f);

    // Saved again, it is a current document that reads back unchanged.
    const auto resaved = p.chunk();
    // The save must be stamped as a current document, pluginVersion 1.5, whatever version it was
    // loaded from.
    EXPECT_NE (bytesOf (resaved).find ("pluginVersion=\"1.5\""), std::string::npos);

    // A second processor reading the resave must end with the same values and write the same
    // bytes, so the conversion happens once and is then stable.
    StateTestProcessor q;
    q.loadChunk (resaved);
    EXPECT_EQ (parameterValues (q), parameterValues (p));
    EXPECT_SAME_BYTES (bytesOf (q.chunk()), bytesOf (resaved));
}

TEST (StateCorpus, ADocumentOfVersion115ConvertsItsSpeedsOnly)
{
    StateTestProcessor p;
    p.loadChunk (chunkFile ("version-1.15.chunk"));

    StateTestProcessor edited;
    editEverything (edited, 2);

    p.engine.beginBlock();
    const std::pair<const char*, int> speeds[] = { { "brindle_row1_seqspd", 3 }, { "brindle_row2_seqspd", 0 }, { "brindle_row3_seqspd", 1 } };
    for (int row = 0; row < 3; ++row)
    {
        EXPECT_NEAR (valueOf (p, speeds[row].first), (float) speeds[row].second / 12.0f, 1.0e-6f) << speeds[row].first;
        EXPECT_EQ (p.engine.rowClocks[(size_t) row].getSpeedIndex(), speeds[row].second) << speeds[row].first;
    }

    // Every parameter except the three sequencer speeds must equal what editEverything sets with
    // snapshot 2, which shows that the 1.15 conversion touches the speeds alone.
    for (int i = 0; i < ParamDefinitionTable::numParameters; ++i)
    {
        const auto& id = p.paramIds[i];
        if (! id.endsWith ("_seqspd"))
        {
            EXPECT_EQ (p.normalised (i), edited.normalised (i)) << id;
        }
    }
}

TEST (StateCorpus, StoredSettingsFilesReadAsStored)
{
    struct Case
    {
        const char* name;
        int width, height, transposer, retrigger1, retrigger2, retrigger3, skin, base;
        const char* presetLocation;
    };

    // Each row pins what loadSettings leaves for that file, including the out-of-range file, where
    // skin 9, base note 200 and an empty preset location are what come out.
    const Case cases[] = {
        { "default.settings", 1126, 684, 60, -1, -1, -1, 0, 36, "/home/user/.local/share/Velkor/VK-Brindle/Presets" },
        { "edited.settings", 1565, 950, 48, 36, -1, 0, 3, 24, "/home/user/Music/Brindle Presets" },
        { "out-of-range.settings", 1126, 684, 60, -1, -1, 0, 9, 200, "" },
    };

    for (const auto& c : cases)
    {
        // The folder is wiped before each case, so no settings file from an earlier case or run is
        // read.
        VkUserFiles::getMakerFolder().deleteRecursively();
        VkUserFiles::getMakerFolder().createDirectory();
        ASSERT_TRUE (corpus ("settings_file", c.name).copyFileTo (VkUserFiles::getSettingsFile())) << c.name;

        // The state handler is tested on its own, without a processor around it.
        VkPluginStateHandler h;
        h.loadSettings();

        EXPECT_EQ (h.windowWidth, c.width) << c.name;
        EXPECT_EQ (h.windowHeight, c.height) << c.name;
        EXPECT_EQ (h.transposerNote.load(), c.transposer) << c.name;
        EXPECT_EQ (h.retriggerNotes[0].load(), c.retrigger1) << c.name;
        EXPECT_EQ (h.retriggerNotes[1].load(), c.retrigger2) << c.name;
        EXPECT_EQ (h.retriggerNotes[2].load(), c.retrigger3) << c.name;
        EXPECT_EQ (h.skinColour, c.skin) << c.name;
        EXPECT_EQ (h.baseMidiNote.load(), c.base) << c.name;
        EXPECT_EQ (h.presetLocation.toString(), c.presetLocation) << c.name;

        // Unknown attributes stay in the file.
        if (juce::String (c.name) == "edited.settings")
        {
            EXPECT_EQ (VkUserFiles::readDocument (VkUserFiles::getSettingsFile())->getStringAttribute ("future_setting"), "kept");
        }
    }

    VkUserFiles::getMakerFolder().deleteRecursively();
}

// The definition table supplies the learnable ids; a stored binding is expected only where its id
// is among them.
TEST (StateCorpus, StoredMidiTablesBindAsStored)
{
    ParamDefinitionTable table;
    table.fillDefinitions();

    const std::pair<const char*, std::map<int, juce::String>> cases[] = {
        { "empty.miditable", {} },
        { "bound.miditable", { { 1, "brindle_row1_step1note" }, { 12, "brindle_lfo1_depth" }, { 7, "brindle_row1_tp" },
                               { 20, "brindle_snapshot" }, { 0, "customkey3" },
                               { 74, "brindle_row3_step16onoff" } } },   // later in table order than row 2's step 5
    };

    for (const auto& [name, bindings] : cases)
    {
        VkUserFiles::getMakerFolder().deleteRecursively();
        VkUserFiles::getMakerFolder().createDirectory();
        ASSERT_TRUE (corpus ("midi_table", name).copyFileTo (VkUserFiles::getMidiTableFile())) << name;

        VkMidiLearnHandler h;
        h.learnableIds = table.ids;
        h.loadMidiTable();

        // The table must always have numControllers entries, even when the file binds nothing, and
        // each controller missing from the map must be an empty string.
        ASSERT_EQ (h.ccTable.size(), VkMidiLearnHandler::numControllers) << name;
        for (int cc = 0; cc < VkMidiLearnHandler::numControllers; ++cc)
        {
            const auto it = bindings.find (cc);
            EXPECT_EQ (h.ccTable[cc], it == bindings.end() ? juce::String() : it->second) << name << " controller " << cc;
        }
    }

    // The folder is removed at the end so the files copied in here don't reach later tests.
    VkUserFiles::getMakerFolder().deleteRecursively();
}
