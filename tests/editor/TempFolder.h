#pragma once

#include <juce_core/juce_core.h>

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

    const juce::File folder;
};
