#include <gtest/gtest.h>

#include "parameters/ParamDefinitionTable.h"
#include "parameters/VkMidiLearnHandler.h"
#include "processor/VkPluginStateHandler.h"
#include "storage/VkUserFiles.h"

#include <functional>

namespace
{
juce::File fixture (const char* name) { return juce::File (VKB_FIXTURES_DIR).getChildFile ("settings").getChildFile (name); }

juce::File damagedCopyOf (const juce::File& file) { return file.getSiblingFile (file.getFileName() + ".damaged"); }

juce::MemoryBlock bytesOf (const juce::File& file)
{
    juce::MemoryBlock data;
    file.loadFileAsData (data);
    return data;
}

void writeBytes (const juce::File& file, const juce::MemoryBlock& bytes)
{
    file.getParentDirectory().createDirectory();
    ASSERT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));
}

class SettingsFileRecovery : public ::testing::Test
{
protected:
    void SetUp() override { VkUserFiles::getMakerFolder().deleteRecursively(); }
    void TearDown() override { VkUserFiles::getMakerFolder().deleteRecursively(); }
};
} // namespace

// Whatever the user's settings file holds, what was in it stays somewhere: a
// settings document is read (its root's letter case aside), and anything else
// (text that does not parse, a document of another kind) is kept beside the
// new document before that replaces it.
TEST_F (SettingsFileRecovery, EveryFixtureIsReadOrKeptBesideTheNewDocument)
{
    struct Case
    {
        const char* fixture;        // nullptr: no file at all
        bool readAsUserSettings;    // the members come from the file, not the defaults
        bool keptAsDamaged;         // the old bytes are in the .damaged copy afterwards
    };

    const Case cases[] = {
        { "valid.settings", true, false },
        { "lower-case-root.settings", true, false },
        { "wrong-root.settings", false, true },
        { "html.settings", false, true },
        { "damaged.settings", false, true },
        { nullptr, false, false },
    };

    const auto file = VkUserFiles::getSettingsFile();
    const juce::MemoryBlock staleCopy ("an older copy", 13);

    for (const auto& c : cases)
    {
        const juce::String name = c.fixture != nullptr ? c.fixture : "missing";
        VkUserFiles::getMakerFolder().deleteRecursively();

        // A copy kept by an earlier reading: replaced when this one keeps its own, else untouched.
        writeBytes (damagedCopyOf (file), staleCopy);

        juce::MemoryBlock original;
        if (c.fixture != nullptr)
        {
            original = bytesOf (fixture (c.fixture));
            ASSERT_GT (original.getSize(), 0u) << name;
            writeBytes (file, original);
        }

        VkPluginStateHandler h;
        h.loadSettings();

        if (c.readAsUserSettings)
        {
            EXPECT_EQ (h.presetLocation.toString(), "/home/user/My Presets") << name;
            EXPECT_EQ (h.windowWidth, 1400) << name;
            EXPECT_EQ (h.windowHeight, 850) << name;
            EXPECT_EQ (h.transposerNote.load(), 48) << name;
            EXPECT_EQ (h.skinColour, 3) << name;
            EXPECT_EQ (h.retriggerNotes[0].load(), 36) << name;
            EXPECT_EQ (h.retriggerNotes[2].load(), 38) << name;
            EXPECT_EQ (h.baseMidiNote.load(), 24) << name;

            // The file keeps what it held.
            auto root = VkUserFiles::readDocument (file);
            ASSERT_NE (root, nullptr) << name;
            EXPECT_EQ (root->getStringAttribute ("presetLocation"), "/home/user/My Presets") << name;
            EXPECT_EQ (root->getIntAttribute ("skincolor"), 3) << name;
        }
        else
        {
            EXPECT_EQ (h.presetLocation.toString(), VkUserFiles::getDefaultPresetFolder().getFullPathName()) << name;
            EXPECT_EQ (h.windowWidth, h.defaultWindowWidth) << name;
            EXPECT_EQ (h.skinColour, 0) << name;

            auto root = VkUserFiles::readDocument (file);
            ASSERT_NE (root, nullptr) << name;
            EXPECT_EQ (root->getTagName(), "VKBRINDLE") << name;
        }

        EXPECT_EQ (bytesOf (damagedCopyOf (file)), c.keptAsDamaged ? original : staleCopy) << name;
    }
}

// The save operations that find a damaged file keep it the same way.
TEST_F (SettingsFileRecovery, SavingOverADamagedFileKeepsItsBytesFirst)
{
    const auto file = VkUserFiles::getSettingsFile();
    const auto original = bytesOf (fixture ("damaged.settings"));

    const std::function<void (VkPluginStateHandler&)> saves[] = {
        [] (VkPluginStateHandler& h) { h.saveWindowSize(); },
        [] (VkPluginStateHandler& h) { h.storeSkinColour (2); },
        [] (VkPluginStateHandler& h) { h.storeRetriggerNote (0, 40); },
    };

    for (const auto& save : saves)
    {
        VkUserFiles::getMakerFolder().deleteRecursively();
        writeBytes (file, original);

        VkPluginStateHandler h;
        save (h);

        EXPECT_EQ (bytesOf (damagedCopyOf (file)), original);
        EXPECT_NE (VkUserFiles::readDocument (file), nullptr);
    }
}

// A MIDI-learn file that does not parse is left alone when it is read, and
// kept beside the new one when a completed learn rewrites it.
// A MIDI-learn file that does not parse, or holds a document of another kind
// (the settings' own, a web page), lends the table nothing and is kept when a
// learn first rewrites it.
TEST_F (SettingsFileRecovery, ADamagedMidiTableIsKeptWhenALearnRewritesIt)
{
    for (const auto* name : { "damaged.settings", "valid.settings", "html.settings" })
    {
        VkUserFiles::getMakerFolder().deleteRecursively();
        const auto file = VkUserFiles::getMidiTableFile();
        const auto original = bytesOf (fixture (name));
        writeBytes (file, original);

        VkMidiLearnHandler handler;
        ParamDefinitionTable table;
        table.fillDefinitions();
        handler.learnableIds = table.ids;
        handler.loadMidiTable();

        EXPECT_EQ (bytesOf (file), original) << name;
        EXPECT_FALSE (damagedCopyOf (file).exists()) << name;

        handler.startLearn ("brindle_swing_amount");
        ASSERT_TRUE (handler.offerLearnController (21));
        handler.completePendingLearn();

        EXPECT_EQ (bytesOf (damagedCopyOf (file)), original) << name;
        auto root = VkUserFiles::readDocument (file);
        ASSERT_NE (root, nullptr) << name;
        EXPECT_EQ (root->getTagName(), "VKBRINDLE_MIDITABLE") << name;
        EXPECT_EQ (root->getNumAttributes(), 1) << name;
        EXPECT_EQ (root->getIntAttribute ("brindle_swing_amount", -1), 21) << name;

        // A later save over a file that parses keeps no new copy.
        damagedCopyOf (file).deleteFile();
        handler.unlearn ("brindle_swing_amount");
        EXPECT_FALSE (damagedCopyOf (file).exists()) << name;
    }
}
