// The per-user files at the edges a user's folder reaches: files the user
// write-protected or made private, files their owner cannot read, damaged
// copies, and temporary files left by a host killed in the middle of a store.
// Permissions hold here as they do for a user, also when the tests run as
// root (OrdinaryUser).

#include <gtest/gtest.h>

#include "processor/VkbrindleAudioProcessor.h"
#include "storage/VkUserFiles.h"
#include "support/OrdinaryUser.h"
#include "support/ScopedFileSizeLimit.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace user_file_edges
{
const char* const validSettings =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n"
    "<VKBRINDLE presetLocation=\"/home/user/Mine\" window_width=\"1400\" window_height=\"850\" "
    "midisettings_transpassignednote=\"48\" skincolor=\"4\" midisettings_retriggernote1=\"36\" "
    "midisettings_retriggernote2=\"-1\" midisettings_retriggernote3=\"38\" basemidinote=\"24\"/>\n";

mode_t modeOf (const juce::File& file)
{
    struct stat info {};
    return ::lstat (file.getFullPathName().toRawUTF8(), &info) == 0 ? info.st_mode & 07777 : (mode_t) -1;
}

void setMode (const juce::File& file, mode_t mode)
{
    ASSERT_EQ (::chmod (file.getFullPathName().toRawUTF8(), mode), 0) << file.getFullPathName();
}

/** The bytes, read whatever the file's mode (made readable for the reading
    where the tests are not root's, its mode put back). */
juce::String textOf (const juce::File& file)
{
    const auto mode = modeOf (file);
    ::chmod (file.getFullPathName().toRawUTF8(), mode | S_IRUSR);
    const auto text = file.loadFileAsString();
    ::chmod (file.getFullPathName().toRawUTF8(), mode);
    return text;
}

void writeText (const juce::File& file, const juce::String& text, mode_t mode)
{
    file.getParentDirectory().createDirectory();
    ::chmod (file.getFullPathName().toRawUTF8(), 0600);
    ASSERT_TRUE (file.replaceWithData (text.toRawUTF8(), text.getNumBytesAsUTF8())) << file.getFullPathName();
    setMode (file, mode);
}

/** The names in a folder, sorted. */
std::vector<juce::String> namesIn (const juce::File& folder)
{
    std::vector<juce::String> names;
    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFilesAndDirectories))
        names.push_back (entry.getFile().getFileName());
    std::sort (names.begin(), names.end());
    return names;
}

/** Stores a skin and learns controller 20 for the swing amount. */
void storeAndLearn (VkbrindleAudioProcessor& p, int skin)
{
    p.storeSkinColour (skin);
    p.startLearn ("brindle_swing_amount");
    ASSERT_TRUE (p.offerLearnController (20));
    p.completePendingLearn();
}

class UserFileEdges : public ::testing::Test
{
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }

    static void clear()
    {
        for (const auto& folder : { VkUserFiles::getMakerFolder(), juce::File ("~").getChildFile ("elsewhere") })
        {
            ::chmod (folder.getFullPathName().toRawUTF8(), 0755);
            folder.deleteRecursively();
        }
    }
};

