#pragma once

#include <juce_core/juce_core.h>

#include <functional>

class VkbrindleAudioProcessor;
class VkFileDialogs;
class VkMessages;

/** Loading a preset file, saving over the current one and "Save as...", for
    the editor's menu handler. Files are read as the per-user files are
    (VkUserFiles: regular files only, never a pipe opened to wait on, size
    cap, no document type, bounded depth) and written atomically.

    The dialog and question callbacks check that this object still exists
    before they touch anything, so the editor that owns it may be closed while
    a dialog is open. Message thread only. */
class VkPresetFileActions
{
public:
    /** Writes a document to a file, true on success (VkUserFiles::writeDocument). */
    using Writer = std::function<bool (const juce::XmlElement&, const juce::File&)>;

    VkPresetFileActions (VkbrindleAudioProcessor& processor, VkFileDialogs& dialogs, VkMessages& messages);
    ~VkPresetFileActions();

    /** Loads the preset at `path`. A path that names no regular file (a
        named pipe is never opened for reading), a file that cannot be read
        and one that holds no preset document are reported and change
        nothing, the current preset path included. Otherwise the document is
        restored as a preset (never as the first state, so a locked MIDI
        channel stays) and the path becomes current. Returns true when a
        document was restored. */
    bool loadPreset (const juce::String& path);

    /** "Save": over the current preset file when it is an existing regular
        ".vkpreset" file, else "Save as...". */
    void save();

    /** "Save as...": asks for a file (starting in the folder of the last
        one, else in the preset folder, created when missing; see
        VkFileSaveFlow::saveStartFolder), adds ".vkpreset" where it is missing,
        asks before replacing a file the dialog did not warn about, and writes
        the state there under the file's name. */
    void saveAs();

    /** How documents are written; tests put a failing one here. */
    Writer writer;

private:
    /** Names the preset after `file`, points the current path and the last
        save folder at it (when `remember`), writes the state and, when that
        fails, says so and puts name, path and folder back. */
    void writeStateTo (const juce::File& file, bool remember);

    VkbrindleAudioProcessor& processor;
    VkFileDialogs& dialogs;
    VkMessages& messages;

    JUCE_DECLARE_WEAK_REFERENCEABLE (VkPresetFileActions)
    JUCE_DECLARE_NON_COPYABLE (VkPresetFileActions)
};
