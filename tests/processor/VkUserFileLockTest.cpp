#include <gtest/gtest.h>

#include "storage/VkUserFileLock.h"

#include <chrono>
#include <functional>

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
// another holds it, and given up at once where there can be none: the
// caller then goes on without it.
TEST (VkUserFileLock, IsHadWhenFreeAndGivenUpAfterItsLimitOrAtOnceWhereThereIsNone)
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
        { "a folder at the lock path", [&] { ASSERT_TRUE (lockFile.createDirectory().wasOk()); }, false, false },
        { "a link at the lock path", [&]
          {
              ASSERT_TRUE (folder.createDirectory().wasOk());
              ASSERT_TRUE (elsewhere.createDirectory().wasOk());
              ASSERT_EQ (::symlink (elsewhere.getChildFile ("lock").getFullPathName().toRawUTF8(),
                                    lockFile.getFullPathName().toRawUTF8()), 0);
          }, false, false },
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
} // namespace vk_user_file_lock_test
