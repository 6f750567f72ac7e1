#pragma once

#include <juce_core/juce_core.h>

#include <algorithm>
#include <vector>

#include <sys/stat.h>

/** A fresh folder below the test HOME, removed with everything in it. */
class TempFolder
{
public:
    TempFolder() : folder (juce::File::getSpecialLocation (juce::File::userHomeDirectory)
                               .getNonexistentChildFile ("editor-test", ""))
    {
        folder.createDirectory();
    }

    ~TempFolder() { folder.deleteRecursively (false); }

    /** A file below the folder, written with `text` (its folders created). */
    juce::File write (const juce::String& relativePath, const juce::String& text = "<VKBRINDLE/>") const
    {
        const auto file = folder.getChildFile (relativePath);
        file.getParentDirectory().createDirectory();
        file.replaceWithText (text, false, false, "\n");
        return file;
    }

    juce::File operator/ (const juce::String& relativePath) const { return folder.getChildFile (relativePath); }

    /** The names in a folder below this one, hidden ones included, sorted. */
    std::vector<juce::String> namesIn (const juce::String& relativePath) const
    {
        std::vector<juce::String> names;

        for (const auto& child : folder.getChildFile (relativePath)
                                     .findChildFiles (juce::File::findFilesAndDirectories, false))
            names.push_back (child.getFileName());

        std::sort (names.begin(), names.end());
        return names;
    }

    /** The permission bits of a file below the folder (the link's, when it
        is one), or -1 when it cannot be looked at. */
    int modeOf (const juce::String& relativePath) const
    {
        struct stat info {};
        const auto path = folder.getChildFile (relativePath).getFullPathName();
        return ::lstat (path.toRawUTF8(), &info) == 0 ? (int) (info.st_mode & 07777) : -1;
    }

    const juce::File folder;
};
