#pragma once

#include <juce_core/juce_core.h>

#include <memory>

/** Reading a document the user picked (a preset, a custom scale) only when it
    is a regular file. A folder, a device or a named pipe is no document, and
    opening a pipe for reading would wait for a writer and freeze the editor:
    the file is opened without waiting and looked at through the descriptor
    that reads it, so nothing that appears under its name in the meantime can
    block either. Any thread but the audio thread; no state. */
class VkRegularFile
{
public:
    /** The root element of the file's text as XmlTextReader accepts it, or
        null when the path is not absolute, names no regular file (after
        links), cannot be read whole or holds text the reader rejects. */
    static std::unique_ptr<juce::XmlElement> readDocument (const juce::File& file);
};
