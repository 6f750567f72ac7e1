#include <gtest/gtest.h>

#include "parameters/ParamDefinitionTable.h"
#include "parameters/VkMidiLearnHandler.h"
#include "processor/VkPluginStateHandler.h"
#include "storage/VkUserFiles.h"

#include <functional>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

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

// Whatever sits at the damaged copy's name, the damaged file's bytes are
// never lost: a file or link there is replaced by the copy (never what the
// link leads to); a folder or pipe there is the user's and stays, and then so
// does the damaged file, while the instance keeps what it was given.
TEST_F (SettingsFileRecovery, WhateverSitsAtTheDamagedNameNoBytesAreLost)
{
    enum class There { nothing, olderCopy, linkToAUsersFile, folder, pipe };

    const struct
    {
        There there;
        const char* name;
        bool replaced;   // the damaged file gives way to a new document, its bytes kept as the copy
    } cases[] = {
        { There::nothing, "nothing", true },
        { There::olderCopy, "an older copy", true },
        { There::linkToAUsersFile, "a link to a file of the user's", true },
        { There::folder, "a folder", false },
        { There::pipe, "a named pipe", false },
    };

    const auto usersFile = juce::File ("~").getChildFile ("notes.txt");
    const juce::MemoryBlock usersBytes ("the user's own notes", 20);
    const juce::MemoryBlock damaged ("<VKBRINDLE skincolor=\"3", 23);

    struct Kind
    {
        juce::File file;
        std::function<bool()> store;   // loads, stores or learns; true when the instance holds what it stored
        juce::String stored;           // what a new document holds of it
    };

    std::optional<VkPluginStateHandler> settings;
    std::optional<VkMidiLearnHandler> learns;
    ParamDefinitionTable table;
    table.fillDefinitions();

    const Kind kinds[] = {
        { VkUserFiles::getSettingsFile(),
          [&]
          {
              settings.emplace();
              settings->loadSettings();
              settings->storeSkinColour (2);
              return settings->skinColour == 2;
          },
          "skincolor=\"2\"" },
        { VkUserFiles::getMidiTableFile(),
          [&]
          {
              learns.emplace();
              learns->learnableIds = table.ids;
              learns->loadMidiTable();
              learns->startLearn ("brindle_swing_amount");
              return learns->offerLearnController (21) && (learns->completePendingLearn(), true)
                     && learns->ccTable[21] == "brindle_swing_amount";
          },
          "brindle_swing_amount=\"21\"" },
    };

    for (const auto& kind : kinds)
    {
        for (const auto& c : cases)
        {
            const auto name = kind.file.getFileName() + ", " + c.name;
            VkUserFiles::getMakerFolder().deleteRecursively();
            writeBytes (usersFile, usersBytes);
            writeBytes (kind.file, damaged);

            const auto copy = damagedCopyOf (kind.file);
            const auto copyPath = copy.getFullPathName().toRawUTF8();

            switch (c.there)
            {
                case There::nothing: break;
                case There::olderCopy: writeBytes (copy, juce::MemoryBlock ("older", 5)); break;
                case There::linkToAUsersFile: ASSERT_EQ (::symlink (usersFile.getFullPathName().toRawUTF8(), copyPath), 0); break;
                case There::folder: writeBytes (copy.getChildFile ("inside"), usersBytes); break;
                case There::pipe: ASSERT_EQ (::mkfifo (copyPath, 0600), 0); break;
            }

            EXPECT_TRUE (kind.store()) << name;

            EXPECT_EQ (bytesOf (usersFile), usersBytes) << name;
            EXPECT_EQ (bytesOf (kind.file) == damaged, ! c.replaced) << name;
            EXPECT_EQ (bytesOf (kind.file).toString().contains (kind.stored), c.replaced) << name;

            struct stat info {};
            ASSERT_EQ (::lstat (copyPath, &info), 0) << name;

            if (c.replaced)
            {
                EXPECT_TRUE (S_ISREG (info.st_mode)) << name;
                EXPECT_EQ (bytesOf (copy), damaged) << name;
            }
            else if (c.there == There::folder)
            {
                EXPECT_TRUE (S_ISDIR (info.st_mode)) << name;
                EXPECT_EQ (bytesOf (copy.getChildFile ("inside")), usersBytes) << name;
            }
            else
            {
                EXPECT_TRUE (S_ISFIFO (info.st_mode)) << name;
            }
        }
    }

    usersFile.deleteFile();
}
