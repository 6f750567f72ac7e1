#pragma once

#include <juce_core/juce_core.h>

#include <memory>

/** Where the per-user files live, and how they are read and written.

    The settings file and the MIDI-learn file sit in the maker's folder of the
    user's configuration folder (~/.config/Velkor on Linux); presets default to
    a folder under ~/.local/share that the user can write. Every path is taken
    from $HOME at the moment of the call and never cached, so tests can point
    HOME at a temporary folder.

    They lie below the parameter model, which keeps the MIDI-learn file, and
    the processor, which keeps the settings file. Message thread only (file I/O). */
class VkUserFiles
{
public:
    /** ~/.config/Velkor */
    static juce::File getMakerFolder();

    /** ~/.config/Velkor/VK-Brindle.settings */
    static juce::File getSettingsFile();

    /** ~/.config/Velkor/VK-Brindle.miditable */
    static juce::File getMidiTableFile();

    /** ~/.local/share/Velkor/VK-Brindle/Presets (not created here). */
    static juce::File getDefaultPresetFolder();

    /** What a reading of a per-user file found. A path that is there but is
        no regular file (a folder, a device, a named pipe) is never opened for
        reading: a pipe would wait for a writer and block the caller. It is
        not damage either, so nothing may replace it. */
    enum class ReadOutcome { read, missing, notRegularFile, damaged };

    struct ReadResult
    {
        ReadOutcome outcome;
        std::unique_ptr<juce::XmlElement> root;   // set only for ReadOutcome::read
    };

    /** Reads an XML document written by writeDocument, telling why there is
        none: damaged is any text that XmlTextReader rejects (oversized, not
        UTF-8, incomplete, nested too deep, with a document type, or not
        parsable). */
    static ReadResult readUserDocument (const juce::File& file);

    /** The document readUserDocument reads, or null for whatever reason. */
    static std::unique_ptr<juce::XmlElement> readDocument (const juce::File& file);

    /** Whether the path names a regular file (links followed), found without
        opening it. */
    static bool isRegularFile (const juce::File& file);

    /** Creates the file's folder if needed, then writes the element as UTF-8
        with the XML declaration and no DTD through a temporary file that
        replaces the old one, so a failed write never leaves a truncated file.
        The path's links are followed: the temporary file is written beside
        the file they lead to (a dangling link: where it points), takes that
        file's permission bits and replaces it, and the link stays. Another
        hard link to the old file keeps the old content. Returns false when
        the file could not be written, and for anything there that is no
        regular file. */
    static bool writeDocument (const juce::XmlElement& root, const juce::File& file);

    /** Keeps the bytes of a file that is about to be replaced because it
        could not be read, as "<its name>.damaged" beside it (one copy,
        replaced each time), so nothing the user had is lost with it. A
        missing file, or one that is not a regular file, keeps nothing. A
        link is read through, but the copy is made beside the link, where
        the user looks for it, in place of a file or link there. */
    static void keepDamagedCopy (const juce::File& file);

    /** Reads an attribute's text as a C integer: leading white space, an
        optional sign, then decimal digits up to the first other character;
        text without digits reads as 0. Values beyond the int range saturate
        at its ends instead of overflowing. */
    static int parseInt (const juce::String& text) noexcept;
};
