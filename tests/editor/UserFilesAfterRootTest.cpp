// Some users run their host as root with their own HOME (sudo -E, for real-
// time priority). Such a run must leave every per-user file, lock file,
// preset and folder the user's, and the user's next run must lose nothing
// that run left behind. Making another user's files needs root: run as an
// ordinary user, these tests say so and are skipped.

#include <gtest/gtest.h>

#include "EditorServicesRig.h"
#include "editor/VkPresetFileActions.h"
#include "storage/VkUserFileLock.h"
#include "storage/VkUserFiles.h"
#include "support/OrdinaryUser.h"

#include <functional>
#include <optional>
#include <tuple>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace user_files_after_root
{
const char* const needsRoot = "needs root to make files of another user";

const juce::String usersSettings ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n"
                                  "<VKBRINDLE presetLocation=\"/home/user/Mine\" window_width=\"1400\" "
                                  "window_height=\"850\" midisettings_transpassignednote=\"48\" skincolor=\"4\" "
                                  "midisettings_retriggernote1=\"36\" midisettings_retriggernote2=\"-1\" "
                                  "midisettings_retriggernote3=\"38\" basemidinote=\"48\"/>\n");
const juce::String usersTable ("<VKBRINDLE_MIDITABLE brindle_lfo1_rate=\"3\"/>");

juce::File home() { return juce::File::getSpecialLocation (juce::File::userHomeDirectory); }

juce::File damagedCopyOf (const juce::File& file) { return file.getSiblingFile (file.getFileName() + ".damaged"); }

/** The bytes, read as root whatever the file's mode. */
juce::String textOf (const juce::File& file) { return file.existsAsFile() ? file.loadFileAsString() : juce::String(); }

/** "uid:gid" of the path itself (a link is not followed). */
std::string ownerOf (const juce::File& file)
{
    struct stat info {};

    if (::lstat (file.getFullPathName().toRawUTF8(), &info) != 0)
        return "missing";

    return std::to_string (info.st_uid) + ":" + std::to_string (info.st_gid);
}

constexpr gid_t otherGroup = 100;   // the users' group, not the folders'

const std::string theUser = std::to_string (OrdinaryUser::uidWhenRoot) + ":" + std::to_string (OrdinaryUser::gidWhenRoot);

/** Every path below `folder` (the folder too), links not followed. */
void collectTree (const std::string& path, std::vector<juce::File>& paths)
{
    struct stat info {};

    if (::lstat (path.c_str(), &info) != 0)
        return;

    paths.emplace_back (path);

    if (! S_ISDIR (info.st_mode))
        return;

    if (auto* listing = ::opendir (path.c_str()))
    {
        while (const auto* entry = ::readdir (listing))
        {
            const std::string name (entry->d_name);

            if (name != "." && name != "..")
                collectTree (path + "/" + name, paths);
        }

        ::closedir (listing);
    }
}

/** The paths below the folders a run writes to that are not the user's. */
std::vector<std::string> notTheUsers()
{
    std::vector<juce::File> paths;

    for (const auto* top : { ".config", ".local" })
        collectTree (home().getChildFile (top).getFullPathName().toStdString(), paths);

    std::vector<std::string> others;

    for (const auto& path : paths)
        if (ownerOf (path) != theUser)
            others.push_back (path.getRelativePathFrom (home()).toStdString() + " is " + ownerOf (path));

    return others;
}

void learn (VkbrindleAudioProcessor& p, const char* paramId, int controller)
{
    p.startLearn (paramId);
    ASSERT_TRUE (p.offerLearnController (controller));
    p.completePendingLearn();
}

/** Writes a file of root's (into a folder that is there). */
void writeAsRoot (const juce::File& file, const juce::String& text, mode_t mode)
{
    ASSERT_TRUE (file.replaceWithText (text, false, false, "\n"));
    ASSERT_EQ (::chown (file.getFullPathName().toRawUTF8(), 0, 0), 0);
    ASSERT_EQ (::chmod (file.getFullPathName().toRawUTF8(), mode), 0);
}

class UserFilesAfterRoot : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << needsRoot;

        clear();
        OrdinaryUser::giveTree (home());
    }

    void TearDown() override { clear(); }

    static void clear()
    {
        for (const auto* top : { ".config", ".local" })
            home().getChildFile (top).deleteRecursively (false);
    }
};

