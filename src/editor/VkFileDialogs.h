#pragma once

#include <juce_core/juce_core.h>

#include <functional>

/** The file dialogs the editor opens: save a file, open a file, choose a
    folder. Every one returns at once and answers later through its callback,
    on the message thread, with the chosen file or folder, or with an empty
    juce::File when the user cancelled. The callback may run after whoever
    asked is gone, so it must check that first.

    The editor uses VkJuceFileDialogs; tests answer with a double. */
class VkFileDialogs
{
public:
    struct Request
    {
        juce::String title;
        juce::File startFolder;
        juce::String filePattern;   // such as "*.vkpreset"; empty for folders
    };

    using Callback = std::function<void (const juce::File& chosen)>;

    virtual ~VkFileDialogs() = default;

    /** A save dialog for one file that warns before an existing file is replaced. */
    virtual void saveFile (const Request& request, Callback callback) = 0;

    /** An open dialog for one existing file. */
    virtual void openFile (const Request& request, Callback callback) = 0;

    /** An open dialog for one folder. */
    virtual void chooseFolder (const Request& request, Callback callback) = 0;
};
