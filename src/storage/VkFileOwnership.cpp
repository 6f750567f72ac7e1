#include "storage/VkFileOwnership.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

bool VkFileOwnership::actsAsRoot() noexcept
{
    // An invalid ID changes nothing; the call answers the current one.
    return ::setfsuid ((uid_t) -1) == 0;
}

bool VkFileOwnership::giveTo (int fd, uid_t owner, gid_t group) noexcept
{
    struct stat info {};

    if (! actsAsRoot() || (::fstat (fd, &info) == 0 && info.st_uid == owner && info.st_gid == group))
        return true;

    return ::fchown (fd, owner, group) == 0;
}

bool VkFileOwnership::giveToOwnerOfFolder (int fd, const std::string& folder) noexcept
{
    if (! actsAsRoot())
        return true;

    struct stat info {};
    return ::stat (folder.empty() ? "/" : folder.c_str(), &info) == 0 && giveTo (fd, info.st_uid, info.st_gid);
}

bool VkFileOwnership::makeFolder (const juce::File& folder)
{
    if (folder.isDirectory())
        return true;

    const auto parent = folder.getParentDirectory();

    if (parent == folder || ! makeFolder (parent))
        return false;

    const auto path = folder.getFullPathName().toStdString();

    if (::mkdir (path.c_str(), 0777) != 0)
        return errno == EEXIST && folder.isDirectory();

    // Only a folder this call made is given away, and never through a link
    // that took its place meanwhile.
    if (actsAsRoot())
    {
        const auto fd = ::open (path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);

        if (fd >= 0)
        {
            giveToOwnerOfFolder (fd, parent.getFullPathName().toStdString());
            ::close (fd);
        }
    }

    return true;
}