// A replaced file keeps its permission bits with the owner's read and write
// added; a file without the owner's write bit is the user's to keep and is
// never replaced, directly or behind a link, and no temporary file is left.
TEST_F (UserFileEdges, AReplacedFileKeepsItsBitsWithTheOwnersReadAndWriteAndAProtectedOneStaysAsItWas)
{
    const struct
    {
        mode_t before;
        bool behindALink;
        bool replaced;
        mode_t after;
    } cases[] = {
        { 0644, false, true, 0644 }, { 0600, false, true, 0600 }, { 0640, false, true, 0640 },
        { 0200, false, true, 0600 }, { 0220, true, true, 0620 },
        { 0444, false, false, 0444 }, { 0400, false, false, 0400 }, { 0000, false, false, 0000 },
        { 0444, true, false, 0444 },
    };

    const auto folder = VkUserFiles::getMakerFolder();
    const auto path = folder.getChildFile ("doc.xml");
    const auto target = juce::File ("~").getChildFile ("elsewhere").getChildFile ("doc.xml");
    const juce::XmlElement replacement ("NEW");

    for (const auto& c : cases)
    {
        clear();
        const auto name = std::to_string (c.before / 64) + std::to_string (c.before / 8 % 8) + std::to_string (c.before % 8)
                          + (c.behindALink ? " behind a link" : "");
        const auto file = c.behindALink ? target : path;
        writeText (file, "<OLD/>", c.before);

        if (c.behindALink)
        {
            folder.createDirectory();
            ASSERT_EQ (::symlink (target.getFullPathName().toRawUTF8(), path.getFullPathName().toRawUTF8()), 0);
        }

        {
            const OrdinaryUser user;
            ASSERT_TRUE (user.isInEffect());
            EXPECT_EQ (VkUserFiles::writeDocument (replacement, path), c.replaced) << name;
        }

        EXPECT_EQ (modeOf (file), c.after) << name;
        EXPECT_EQ (textOf (file).contains ("<NEW"), c.replaced) << name;
        EXPECT_EQ (textOf (file) == "<OLD/>", ! c.replaced) << name;
        EXPECT_EQ (namesIn (file.getParentDirectory()), std::vector<juce::String> { "doc.xml" }) << name;
    }
}

// Stores into a write-protected settings or MIDI-learn file leave it as it
// is, without a word; the instance keeps what was chosen.
TEST_F (UserFileEdges, StoresLeaveAWriteProtectedSettingsOrLearnFileAloneAndTheInstanceKeepsTheValue)
{
    const auto settings = VkUserFiles::getSettingsFile();
    const auto table = VkUserFiles::getMidiTableFile();
    const juce::String tableText ("<VKBRINDLE_MIDITABLE brindle_lfo1_rate=\"3\"/>");

    const struct
    {
        const char* name;
        juce::String settingsText;
    } cases[] = {
        { "settings", validSettings },
        { "damaged settings", "no settings <at all" },
    };

    for (const auto& c : cases)
    {
        clear();
        writeText (settings, c.settingsText, 0444);
        writeText (table, tableText, 0444);

        const OrdinaryUser user;
        ASSERT_TRUE (user.isInEffect());
        VkbrindleAudioProcessor p;
        p.storeSkinColour (2);
        p.storeWindowSize (1300, 790);
        p.savePresetLocation ("/home/user/Other");
        p.startLearn ("brindle_swing_amount");
        ASSERT_TRUE (p.offerLearnController (20));
        p.completePendingLearn();

        EXPECT_EQ (p.skinColour, 2) << c.name;
        EXPECT_EQ (p.windowWidth, 1300) << c.name;
        EXPECT_EQ (p.presetLocation.toString(), "/home/user/Other") << c.name;
        EXPECT_EQ (p.ccTable[20], "brindle_swing_amount") << c.name;

        EXPECT_EQ (textOf (settings), c.settingsText) << c.name;
        EXPECT_EQ (textOf (table), tableText) << c.name;
        EXPECT_EQ (modeOf (settings), 0444u) << c.name;
        EXPECT_EQ (namesIn (VkUserFiles::getMakerFolder()),
                   (std::vector<juce::String> { "VK-Brindle.miditable", "VK-Brindle.miditable.lock",
                                                "VK-Brindle.settings", "VK-Brindle.settings.lock" })) << c.name;
    }
}

