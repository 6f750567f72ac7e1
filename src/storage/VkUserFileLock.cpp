#include "storage/VkUserFileLock.h"

#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

juce::File VkUserFileLock::lockFileFor (const juce::File& file)
{
    return file.getSiblingFile (file.getFileName() + ".lock");
}

VkUserFileLock::VkUserFileLock (const juce::File& file, int waitLimitMs)
{
    const auto path = lockFileFor (file).getFullPathName();

    // The store that follows makes the folder too: made first, its lock
    // file can be had the first time already.
    file.getParentDirectory().createDirectory();

    // Something else at the lock path (a folder, a pipe, a link) is left as
    // it is and never opened: opening a pipe would release a writer waiting
    // on it. O_NOFOLLOW keeps a link made there meanwhile from being followed.
    struct stat info {};

    if (::lstat (path.toRawUTF8(), &info) == 0 && ! S_ISREG (info.st_mode))
        return;

    descriptor = ::open (path.toRawUTF8(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);

    if (descriptor < 0)
        return;

    if (::fstat (descriptor, &info) != 0 || ! S_ISREG (info.st_mode))
        return;

    // flock has no time-out of its own: it is tried again after short sleeps.
    const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::milliseconds (waitLimitMs);

    for (;;)
    {
        if (::flock (descriptor, LOCK_EX | LOCK_NB) == 0)
        {
            held = true;
            return;
        }

        // Anything but "held by another" (a file system without locks) will
        // not change by waiting.
        if (errno != EWOULDBLOCK && errno != EINTR)
            return;

        if (std::chrono::steady_clock::now() >= giveUpAt)
            return;

        std::this_thread::sleep_for (std::chrono::milliseconds (2));
    }
}

VkUserFileLock::~VkUserFileLock()
{
    // Closing the descriptor releases the lock.
    if (descriptor >= 0)
        ::close (descriptor);
}
