#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <functional>

class VkbrindleAudioProcessor;
class VkFileDialogs;
class VkMessages;

/** Saving the custom scale's twelve key switches to a ".vkcustomscale" file
    and loading them back; the custom-scale root and switch never travel.

    The file: root VKCUSTOMSCALE with one attribute, customscale, twelve
    integers (C first) joined by "_". Files are read as the per-user files
    are (VkUserFiles: regular files only, never a pipe opened to wait on)
    and written atomically. Dialog and question
    callbacks check that this object still exists, so the editor that owns it
    may be closed while a dialog is open. Message thread only. */
class VkCustomScaleFiles
{
public:
    static constexpr int numKeys = 12;
    static constexpr const char* extension = ".vkcustomscale";
    static constexpr const char* rootTag = "VKCUSTOMSCALE";
    static constexpr const char* keysAttribute = "customscale";

    using Writer = std::function<bool (const juce::XmlElement&, const juce::File&)>;
    using KeyValues = std::array<float, numKeys>;

    VkCustomScaleFiles (VkbrindleAudioProcessor& processor, VkFileDialogs& dialogs, VkMessages& messages);
    ~VkCustomScaleFiles();

    /** Asks for a file (starting where the last preset was saved, else in the
        preset folder, created when missing), adds the extension where it is missing, asks before
        replacing a file the dialog did not warn about, and writes the keys. */
    void saveCustomScale();

    /** Asks for a file (same start folder, but nothing is created) and loads
        it with loadFile. */
    void loadCustomScale();

    /** Sets the twelve key parameters from a custom-scale file, without
        telling the host and undoably like any parameter change. A file that
        cannot be read or is no custom-scale document is reported and changes
        nothing. Returns true when the keys were set. */
    bool loadFile (const juce::File& file);

    /** The key values a document gives: the attribute's "_"-separated
        tokens (a quoted part stays whole), each read as a number, NaN as 0,
        clamped to 0..1; missing tokens are 0, a missing attribute switches
        all twelve on. False, leaving values alone, for another root. */
    static bool readKeyValues (const juce::XmlElement& root, KeyValues& values);

    /** The engine's twelve key flags joined by "_". */
    static juce::String keyFlagsText (const VkbrindleAudioProcessor& processor);

    /** How documents are written; tests put a failing one here. */
    Writer writer;

private:
    void writeKeysTo (const juce::File& file);

    VkbrindleAudioProcessor& processor;
    VkFileDialogs& dialogs;
    VkMessages& messages;

    JUCE_DECLARE_WEAK_REFERENCEABLE (VkCustomScaleFiles)
    JUCE_DECLARE_NON_COPYABLE (VkCustomScaleFiles)
};