// A settings or MIDI-learn file its owner cannot read (mode 0200) reads as
// damaged: the first store makes it readable again, so what is stored from
// then on comes back at the next start; its old bytes stay under the damaged
// copy's name.
TEST_F (UserFileEdges, AFileItsOwnerCannotReadIsReadableAfterOneStoreAndKeepsWhatWasStored)
{
    const auto settings = VkUserFiles::getSettingsFile();
    const auto table = VkUserFiles::getMidiTableFile();
    const juce::String tableText ("<VKBRINDLE_MIDITABLE brindle_lfo1_rate=\"3\"/>");
    writeText (settings, validSettings, 0200);
    writeText (table, tableText, 0200);

    {
        const OrdinaryUser user;
        ASSERT_TRUE (user.isInEffect());
        VkbrindleAudioProcessor p;
        EXPECT_EQ (p.skinColour, 0);   // nothing could be read
        storeAndLearn (p, 3);
    }

    EXPECT_EQ (modeOf (settings), 0600u);
    EXPECT_EQ (modeOf (table), 0600u);

    {
        const OrdinaryUser user;
        VkbrindleAudioProcessor restarted;
        EXPECT_EQ (restarted.skinColour, 3);
        EXPECT_EQ (restarted.ccTable[20], "brindle_swing_amount");
    }

    for (const auto& file : { settings, table })
    {
        const auto copy = file.getSiblingFile (file.getFileName() + ".damaged");
        EXPECT_EQ (modeOf (copy), 0200u) << copy.getFileName();
        EXPECT_EQ (textOf (copy), file == settings ? juce::String (validSettings) : tableText) << copy.getFileName();
    }
}

// A file its owner cannot read is kept under the damaged copy's name as a
// second name, not moved there: when its replacement then fails (a full
// disk), it is still in its place, and no temporary file is left.
TEST_F (UserFileEdges, AFileItsOwnerCannotReadStaysInPlaceWhenItsReplacementFails)
{
    for (const auto& file : { VkUserFiles::getSettingsFile(), VkUserFiles::getMidiTableFile() })
    {
        clear();
        const juce::String original (file == VkUserFiles::getSettingsFile() ? juce::String (validSettings)
                                                                            : "<VKBRINDLE_MIDITABLE brindle_lfo1_rate=\"3\"/>");
        writeText (file, original, 0200);

        {
            const OrdinaryUser user;
            ASSERT_TRUE (user.isInEffect());
            const ScopedFileSizeLimit full (16);
            ASSERT_TRUE (full.isInEffect());
            VkbrindleAudioProcessor p;
            storeAndLearn (p, 3);
        }

        const auto copy = file.getSiblingFile (file.getFileName() + ".damaged");
        EXPECT_EQ (textOf (file), original) << file.getFileName();
        EXPECT_EQ (textOf (copy), original) << copy.getFileName();
        EXPECT_EQ (modeOf (file), 0200u) << file.getFileName();
        for (const auto& name : namesIn (VkUserFiles::getMakerFolder()))
            EXPECT_FALSE (name.endsWith (".tmp")) << name;
    }
}

// The damaged copy of a private file is just as private.
TEST_F (UserFileEdges, TheDamagedCopyHasThePermissionBitsOfTheFileItCopies)
{
    for (const mode_t mode : { 0600, 0640, 0644 })
    {
        for (const auto& file : { VkUserFiles::getSettingsFile(), VkUserFiles::getMidiTableFile() })
        {
            clear();
            writeText (file, "damaged <", mode);

            {
                const OrdinaryUser user;
                ASSERT_TRUE (user.isInEffect());
                VkbrindleAudioProcessor p;
                storeAndLearn (p, 1);
            }

            const auto copy = file.getSiblingFile (file.getFileName() + ".damaged");
            EXPECT_EQ (textOf (copy), "damaged <") << copy.getFileName() << " " << mode;
            EXPECT_EQ (modeOf (copy), mode) << copy.getFileName();
            EXPECT_EQ (modeOf (file), mode) << file.getFileName();
        }
    }
}

/** Makes a file (or folder, or link) at the path, last changed ageSeconds ago. */
void makeAged (const juce::File& file, int ageSeconds, const std::function<void (const char*)>& make)
{
    const auto path = file.getFullPathName().toRawUTF8();
    make (path);
    const timeval then { ::time (nullptr) - ageSeconds, 0 };
    const timeval times[2] { then, then };
    ASSERT_EQ (::lutimes (path, times), 0) << path;
}