// A host run as root stores into the user's settings file and learn table,
// saves over the user's preset and saves a new one beside it: each file it
// replaces keeps its owner and group, and each it makes (a preset, the
// damaged copy) gets its folder's.
TEST_F (UserFilesAfterRoot, StoresOfARunAsRootLeaveTheUsersFilesTheUsers)
{
    const auto presets = VkUserFiles::getDefaultPresetFolder();
    const auto usersPreset = presets.getChildFile ("Mine.vkpreset");
    const auto midiTable = VkUserFiles::getMidiTableFile();

    {
        const OrdinaryUser user;
        ASSERT_TRUE (user.isInEffect());
        VkbrindleAudioProcessor p;
        p.storeSkinColour (1);
        learn (p, "brindle_swing_amount", 20);
        ASSERT_TRUE (VkUserFiles::writeDocument (p.getStateXml(), usersPreset));

        // A damaged copy made by root's run is the user's too.
        ASSERT_TRUE (midiTable.replaceWithText ("<VKBRINDLE_MIDITABLE brindle_swing_amount=\"2"));
        ASSERT_EQ (::chmod (midiTable.getFullPathName().toRawUTF8(), 0640), 0);
    }

    ASSERT_EQ (notTheUsers(), std::vector<std::string>());

    // Files of another group than their folder's keep theirs.
    for (const auto& file : { VkUserFiles::getSettingsFile(), usersPreset })
        ASSERT_EQ (::chown (file.getFullPathName().toRawUTF8(), OrdinaryUser::uidWhenRoot, otherGroup), 0);

    {
        EditorServicesRig rig;   // root's own run, its editor's services
        auto& p = rig.processor;
        p.presetLocation = presets.getFullPathName();
        p.storeSkinColour (2);
        p.storeWindowSize (1300, 790);
        p.savePresetLocation (presets.getFullPathName());
        learn (p, "brindle_lfo1_rate", 21);

        VkPresetFileActions actions (p, rig.dialogs, rig.messages);
        p.setCurPresetPath (usersPreset.getFullPathName());
        actions.save();
        ASSERT_FALSE (rig.dialogs.isWaiting());

        p.setCurPresetPath ({});
        actions.saveAs();
        ASSERT_TRUE (rig.dialogs.isWaiting());
        rig.dialogs.choose (presets.getChildFile ("Roots"));
        EXPECT_TRUE (rig.messages.shown.empty());
    }

    EXPECT_TRUE (textOf (VkUserFiles::getSettingsFile()).contains ("skincolor=\"2\""));
    EXPECT_TRUE (textOf (midiTable).contains ("brindle_lfo1_rate=\"21\""));
    EXPECT_TRUE (presets.getChildFile ("Roots.vkpreset").existsAsFile());

    struct stat info {};
    ASSERT_EQ (::stat (midiTable.getFullPathName().toRawUTF8(), &info), 0);
    EXPECT_EQ (info.st_mode & 0777, 0640u);
    EXPECT_TRUE (damagedCopyOf (midiTable).existsAsFile());

    const auto inOtherGroup = std::to_string (OrdinaryUser::uidWhenRoot) + ":" + std::to_string (otherGroup);
    const std::pair<juce::File, std::string> owners[] = {
        { VkUserFiles::getSettingsFile(), inOtherGroup },
        { VkUserFileLock::lockFileFor (VkUserFiles::getSettingsFile()), theUser },
        { midiTable, theUser },
        { VkUserFileLock::lockFileFor (midiTable), theUser },
        { damagedCopyOf (midiTable), theUser },
        { usersPreset, inOtherGroup },
        { presets.getChildFile ("Roots.vkpreset"), theUser },
    };

    for (const auto& [file, owner] : owners)
        EXPECT_EQ (ownerOf (file), owner) << file.getFileName();
}

