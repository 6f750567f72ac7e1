#include "storage/VkUserFileLock.h"

#include "storage/VkFileOwnership.h"

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

juce::File VkUserFileLock::lockFileFor (const juce::File& file)
{
    return file.getSiblingFile (file.getFileName() + ".lock");
}

namespace
{
    /** Opens the lock file: for writing, and for reading where it cannot be
        opened for writing (mode 0400, or another owner's after a host ran
        as root once), as flock asks only for an open descriptor. Something
        else at the lock path (a folder, a pipe, a link) is left as it is and
        never opened: opening a pipe would release a writer waiting on it.
        O_NOFOLLOW keeps a link made there meanwhile from being followed.
        -1 where it cannot be opened. */
    int openLockFile (const char* path, const std::string& folder)
    {
        struct stat info {};

        if (::lstat (path, &info) == 0 && ! S_ISREG (info.st_mode))
            return -1;

        auto fd = ::open (path, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);

        // A lock file made here, by a host run as root, is given to the
        // owner of its folder: made new only when none is there, so that one
        // already there keeps its owner.
        if (fd < 0 && errno == ENOENT)
        {
            fd = ::open (path, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);

            if (fd >= 0)
                VkFileOwnership::giveToOwnerOfFolder (fd, folder);
            else if (errno == EEXIST)
                fd = ::open (path, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        }

        if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
            fd = ::open (path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);

        if (fd >= 0 && (::fstat (fd, &info) != 0 || ! S_ISREG (info.st_mode)))
        {
            ::close (fd);
            return -1;
        }

        return fd;
    }
}

VkUserFileLock::VkUserFileLock (const juce::File& file, int waitLimitMs)
{
    const auto lockPath = lockFileFor (file).getFullPathName();
    const auto folder = file.getParentDirectory();

    // The store that follows makes the folder too: made first, its lock
    // file can be had the first time already.
    VkFileOwnership::makeFolder (folder);

    descriptor = openLockFile (lockPath.toRawUTF8(), folder.getFullPathName().toStdString());

    // Where the lock file cannot be opened at all, every instance of this
    // user fails alike, and they all can open their own folder: its lock
    // keeps them out of each other's stores just as well.
    if (descriptor < 0)
        descriptor = ::open (folder.getFullPathName().toRawUTF8(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);

    if (descriptor < 0)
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
