#include "editor/VkFileSaveFlow.h"

#include "editor/VkMessages.h"
#include "processor/VkPluginStateHandler.h"

juce::File VkFileSaveFlow::startFolder (const VkPluginStateHandler& state)
{
    const auto folder = state.lastSaveFolder.isNotEmpty() ? state.lastSaveFolder : state.presetLocation.toString();
    return juce::File::isAbsolutePath (folder) ? juce::File (folder) : juce::File();
}

juce::File VkFileSaveFlow::withExtension (const juce::File& chosen, const juce::String& extension)
{
    if (chosen.getFileExtension().equalsIgnoreCase (extension))
        return chosen;

    return juce::File (chosen.getFullPathName() + extension);
}

void VkFileSaveFlow::confirmThenWrite (const juce::File& chosen, const juce::String& extension, VkMessages& messages,
                                       std::function<void (const juce::File&)> write)
{
    const auto target = withExtension (chosen, extension);

    if (target == chosen || ! target.exists())
    {
        write (target);
        return;
    }

    messages.askOkCancel ({}, "\"" + target.getFileName() + "\" already exists.\nDo you want to replace it?",
                          [target, write = std::move (write)] (bool ok)
                          {
                              if (ok)
                                  write (target);
                          });
}
