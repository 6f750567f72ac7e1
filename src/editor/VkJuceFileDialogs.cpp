#include "editor/VkJuceFileDialogs.h"

VkJuceFileDialogs::~VkJuceFileDialogs() = default;

void VkJuceFileDialogs::saveFile (const Request& request, Callback callback)
{
    launch (request,
            juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                | juce::FileBrowserComponent::warnAboutOverwriting,
            std::move (callback));
}

void VkJuceFileDialogs::openFile (const Request& request, Callback callback)
{
    launch (request, juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
            std::move (callback));
}

void VkJuceFileDialogs::chooseFolder (const Request& request, Callback callback)
{
    launch (request, juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectDirectories,
            std::move (callback));
}

void VkJuceFileDialogs::launch (const Request& request, int flags, Callback callback)
{
    // useOSNativeDialogBox = false: the desktop's dialog would block the message thread.
    chooser = std::make_unique<juce::FileChooser> (request.title, request.startFolder, request.filePattern, false);

    chooser->launchAsync (flags, [callback = std::move (callback)] (const juce::FileChooser& finished)
    {
        if (callback)
            callback (finished.getResult());
    });
}