void makeFile (const char* path)
{
    const int fd = ::open (path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    ASSERT_GE (fd, 0) << path;
    ::close (fd);
}

// A host killed between a store's temporary file and its rename leaves the
// temporary file behind: the next instance to load removes those of its own
// files (beside the path and beside the file a link there leads to) once they
// are older than any store takes, and nothing else.
TEST_F (UserFileEdges, ALoadRemovesTheStaleTemporaryFilesOfItsOwnFilesAndNothingElse)
{
    const auto folder = VkUserFiles::getMakerFolder();
    const auto elsewhere = juce::File ("~").getChildFile ("elsewhere");
    const auto linkedSettings = elsewhere.getChildFile ("brindle.xml");
    constexpr int twoDays = 2 * 24 * 3600;
    constexpr int aMinute = 60;

    folder.createDirectory();
    elsewhere.createDirectory();
    writeText (linkedSettings, validSettings, 0644);
    ASSERT_EQ (::symlink (linkedSettings.getFullPathName().toRawUTF8(),
                          VkUserFiles::getSettingsFile().getFullPathName().toRawUTF8()), 0);
    writeText (elsewhere.getChildFile ("kept.txt"), "the user's", 0644);

    const struct
    {
        juce::File file;
        int ageSeconds;
        std::function<void (const char*)> make;
        bool removed;
    } cases[] = {
        { folder.getChildFile (".VK-Brindle.settings.1f2e3d4c5b6a7988.tmp"), twoDays, makeFile, true },
        { folder.getChildFile (".VK-Brindle.settings.damaged.77.tmp"), twoDays, makeFile, true },
        { folder.getChildFile (".VK-Brindle.miditable.abc.tmp"), twoDays, makeFile, true },
        { folder.getChildFile (".VK-Brindle.miditable.damaged.0.tmp"), twoDays, makeFile, true },
        { elsewhere.getChildFile (".brindle.xml.4d2.tmp"), twoDays, makeFile, true },
        { folder.getChildFile (".VK-Brindle.settings.1a.tmp"), aMinute, makeFile, false },
        { folder.getChildFile (".VK-Brindle.miditable.1b.tmp"), aMinute, makeFile, false },
        { folder.getChildFile ("VK-Brindle.settings.abc.tmp"), twoDays, makeFile, false },
        { folder.getChildFile (".VK-Brindle.settings.xyz.tmp"), twoDays, makeFile, false },
        { folder.getChildFile (".VK-Brindle.settings.ABC.tmp"), twoDays, makeFile, false },
        { folder.getChildFile (".VK-Brindle.settings.1f2e3d4c5b6a79880.tmp"), twoDays, makeFile, false },
        { folder.getChildFile (".VK-Brindle.settings..tmp"), twoDays, makeFile, false },
        { folder.getChildFile (".VK-Brindle.settings.abc.tmp.bak"), twoDays, makeFile, false },
        { folder.getChildFile (".VK-Brindle.settings.lock.abc.tmp"), twoDays, makeFile, false },
        { folder.getChildFile (".other.abc.tmp"), twoDays, makeFile, false },
        { elsewhere.getChildFile (".other.xml.abc.tmp"), twoDays, makeFile, false },
        { folder.getChildFile (".VK-Brindle.settings.abd.tmp"), twoDays,
          [] (const char* p) { ASSERT_EQ (::mkdir (p, 0755), 0); }, false },
        { folder.getChildFile (".VK-Brindle.settings.abe.tmp"), twoDays, [&] (const char* p)
          { ASSERT_EQ (::symlink (elsewhere.getChildFile ("kept.txt").getFullPathName().toRawUTF8(), p), 0); }, false },
    };

    for (const auto& c : cases)
        makeAged (c.file, c.ageSeconds, c.make);

    {
        VkbrindleAudioProcessor p;   // loads both files
    }

    for (const auto& c : cases)
    {
        struct stat info {};
        EXPECT_EQ (::lstat (c.file.getFullPathName().toRawUTF8(), &info) != 0, c.removed) << c.file.getFileName();
    }

    EXPECT_EQ (textOf (elsewhere.getChildFile ("kept.txt")), "the user's");
}
} // namespace user_file_edges
