#include <gtest/gtest.h>

#include "storage/VkUserFiles.h"

#include <atomic>
#include <chrono>
#include <climits>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TEST (VkUserFiles, AllPerUserPathsFollowHome)
{
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    ASSERT_EQ (home.getFullPathName(), juce::String (getenv ("HOME")));

    EXPECT_EQ (VkUserFiles::getMakerFolder(), home.getChildFile (".config/Velkor"));
    EXPECT_EQ (VkUserFiles::getSettingsFile(), home.getChildFile (".config/Velkor/VK-Brindle.settings"));
    EXPECT_EQ (VkUserFiles::getMidiTableFile(), home.getChildFile (".config/Velkor/VK-Brindle.miditable"));
    EXPECT_EQ (VkUserFiles::getDefaultPresetFolder(), home.getChildFile (".local/share/Velkor/VK-Brindle/Presets"));
}

TEST (VkUserFiles, ParseIntReadsLikeAtoiAndSaturatesInsteadOfOverflowing)
{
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
    folder.getParentDirectory().deleteRecursively();
    const auto file = folder.getChildFile ("doc.xml");

    juce::XmlElement root ("ROOT");
    root.setAttribute ("a", 1);
    ASSERT_TRUE (VkUserFiles::writeDocument (root, file));
    root.setAttribute ("a", 2);
    ASSERT_TRUE (VkUserFiles::writeDocument (root, file));

    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
    auto back = VkUserFiles::readDocument (file);
    ASSERT_NE (back, nullptr);
    EXPECT_EQ (back->getIntAttribute ("a"), 2);
    EXPECT_EQ (file.loadFileAsString().upToFirstOccurrenceOf ("\n", false, false).trim(),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

    folder.getParentDirectory().deleteRecursively();
}

TEST (VkUserFiles, WriteDocumentReportsAFolderThatCannotBeCreated)
{
    const auto blocker = juce::File ("~").getChildFile ("blocker");
    ASSERT_TRUE (blocker.replaceWithText ("a file where a folder should be"));

    juce::XmlElement root ("ROOT");
    EXPECT_FALSE (VkUserFiles::writeDocument (root, blocker.getChildFile ("doc.xml")));

    blocker.deleteFile();
}

TEST (VkUserFiles, ReadDocumentAcceptsOnlyPlainUtf8XmlWithoutDoctype)
{
    const auto file = juce::File ("~").getChildFile ("readDocumentTest.xml");
    const unsigned char latin1[] = { '<', 'R', ' ', 'a', '=', '"', 0xe9, '"', '/', '>' };
    const unsigned char bom[] = { 0xef, 0xbb, 0xbf, '<', 'R', ' ', 'a', '=', '"', '1', '"', '/', '>' };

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
    ASSERT_TRUE (valid.createSymbolicLink (link, true));

    // A writer waits for a reader to open the pipe: opening it would let it go.
    std::atomic<bool> writerWentOn { false };
    std::thread writer ([&]
    {
        const int fd = ::open (pipe.getFullPathName().toRawUTF8(), O_WRONLY | O_CLOEXEC);
        writerWentOn = true;
        if (fd >= 0)
            ::close (fd);
    });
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
        EXPECT_EQ (result.root != nullptr, outcome == Outcome::read) << file.getFileName();
    }

    // Nothing is kept of what cannot be read without waiting.
    VkUserFiles::keepDamagedCopy (pipe);
    EXPECT_FALSE (folder.getChildFile ("pipe.damaged").exists());

    std::this_thread::sleep_for (std::chrono::milliseconds (50));
    EXPECT_FALSE (writerWentOn.load());

    // This test's own reader lets the writer go.
    const int reader = ::open (pipe.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    writer.join();
    ::close (reader);

    folder.deleteRecursively();
}
