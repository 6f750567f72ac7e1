#pragma once

#include <juce_core/juce_core.h>

#include <string>

#include <sys/types.h>

/** Who owns what the plug-in writes into a user's folders.

    Some users run their host as root with their own HOME (sudo -E, for real-
    time priority). Whatever that host makes or replaces in the user's
    folders must stay the user's, or every later store of the user's own
    instances fails: a file the plug-in replaces keeps its owner and group,
    and a file, lock file or folder it makes gets the owner and group of the
    folder it is made in. A process whose file accesses are not root's
    changes no owner (it could not, and what it makes is its user's).

    Message thread only, as every file access of the plug-in. */
class VkFileOwnership
{
public:
    /** Whether this thread's file accesses are root's (the file-system user,
        which is the effective user unless it was changed on its own). */
    static bool actsAsRoot() noexcept;

    /** Gives the open file the owner and group, where this thread acts as
        root and the file has other ones. False when that fails: the caller
        must not put the file in place of one the user owns. */
    static bool giveTo (int fd, uid_t owner, gid_t group) noexcept;

    /** Gives a file just made in `folder` the folder's owner and group (see
        giveTo). */
    static bool giveToOwnerOfFolder (int fd, const std::string& folder) noexcept;

    /** Makes the folder and every missing folder above it (links followed);
        each folder made gets the owner and group of the folder it is made in
        when this thread acts as root. True when the folder is there
        afterwards, whoever made it. */
    static bool makeFolder (const juce::File& folder);
};