// The first start of all, in a new home of the user's, is a run as root:
// every folder and file it makes (the maker's folder, the settings file, the
// learn table, their lock files, the preset folders and a preset) is the
// user's, so the user's own instances can store there afterwards.
TEST_F (UserFilesAfterRoot, AFirstStartAsRootInTheUsersNewHomeMakesEverythingTheUsers)
{
    const auto presets = VkUserFiles::getDefaultPresetFolder();
    ASSERT_FALSE (home().getChildFile (".config").exists());
    ASSERT_FALSE (home().getChildFile (".local").exists());

    {
        EditorServicesRig rig;
        auto& p = rig.processor;
        p.presetLocation = presets.getFullPathName();
        p.storeSkinColour (2);
        learn (p, "brindle_swing_amount", 20);

        VkPresetFileActions actions (p, rig.dialogs, rig.messages);
        actions.saveAs();   // makes the preset folder, as its dialog starts there
        ASSERT_TRUE (rig.dialogs.isWaiting());
        rig.dialogs.choose (presets.getChildFile ("First"));
        EXPECT_TRUE (rig.messages.shown.empty());
    }

    for (const auto& made : { VkUserFiles::getSettingsFile(), VkUserFileLock::lockFileFor (VkUserFiles::getSettingsFile()),
                              VkUserFiles::getMidiTableFile(), VkUserFileLock::lockFileFor (VkUserFiles::getMidiTableFile()),
                              presets.getChildFile ("First.vkpreset") })
        EXPECT_TRUE (made.existsAsFile()) << made.getFullPathName();

    EXPECT_EQ (notTheUsers(), std::vector<std::string>());

    // And the user's own instance stores into all of it.
    {
        const OrdinaryUser user (OrdinaryUser::Home::asItIs);
        ASSERT_TRUE (user.isInEffect());
        VkbrindleAudioProcessor p;
        EXPECT_EQ (p.skinColour, 2);
        p.storeSkinColour (3);
        learn (p, "brindle_lfo1_rate", 21);
        EXPECT_TRUE (VkUserFiles::writeDocument (p.getStateXml(), presets.getChildFile ("First.vkpreset")));
    }

    EXPECT_TRUE (textOf (VkUserFiles::getSettingsFile()).contains ("skincolor=\"3\""));
    EXPECT_TRUE (textOf (VkUserFiles::getMidiTableFile()).contains ("brindle_lfo1_rate=\"21\""));
}

// A run as root leaves the user's settings file and learn table root's. With
// the usual umask (0644) the user's instance reads them, and its stores
// replace them with files of the user's: a process that is not root's gives
// nothing away. With a private umask (0600) it can neither read nor copy nor
// (the kernel protecting another user's files) link them: each is moved to
// its damaged copy's name when the instance first stores into it. Either
// way nothing of either file is lost, and what the instance stores is kept
// from then on.
TEST_F (UserFilesAfterRoot, RootsFilesInTheUsersFolderLoseNothingWhenTheUsersInstanceStartsStoresAndLearns)
{
    const auto settings = VkUserFiles::getSettingsFile();
    const auto table = VkUserFiles::getMidiTableFile();

    for (const mode_t mode : { 0644, 0600 })
    {
        SCOPED_TRACE (mode == 0644 ? "0644" : "0600");
        clear();
        const bool readable = mode == 0644;
        ASSERT_TRUE (VkUserFiles::getMakerFolder().createDirectory());
        OrdinaryUser::giveTree (home());
        writeAsRoot (settings, usersSettings, mode);
        writeAsRoot (table, usersTable, mode);

        {
            const OrdinaryUser user (OrdinaryUser::Home::asItIs);
            ASSERT_TRUE (user.isInEffect());
            VkbrindleAudioProcessor p;
            EXPECT_EQ (p.baseMidiNote.load(), readable ? 48 : 36);
            EXPECT_EQ (p.ccTable[3], readable ? "brindle_lfo1_rate" : "");
            p.storeSkinColour (2);
            learn (p, "brindle_swing_amount", 20);

            EXPECT_EQ (p.skinColour, 2);
            EXPECT_EQ (p.ccTable[20], "brindle_swing_amount");
        }

        const std::tuple<juce::File, juce::String, const char*, const char*> files[] = {
            { settings, usersSettings, "skincolor=\"2\"", "basemidinote=\"48\"" },
            { table, usersTable, "brindle_swing_amount=\"20\"", "brindle_lfo1_rate=\"3\"" },
        };

        for (const auto& [file, original, stored, readBefore] : files)
        {
            EXPECT_TRUE (textOf (file).contains (stored)) << file.getFileName() << " holds " << textOf (file);
            EXPECT_EQ (textOf (file).contains (readBefore), readable) << file.getFileName();
            EXPECT_EQ (textOf (damagedCopyOf (file)), readable ? "" : original) << file.getFileName();
            EXPECT_EQ (ownerOf (file), theUser) << file.getFileName();
        }
    }
}
} // namespace user_files_after_root
