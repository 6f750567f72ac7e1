#include "support/OrdinaryUser.h"

#include <string>

#include <dirent.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
    void giveTreeAt (const std::string& path)
    {
        struct stat info {};

        if (::lstat (path.c_str(), &info) != 0)
            return;

        // Links are given themselves, never what they lead to.
        (void) ::lchown (path.c_str(), OrdinaryUser::uidWhenRoot, OrdinaryUser::gidWhenRoot);

        if (! S_ISDIR (info.st_mode))
            return;

        if (auto* folder = ::opendir (path.c_str()))
        {
            while (auto* entry = ::readdir (folder))
            {
                const std::string name (entry->d_name);

                if (name != "." && name != "..")
                    giveTreeAt (path + "/" + name);
            }

            ::closedir (folder);
        }
    }
}

void OrdinaryUser::giveTree (const juce::File& root)
{
    if (::geteuid() == 0)
        giveTreeAt (root.getFullPathName().toStdString());
}

OrdinaryUser::OrdinaryUser (Home home)
{
    if (::geteuid() != 0)
    {
        inEffect = true;
        return;
    }

    if (home == Home::given)
        giveTree (juce::File::getSpecialLocation (juce::File::userHomeDirectory));

    // Group first: once the user is no longer root, the group cannot change.
    ::setfsgid (gidWhenRoot);
    ::setfsuid (uidWhenRoot);
    changed = true;

    // Both calls answer the previous value: asked again, they tell whether
    // the change took.
    inEffect = (uid_t) ::setfsuid ((uid_t) -1) == uidWhenRoot && (gid_t) ::setfsgid ((gid_t) -1) == gidWhenRoot;
}

OrdinaryUser::~OrdinaryUser()
{
    if (! changed)
        return;

    ::setfsuid (::geteuid());
    ::setfsgid (::getegid());
}
