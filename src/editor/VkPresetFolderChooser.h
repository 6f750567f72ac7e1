#pragma once

#include <juce_core/juce_core.h>

class VkFileDialogs;
class VkPluginStateHandler;

/** "Set Preset Folder Location": asks for a folder, starting in the parent
    of the current preset folder (its nearest existing folder) or, without
    one, in the user's home folder, and stores the choice in the settings file
    and the preset folder value. Cancel changes nothing. The dialog's answer
    is ignored once this object is gone. Message thread. */
class VkPresetFolderChooser
{
public:
    VkPresetFolderChooser (VkPluginStateHandler& state, VkFileDialogs& dialogs);
    ~VkPresetFolderChooser();

    void choose();

private:
    VkPluginStateHandler& state;
    VkFileDialogs& dialogs;

    JUCE_DECLARE_WEAK_REFERENCEABLE (VkPresetFolderChooser)
    JUCE_DECLARE_NON_COPYABLE (VkPresetFolderChooser)
};
