#include <gtest/gtest.h>

#include "storage/VkUserFileLock.h"
#include "support/OrdinaryUser.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vk_user_file_lock_test
{
using Clock = std::chrono::steady_clock;

long long msSince (Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds> (Clock::now() - start).count();
}

// The lock is had at once when free, waited for up to its limit while
// another holds it, and had at once where there can be no lock file (the
// folder is locked then).
TEST (VkUserFileLock, IsHadWhenFreeOrWhereThereIsNoLockFileAndGivenUpAfterItsLimit)
{
    const auto folder = juce::File ("~").getChildFile ("lockTest");
    const auto file = folder.getChildFile ("doc.xml");
    const auto lockFile = VkUserFileLock::lockFileFor (file);
    const auto elsewhere = juce::File ("~").getChildFile ("lockTestElsewhere");
    constexpr int limitMs = 300;

    EXPECT_EQ (lockFile, folder.getChildFile ("doc.xml.lock"));

    struct Case
    {
        const char* name;
        std::function<void()> prepare;
        bool held;
        bool waitsItsLimit;
    };

    int otherHolder = -1;

    const Case cases[] = {
        { "free, its folder missing", [] {}, true, false },
        { "held by another", [&]
          {
              ASSERT_TRUE (folder.createDirectory().wasOk());
              otherHolder = ::open (lockFile.getFullPathName().toRawUTF8(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
              ASSERT_EQ (::flock (otherHolder, LOCK_EX | LOCK_NB), 0);
          }, false, true },
        { "a folder at the lock path", [&] { ASSERT_TRUE (lockFile.createDirectory().wasOk()); }, true, false },
        { "a link at the lock path", [&]
          {
              ASSERT_TRUE (folder.createDirectory().wasOk());
              ASSERT_TRUE (elsewhere.createDirectory().wasOk());
              ASSERT_EQ (::symlink (elsewhere.getChildFile ("lock").getFullPathName().toRawUTF8(),
                                    lockFile.getFullPathName().toRawUTF8()), 0);
          }, true, false },
    };

    for (const auto& c : cases)
    {
        folder.deleteRecursively();
        elsewhere.deleteRecursively();
        c.prepare();

        const auto start = Clock::now();
        {
            const VkUserFileLock lock (file, limitMs);
            const auto waited = msSince (start);

            EXPECT_EQ (lock.isHeld(), c.held) << c.name;
            EXPECT_EQ (waited >= limitMs, c.waitsItsLimit) << c.name << ": " << waited << " ms";

            // While it is held, nobody else has it.
            if (lock.isHeld())
            {
                EXPECT_FALSE (VkUserFileLock (file, 0).isHeld()) << c.name;
            }
        }

        // Released with the object, or never taken: it can be had once the other lets go.
        if (otherHolder >= 0)
            ::close (otherHolder);
        otherHolder = -1;

        if (c.held)
        {
            EXPECT_TRUE (VkUserFileLock (file, 0).isHeld()) << c.name;
        }

        EXPECT_FALSE (elsewhere.getChildFile ("lock").exists()) << c.name;
    }

    struct stat info {};
    folder.deleteRecursively();
    {
        const VkUserFileLock lock (file, 0);
        ASSERT_EQ (::stat (lockFile.getFullPathName().toRawUTF8(), &info), 0);
    }
    EXPECT_EQ (info.st_mode & 0777, 0600u);

    folder.deleteRecursively();
    elsewhere.deleteRecursively();
}

// A lock file that the user cannot open for writing (mode 0400, or root's
// after a host ran under sudo) is still the lock, opened for reading; where
// no lock file can be opened at all the folder is locked. Either way the
// user's instances keep out of each other's stores, and a process holding
// the lock file keeps out one that can only read it.
TEST (VkUserFileLock, KeepsTheUsersInstancesApartWhateverTheLockFilesPermissions)
{
    const auto folder = juce::File ("~").getChildFile ("lockBitsTest");
    const auto file = folder.getChildFile ("doc.xml");
    const auto lockPath = VkUserFileLock::lockFileFor (file).getFullPathName().toStdString();
    const bool runAsRoot = ::geteuid() == 0;

    const auto makeLockFile = [&] (mode_t mode)
    {
        const int fd = ::open (lockPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        ASSERT_GE (fd, 0);
        ::close (fd);
        ASSERT_EQ (::chmod (lockPath.c_str(), mode), 0);
    };

    struct Case
    {
        const char* name;
        std::function<void()> prepareAsRunner;   // before the user's accesses begin
        std::function<void()> prepareAsUser;
        bool aHolderOfTheFileKeepsItOut;
    };

    const Case cases[] = {
        { "read-only (0400)", {}, [&] { makeLockFile (0400); }, true },
        { "another owner's, readable (as root: root's 0644)", [&] { makeLockFile (runAsRoot ? 0644 : 0444); }, {}, true },
        { "unreadable (0000)", {}, [&] { makeLockFile (0); }, false },
        { "none, in a folder that cannot be written", {},
          [&] { ASSERT_EQ (::chmod (folder.getFullPathName().toRawUTF8(), 0555), 0); }, false },
        { "a named pipe", {}, [&] { ASSERT_EQ (::mkfifo (lockPath.c_str(), 0600), 0); }, false },
    };

    for (const auto& c : cases)
    {
        ::chmod (folder.getFullPathName().toRawUTF8(), 0755);
        folder.deleteRecursively();
        ASSERT_TRUE (folder.createDirectory().wasOk());
        OrdinaryUser::giveTree (juce::File ("~"));

        if (c.prepareAsRunner)
            c.prepareAsRunner();

        {
            const OrdinaryUser user (OrdinaryUser::Home::asItIs);
            ASSERT_TRUE (user.isInEffect());

            if (c.prepareAsUser)
                c.prepareAsUser();

            {
                const VkUserFileLock lock (file, 0);
                EXPECT_TRUE (lock.isHeld()) << c.name;
                EXPECT_FALSE (VkUserFileLock (file, 0).isHeld()) << c.name;
            }

            EXPECT_TRUE (VkUserFileLock (file, 0).isHeld()) << c.name << ": released";
        }

        if (c.aHolderOfTheFileKeepsItOut)
        {
            const int holder = ::open (lockPath.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE (holder, 0);
            ASSERT_EQ (::flock (holder, LOCK_EX | LOCK_NB), 0);
            {
                const OrdinaryUser user (OrdinaryUser::Home::asItIs);
                EXPECT_FALSE (VkUserFileLock (file, 0).isHeld()) << c.name << ": held by another";
            }
            ::close (holder);
        }
    }

    ::chmod (folder.getFullPathName().toRawUTF8(), 0755);
    folder.deleteRecursively();
}

// A named pipe at the lock path is never opened: opening it would release a
// writer that waits on it.
TEST (VkUserFileLock, NeverOpensANamedPipeAtTheLockPath)
{
    const auto folder = juce::File ("~").getChildFile ("lockPipeTest");
    const auto file = folder.getChildFile ("doc.xml");
    const auto lockPath = VkUserFileLock::lockFileFor (file).getFullPathName().toStdString();
    folder.deleteRecursively();
    ASSERT_TRUE (folder.createDirectory().wasOk());
    ASSERT_EQ (::mkfifo (lockPath.c_str(), 0600), 0);

    std::atomic<bool> writerReleased { false };
    std::thread writer ([&]
    {
        const int fd = ::open (lockPath.c_str(), O_WRONLY | O_CLOEXEC);   // waits for a reader
        writerReleased = true;
        if (fd >= 0)
            ::close (fd);
    });

    // The writer is waiting once its open stops the thread; give it time to get there.
    std::this_thread::sleep_for (std::chrono::milliseconds (100));
    {
        const VkUserFileLock lock (file, 0);
        EXPECT_TRUE (lock.isHeld());
    }
    std::this_thread::sleep_for (std::chrono::milliseconds (100));
    EXPECT_FALSE (writerReleased.load());

    // Released here, so the thread ends.
    const int reader = ::open (lockPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    writer.join();
    if (reader >= 0)
        ::close (reader);

    folder.deleteRecursively();
}
} // namespace vk_user_file_lock_test
