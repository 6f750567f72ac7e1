/*
 * Tests the per-user file helpers: where the settings, MIDI table and preset paths lie under the
 * home folder, how integer text is parsed, and how XML documents are read and written. Writing
 * goes through a temporary file that is renamed over the target. The tests check that no temporary
 * file remains after success or failure, that only regular files are replaced, and that links are
 * followed to their target's folder. Reading accepts only plain UTF-8 XML and reports missing,
 * damaged and non-regular files apart. Named pipes are never opened, which the tests prove with a
 * writer thread that stays blocked.
 */
#include <gtest/gtest.h>

#include "storage/VkUserFiles.h"
#include "support/OrdinaryUser.h"
#include "support/ScopedFileSizeLimit.h"

#include <atomic>
#include <chrono>
#include <climits>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
    /** The kind of thing at a path (S_IFREG, S_IFIFO, ...), the path itself
        and not where a link leads; 0 when nothing is there. */
    mode_t kindAt (const juce::File& path)
    {
        struct stat info {};
        // lstat does not follow links, so a link reports S_IFLNK rather than the kind of its
        // target.
        return ::lstat (path.getFullPathName().toRawUTF8(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
    }
}

TEST (VkUserFiles, AllPerUserPathsFollowHome)
{
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    // The paths below are built from juce's home folder, so it must agree with the HOME the
    // process sees.
    ASSERT_EQ (home.getFullPathName(), juce::String (getenv ("HOME")));

    EXPECT_EQ (VkUserFiles::getMakerFolder(), home.getChildFile (".config/Velkor"));
    EXPECT_EQ (VkUserFiles::getSettingsFile(), home.getChildFile (".config/Velkor/VK-Brindle.settings"));
    EXPECT_EQ (VkUserFiles::getMidiTableFile(), home.getChildFile (".config/Velkor/VK-Brindle.miditable"));
    EXPECT_EQ (VkUserFiles::getDefaultPresetFolder(), home.getChildFile (".local/share/Velkor/VK-Brindle/Presets"));
}

TEST (VkUserFiles, ParseIntReadsLikeAtoiAndSaturatesInsteadOfOverflowing)
{
    // Leading whitespace and one sign are skipped, and digits stop at the first non-digit, so
    // "3.9" gives 3 and "0x10" gives 0. Out-of-range values clamp: "4294967301" is 2^32 + 5, which
    // would wrap to 5 in 32 bits, but it gives INT_MAX.
    const std::pair<const char*, int> cases[] = {
        { "12", 12 },          { " 7", 7 },          { "\t\n 8", 8 },       { "+5", 5 },
        { "-1", -1 },          { "45abc", 45 },      { "abc", 0 },          { "", 0 },
        { "-", 0 },            { "+-3", 0 },         { "3.9", 3 },          { "0x10", 0 },
        { "007", 7 },          { "- 4", 0 },         { "2147483647", INT_MAX },
        { "2147483648", INT_MAX },                   { "-2147483648", INT_MIN },
        { "-2147483649", INT_MIN },                  { "99999999999999999999999999", INT_MAX },
        { "-99999999999999999999999999", INT_MIN },  { "4294967301", INT_MAX },
    };

    for (const auto& [text, expected] : cases)
        EXPECT_EQ (VkUserFiles::parseInt (juce::String::fromUTF8 (text)), expected) << "'" << text << "'";
}

TEST (VkUserFiles, WriteDocumentCreatesTheFolderAndLeavesNoTemporaryFile)
{
    const auto folder = juce::File ("~").getChildFile ("writeDocumentTest/deeper");
    // Deleting the parent removes both levels, so the write has to create two missing folders.
    folder.getParentDirectory().deleteRecursively();
    const auto file = folder.getChildFile ("doc.xml");

    juce::XmlElement root ("ROOT");
    root.setAttribute ("a", 1);
    ASSERT_TRUE (VkUserFiles::writeDocument (root, file));
    root.setAttribute ("a", 2);
    // The second write replaces an existing file through the rename path.
    ASSERT_TRUE (VkUserFiles::writeDocument (root, file));

    // Exactly one entry means the temporary file was renamed away or removed.
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
    auto back = VkUserFiles::readDocument (file);
    ASSERT_NE (back, nullptr);
    EXPECT_EQ (back->getIntAttribute ("a"), 2);
    // The written file must start with an XML declaration naming UTF-8.
    EXPECT_EQ (file.loadFileAsString().upToFirstOccurrenceOf ("\n", false, false).trim(),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

    folder.getParentDirectory().deleteRecursively();
}

TEST (VkUserFiles, WriteDocumentReportsAFolderThatCannotBeCreated)
{
    const auto blocker = juce::File ("~").getChildFile ("blocker");
    // A regular file standing where the folder should be makes folder creation fail.
    ASSERT_TRUE (blocker.replaceWithText ("a file where a folder should be"));

    juce::XmlElement root ("ROOT");
    EXPECT_FALSE (VkUserFiles::writeDocument (root, blocker.getChildFile ("doc.xml")));

    blocker.deleteFile();
}

TEST (VkUserFiles, ReadDocumentAcceptsOnlyPlainUtf8XmlWithoutDoctype)
{
    const auto file = juce::File ("~").getChildFile ("readDocumentTest.xml");
    // Raw byte inputs that cannot be written as plain string literals; the cases table says which
    // one is accepted.
    const unsigned char latin1[] = { '<', 'R', ' ', 'a', '=', '"', 0xe9, '"', '/', '>' };
    const unsigned char bom[] = { 0xef, 0xbb, 0xbf, '<', 'R', ' ', 'a', '=', '"', '1', '"', '/', '>' };

    // Doctype and entity declarations, a stray closing tag, an empty file and a trailing zero byte
    // are all rejected.
    const std::pair<std::string, bool> cases[] = {
        { "<R a=\"1\"/>", true },
        { "<?xml version=\"1.0\" encoding=\"UTF-8\"?><R a=\"\xc3\xa9\"/>", true },
        { std::string (reinterpret_cast<const char*> (bom), sizeof (bom)), true },
        { std::string (reinterpret_cast<const char*> (latin1), sizeof (latin1)), false },
        { std::string ("<R a=\"1\"/>\0", 11), false },
        { "<!doctype R><R/>", false },
        { "<R><!ENTITY x \"y\"></R>", false },
        { "</R>", false },
        { "", false },
    };

    for (const auto& [text, accepted] : cases)
    {
        ASSERT_TRUE (file.replaceWithData (text.data(), text.size()));
        EXPECT_EQ (VkUserFiles::readDocument (file) != nullptr, accepted) << text;
    }

    file.deleteFile();
    EXPECT_EQ (VkUserFiles::readDocument (file), nullptr);
    // A missing file and a folder both give nullptr rather than an error.
    EXPECT_EQ (VkUserFiles::readDocument (juce::File ("~")), nullptr);
}

TEST (VkUserFiles, ReadUserDocumentTellsMissingDamagedAndNoRegularFileApartWithoutOpeningAPipe)
{
    const auto folder = juce::File ("~").getChildFile ("readUserDocumentTest");
    folder.deleteRecursively();
    ASSERT_TRUE (folder.createDirectory().wasOk());

    const auto valid = folder.getChildFile ("valid");
    const auto damaged = folder.getChildFile ("damaged");
    const auto pipe = folder.getChildFile ("pipe");
    const auto link = folder.getChildFile ("link");
    ASSERT_TRUE (valid.replaceWithText ("<R a=\"1\"/>"));
    ASSERT_TRUE (damaged.replaceWithText ("<R a="));
    ASSERT_EQ (::mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);
    // The link leads to the valid file, so reading through it must follow the link.
    ASSERT_TRUE (valid.createSymbolicLink (link, true));

    // A writer waits for a reader to open the pipe: opening it would let it go.
    std::atomic<bool> writerWentOn { false };
    // This open blocks until some reader opens the pipe, so writerWentOn becomes true only if the
    // code under test opened it.
    std::thread writer ([&]
    {
        const int fd = ::open (pipe.getFullPathName().toRawUTF8(), O_WRONLY | O_CLOEXEC);
        writerWentOn = true;
        if (fd >= 0)
            ::close (fd);
    });
    // Gives the thread time to reach its blocking open.
    std::this_thread::sleep_for (std::chrono::milliseconds (50));

    using Outcome = VkUserFiles::ReadOutcome;
    const std::pair<juce::File, Outcome> cases[] = {
        { valid, Outcome::read },
        { link, Outcome::read },
        { damaged, Outcome::damaged },
        { folder.getChildFile ("missing"), Outcome::missing },
        { folder, Outcome::notRegularFile },
        { pipe, Outcome::notRegularFile },   // opened for reading, this would wait for a writer
    };

    for (const auto& [file, outcome] : cases)
    {
        const auto result = VkUserFiles::readUserDocument (file);
        EXPECT_EQ (result.outcome, outcome) << file.getFileName();
        // A root is returned only for the read outcome; every other outcome gives nullptr.
        EXPECT_EQ (result.root != nullptr, outcome == Outcome::read) << file.getFileName();
    }

    // Nothing is kept of what cannot be read without waiting.
    VkUserFiles::keepDamagedCopy (pipe);
    // keepDamagedCopy makes no copy of a pipe, because copying it would mean opening it.
    EXPECT_FALSE (folder.getChildFile ("pipe.damaged").exists());

    std::this_thread::sleep_for (std::chrono::milliseconds (50));
    // Still blocked, so neither reading nor keepDamagedCopy opened the pipe.
    EXPECT_FALSE (writerWentOn.load());

    // This test's own reader lets the writer go.
    const int reader = ::open (pipe.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    writer.join();
    ::close (reader);

    folder.deleteRecursively();
}

// Only a regular file is ever replaced: a pipe or a folder at the path, or
// where its link leads, stays what it is. Nothing here opens the pipe: with
// no writer, a blocking open would hang the test.
TEST (VkUserFiles, WriteDocumentReplacesNothingThatIsNoRegularFile)
{
    const auto folder = juce::File ("~").getChildFile ("noRegularFileTest");
    const auto pipe = folder.getChildFile ("pipe");
    const auto link = folder.getChildFile ("link");
    const auto subfolder = folder.getChildFile ("folder");

    // occupant is the thing that must survive unchanged; for the link case it is the pipe the link
    // leads to.
    const struct { const char* name; juce::File path; juce::File occupant; mode_t kind; } cases[] = {
        { "a pipe", pipe, pipe, S_IFIFO },
        { "a link to a pipe", link, pipe, S_IFIFO },
        { "a folder", subfolder, subfolder, S_IFDIR },
    };

    juce::XmlElement root ("ROOT");
    root.setAttribute ("a", 1);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        folder.deleteRecursively();
        ASSERT_TRUE (subfolder.createDirectory().wasOk());
        ASSERT_EQ (::mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);
        // The link target "pipe" is relative, so it resolves inside the same folder.
        ASSERT_EQ (::symlink ("pipe", link.getFullPathName().toRawUTF8()), 0);

        EXPECT_FALSE (VkUserFiles::writeDocument (root, c.path));
        EXPECT_EQ (kindAt (c.occupant), c.kind);
        EXPECT_EQ (kindAt (link), S_IFLNK);
        // Still the pipe, the link and the subfolder, with no temporary file left behind.
        EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 3);
    }

    folder.deleteRecursively();
}

// The temporary file is written beside the file the link leads to, the
// folder it is renamed in: the link's folder may be one the user cannot
// write, or on another file system, where the rename would fail.
TEST (VkUserFiles, WriteDocumentThroughALinkNeedsOnlyTheFolderOfTheFileItLeadsToWritable)
{
    const OrdinaryUser user;
    // Folder permission bits only restrict a process that the checks apply to, so the switch to an
    // ordinary user must be in effect.
    ASSERT_TRUE (user.isInEffect());

    const auto base = juce::File ("~").getChildFile ("linkFolderTest");
    const auto links = base.getChildFile ("links");
    const auto files = base.getChildFile ("files");
    const auto link = links.getChildFile ("doc.xml");
    const auto target = files.getChildFile ("doc.xml");
    base.deleteRecursively();
    ASSERT_TRUE (links.createDirectory().wasOk());
    ASSERT_TRUE (files.createDirectory().wasOk());
    ASSERT_TRUE (target.replaceWithText ("<ROOT a=\"1\"/>"));
    ASSERT_TRUE (target.createSymbolicLink (link, true));

    juce::XmlElement root ("ROOT");
    root.setAttribute ("a", 2);

    // The link's folder becomes read-only; only the target's folder stays writable.
    ASSERT_EQ (::chmod (links.getFullPathName().toRawUTF8(), 0555), 0);
    const bool written = VkUserFiles::writeDocument (root, link);
    // Restored before the checks so that a failed assertion cannot leave a folder that the cleanup
    // cannot delete.
    ASSERT_EQ (::chmod (links.getFullPathName().toRawUTF8(), 0755), 0);

    EXPECT_TRUE (written);
    auto back = VkUserFiles::readDocument (target);
    EXPECT_EQ (back != nullptr ? back->getIntAttribute ("a") : -1, 2);
    EXPECT_EQ (kindAt (link), S_IFLNK);
    // The temporary file was created beside the target and renamed over it, so only the target is
    // left there.
    EXPECT_EQ (files.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);

    base.deleteRecursively();
}

// A write that fails once the temporary file exists (the disk full, a quota
// reached) leaves the old file as it was and takes its temporary file away.
TEST (VkUserFiles, AWriteThatFailsLeavesTheOldFileAndNoTemporaryFile)
{
    const auto folder = juce::File ("~").getChildFile ("failedWriteTest");
    const auto file = folder.getChildFile ("doc.xml");
    folder.deleteRecursively();

    juce::XmlElement root ("ROOT");
    root.setAttribute ("a", 1);
    // The first write succeeds and gives the old content the failed write must leave in place.
    ASSERT_TRUE (VkUserFiles::writeDocument (root, file));
    const auto old = file.loadFileAsString();

    // 8192 characters are far more than the 1024 allowed below, so the write fails partway
    // through.
    root.setAttribute ("a", juce::String::repeatedString ("x", 8192));
    bool written = true;

    {
        const ScopedFileSizeLimit limit (1024);
        ASSERT_TRUE (limit.isInEffect());
        written = VkUserFiles::writeDocument (root, file);
    }

    EXPECT_FALSE (written);
    EXPECT_EQ (file.loadFileAsString(), old);
    // Only the old file remains; the partly written temporary file was removed.
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);

    folder.deleteRecursively();
}
