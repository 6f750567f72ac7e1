#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include "processor/UnwrittenSettings.h"
#include "storage/VkUserFiles.h"

#include <array>
#include <atomic>
#include <mutex>
#include <vector>

/** The per-user state that holds across projects (preset folder, window size,
    colour skin, MIDI note assignments), mirrored from the file
    "VK-Brindle.settings", plus the current preset's name and path and a few
    values the processor shares with the editor.

    Thread contract: construction, loadSettings and the save operations run on
    the message thread (or the thread constructing the processor); they do file
    I/O and must never run on the audio thread. transposerNote, retriggerNotes
    and baseMidiNote are atomics because processBlock reads them while the
    editor may change them; midiChannelLock is written by the parameter
    listener on any thread. The juce::Value members are message thread only.

    The current preset's name and path are written by the state reader on
    whatever thread the host restores a state from, while another thread may
    save a state or ask for the program name and the editor shows the name:
    they are kept behind a small mutex, held only while a string is copied
    and never taken on the audio thread, and reached through the accessors
    below. presetName, the editor's observable copy of the name, follows on
    the message thread (see setPresetName). firstStateLoad is an atomic. */
class VkPluginStateHandler
{
public:
    static constexpr int numRetriggerNotes = 3;
    static constexpr int numTransposerValues = 25;

    // The editor scales its 1252 x 760 design by at most 5.
    static constexpr int maxWindowWidth = 5 * 1252;
    static constexpr int maxWindowHeight = 5 * 760;

    VkPluginStateHandler();
    virtual ~VkPluginStateHandler();

    /** Reads the settings file into the members, creating it with defaults when
        it is missing or does not parse (a damaged file's bytes are kept as
        "VK-Brindle.settings.damaged" first); a document whose root is not
        VKBRINDLE (letter case ignored) is such a file. A window size that is
        missing, not positive or beyond the largest editor size, a transposer
        note outside 0..127 and a re-trigger note outside -1..127 are replaced by their
        defaults and written back; nothing else is written. Skin and base note
        are taken as they are (their users limit them). A path that is no
        regular file (a named pipe, a folder) is not opened: the members keep
        their defaults and the path is left as it is. A reading takes no
        lock; a load that writes takes the file's lock and reads again.
        Temporary files that a store killed midway left beside the file are
        removed first (VkUserFiles::removeStaleTemporaryFiles). */
    void loadSettings();

    // Every store below works on the file as it is on disk at that moment,
    // shared by all instances of the plug-in, in this process or another:
    // it holds the file's lock (VkUserFileLock) from the reading to the
    // replacement, changes only its own attributes, leaves every other one
    // as another instance may have written it, and writes nothing when the
    // file already holds the value. A missing or damaged file is replaced by
    // a new document holding this instance's values; a path that is no
    // regular file is left alone.
    //
    // A store that fails (a full disk, a write-protected file, a path that
    // is no regular file) says nothing, and the instance keeps the value.
    // The value is written with this instance's next store that succeeds,
    // whichever attribute that store is for (the editor's size check counts
    // as one), unless another instance stored the same attribute meanwhile:
    // that later choice stays in the file and the unwritten value is
    // dropped (see UnwrittenSettings).

    /** Writes windowWidth and windowHeight into the settings file. */
    void saveWindowSize();

    /** The editor's regular check of its size: stores a size that differs
        from the one this instance holds. With the same size it writes the
        values whose store failed, if there are any. Otherwise it only looks
        whether the file changed since this instance last saw it, and makes
        it anew from this instance's values when it is gone or no longer
        reads as settings. */
    void storeWindowSize (int width, int height);

    /** Each makes the value this instance's and writes it into the file. */
    void storeSkinColour (int skin);
    void storeTransposerNote (int note);
    void storeBaseMidiNote (int note);
    void storeRetriggerNote (int slot, int note);

    /** Writes a newly chosen preset folder into the settings file and makes
        it the preset folder. */
    void savePresetLocation (const juce::String& folder);

    /** The current preset's name: what getProgramName answers and the state
        document stores. Any thread but the audio thread. */
    juce::String getPresetName() const;

    /** Stores a new name. On the message thread presetName takes it at once;
        from another thread it follows at the next publishPresetName. Any
        thread but the audio thread. */
    void setPresetName (const juce::String& name);

    /** The full path of the current preset file, empty when there is none.
        Shown and stored as the document gives it. A project file may name any
        file here, so "save over the current preset" writes only where
        VkStateDocument::isSafePresetOverwriteTarget allows (an existing
        regular file ending in ".vkpreset"); otherwise it asks for a file.
        Any thread but the audio thread. */
    juce::String getCurPresetPath() const;
    void setCurPresetPath (const juce::String& path);

    /** Message thread (the processor's display timer): brings presetName up
        to date after a name was set on another thread. */
    void publishPresetName();

    /** The editor's observable copy of the preset name: message thread only,
        and only for showing it; a new name goes through setPresetName. */
    juce::Value presetName { juce::var ("Preset") };
    juce::Value presetLocation { juce::var (juce::String()) };
    juce::String lastSaveFolder;   // editor, message thread: folder of the last "Save as...", kept in no file
    int skinColour = 0;
    const int defaultWindowWidth = 1126;
    const int defaultWindowHeight = 684;
    int windowWidth = defaultWindowWidth;
    int windowHeight = defaultWindowHeight;
    std::atomic<int> transposerNote { 60 };
    juce::Array<float> transposerValues;
    bool transposerOn = false;
    std::array<std::atomic<int>, numRetriggerNotes> retriggerNotes;
    std::atomic<int> baseMidiNote { 36 };
    juce::Value row1RootValue;
    juce::Value row1ScaleValue;
    std::atomic<bool> midiChannelLock { false };
    std::atomic<bool> firstStateLoad { true };

private:
    enum class NewDocumentKind { loadSettings, saveWindowSize, saveMidiSettings, savePresetLocation };

    /** Writes a new document holding this instance's values (the default
        preset folder when it has none) in the attribute order of the
        operation that found the file missing or damaged, and points
        presetLocation at its folder. Called with the file's lock held.
        True when the file was written. */
    bool writeNewDocument (NewDocumentKind kind);

    /** Puts the defaults in place of a window size, transposer note or
        re-trigger note that loadSettings must not take; true when it
        replaced any. */
    bool replaceUnusableValues (juce::XmlElement& root) const;

    /** Sets the attributes in the file as it is now, together with the
        unwritten values that are still this instance's to write, writing
        only when one differs; a missing or damaged file gets a new document
        of the kind. True when the file holds the values afterwards; when it
        does not, the values are kept as unwritten. */
    bool storeAttributes (const std::vector<SettingsValue>& values, NewDocumentKind kind);

    UnwrittenSettings unwrittenSettings;   // message thread: values whose store failed
    VkUserFiles::FileLook settingsFileLook;   // message thread: the file as this instance last read or wrote it

    mutable std::mutex presetLock;
    juce::String currentPresetName { "Preset" };   // guarded by presetLock
    juce::String currentPresetPath;                 // guarded by presetLock
    std::atomic<bool> presetNameUnpublished { false };

    JUCE_DECLARE_NON_COPYABLE (VkPluginStateHandler)
};
