/*
 * Chooses the folder a save or open dialog starts in, from the state handler's last save folder
 * and preset location, and appends the file extension to a chosen file, asking through VkMessages
 * before the new name replaces an existing file. The helpers keep no state. confirmThenWrite
 * either calls the write callback at once or passes it into the question's answer.
 */
#include "editor/VkFileSaveFlow.h"

#include "editor/VkMessages.h"
#include "processor/VkPluginStateHandler.h"
#include "storage/VkFileOwnership.h"

namespace
{
// The absolute-path check comes first, so a relative or empty string never reaches juce::File's
// constructor. The folder must also exist now.
bool vkNamesFolder (const juce::String& path)
{
    return juce::File::isAbsolutePath (path) && juce::File (path).isDirectory();
}

juce::File vkDialogStartFolder (const VkPluginStateHandler& state, bool createPresetFolder)
{
    if (vkNamesFolder (state.lastSaveFolder))
        return juce::File (state.lastSaveFolder);

    const auto presets = state.presetLocation.toString();

    // The folder is created only for a save and only for an absolute path. Whether making it
    // succeeds is not checked here; the test below decides.
    if (createPresetFolder && juce::File::isAbsolutePath (presets))
        VkFileOwnership::makeFolder (juce::File (presets));

    // If the preset location could not be made or is relative, the home folder is used instead.
    return vkNamesFolder (presets) ? juce::File (presets)
                                   : juce::File::getSpecialLocation (juce::File::userHomeDirectory);
}
} // namespace

juce::File VkFileSaveFlow::saveStartFolder (const VkPluginStateHandler& state)
{
    return vkDialogStartFolder (state, true);
}

juce::File VkFileSaveFlow::openStartFolder (const VkPluginStateHandler& state)
{
    return vkDialogStartFolder (state, false);
}

juce::File VkFileSaveFlow::withExtension (const juce::File& chosen, const juce::String& extension)
{
    // getFileExtension includes the leading dot, so `extension` must include it too for this
    // comparison to match, and it is appended as it stands.
    if (chosen.getFileExtension().equalsIgnoreCase (extension))
        return chosen;

    return juce::File (chosen.getFullPathName() + extension);
}

void VkFileSaveFlow::confirmThenWrite (const juce::File& chosen, const juce::String& extension, VkMessages& messages,
                                       std::function<void (const juce::File&)> write)
{
    const auto target = withExtension (chosen, extension);

    // A target equal to chosen already had the extension, so the dialog's own warning covered it.
    // A new name that does not exist needs no question either.
    if (target == chosen || ! target.exists())
    {
        write (target);
        return;
    }

    // The lambda owns copies of target and write, because this function returns before the user
    // answers.
    messages.askOkCancel ({}, "\"" + target.getFileName() + "\" already exists.\nDo you want to replace it?",
                          [target, write = std::move (write)] (bool ok)
                          {
                              if (ok)
                                  write (target);
                          });
}
