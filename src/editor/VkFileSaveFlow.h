#pragma once

#include <juce_core/juce_core.h>

#include <functional>

class VkMessages;
class VkPluginStateHandler;

/** What saving a preset and saving a custom scale share: where the save
    dialog starts, the extension the file gets, and the question before a
    file is replaced that the dialog could not warn about. Message thread. */
struct VkFileSaveFlow
{
    /** Where a save dialog starts: the folder of the last "Save as..." while
        it still exists, else the preset folder, created with its missing
        parents when it does not exist yet, so the file lands where the preset
        menu looks; the user's home folder when neither is a folder. JUCE's
        chooser would take a missing start folder for a file name in the
        folder above it. */
    static juce::File saveStartFolder (const VkPluginStateHandler& state);

    /** Where an open dialog starts: as for saving, but nothing is created (a
        missing preset folder gives the home folder). */
    static juce::File openStartFolder (const VkPluginStateHandler& state);

    /** The chosen file, with `extension` appended to the whole name unless
        its own extension is that one in any letter case (so "a.txt" becomes
        "a.txt.vkpreset" and "Lead.VKPRESET" stays). */
    static juce::File withExtension (const juce::File& chosen, const juce::String& extension);

    /** Calls write with the file to save, at once, or after the user said OK
        when appending the extension led to a file that already exists (the
        dialog's own warning saw the name without it). Cancel writes nothing.
        `write` may run after the caller is gone: it must guard itself. */
    static void confirmThenWrite (const juce::File& chosen, const juce::String& extension, VkMessages& messages,
                                  std::function<void (const juce::File&)> write);
};
