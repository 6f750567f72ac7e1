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
        parsable), a file that cannot be opened for reading, and, where
        rootTag is given, a document whose root has another name (letter
        case ignored). */
    static ReadResult readUserDocument (const juce::File& file, const char* rootTag = nullptr);

    /** The document readUserDocument reads, or null for whatever reason. */
    static std::unique_ptr<juce::XmlElement> readDocument (const juce::File& file);

    /** What a look at a file (links followed), without opening it, tells of
        its state. Two equal looks mean the same file with the same content:
        any write or replacement changes its identity, size or times. */
    struct FileLook
    {
        bool exists = false;
        juce::uint64 device = 0, inode = 0;
        juce::int64 size = 0, modifiedNs = 0, changedNs = 0;

        bool operator== (const FileLook& other) const noexcept
        {
            return exists == other.exists && device == other.device && inode == other.inode && size == other.size
                   && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
        }

        bool operator!= (const FileLook& other) const noexcept { return ! operator== (other); }
    };

    static FileLook lookAt (const juce::File& file);

    /** Whether the path names a regular file (links followed), found without
        opening it. */
    static bool isRegularFile (const juce::File& file);

    /** Creates the file's folder if needed (VkFileOwnership::makeFolder),
        then writes the element as UTF-8
        with the XML declaration and no DTD through a temporary file that
        replaces the old one, so a failed write never leaves a truncated file.
        The path's links are followed: the temporary file is written beside
        the file they lead to (a dangling link: where it points), takes that
        file's permission bits with the owner's read and write added and
        replaces it, and the link stays. The new file keeps the old one's
        owner and group, and a file made new gets its folder's, where this
        process acts as root (VkFileOwnership). Another hard link to the old
        file keeps the old content. Returns false, changing nothing, when the
        file could not be written, for anything there that is no regular file
        and for a file without its owner's write bit (write-protected). */
    static bool writeDocument (const juce::XmlElement& root, const juce::File& file);

    /** Keeps the bytes of a file that is about to be replaced because it
        could not be read, under "<its name>.damaged" beside it (one copy,
        replaced each time), so nothing the user had is lost with it: copied
        there with the file's permission bits; where it cannot be copied (no
        room, a file its owner cannot read), linked there as a second name of
        the same file; where that is refused too (another user's file, as a
        host run as root leaves), the file itself is moved there. A link at
        the path is read through, but the copy is made beside the link, where
        the user looks for it, in place of a file or link there.

        True when the file may now be replaced: its bytes are kept, or there
        is no file. False, keeping nothing and changing nothing, where none of
        the three works (a folder or pipe at the copy's name, no room and no
        second name allowed), for anything that is no regular file and for a
        file without its owner's write bit (never replaced): the caller then
        leaves the file as it is. */
    static bool keepDamagedCopy (const juce::File& file);

    /** A temporary file of a store is renamed within moments; one this old
        was left by a process that was killed in the middle of a store. */
    static constexpr int staleTemporaryFileAgeSeconds = 10 * 60;

    /** Removes the temporary files that stores of this file and of its
        damaged copy left behind (their names only, regular files only,
        older than staleTemporaryFileAgeSeconds), beside the path and
        beside the file its links lead to. */
    static void removeStaleTemporaryFiles (const juce::File& file);

    /** Reads an attribute's text as a C integer: leading white space, an
        optional sign, then decimal digits up to the first other character;
        text without digits reads as 0. Values beyond the int range saturate
        at its ends instead of overflowing. */
    static int parseInt (const juce::String& text) noexcept;
};
