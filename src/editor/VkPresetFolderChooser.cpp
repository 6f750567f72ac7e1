#include "editor/VkPresetFolderChooser.h"

#include "editor/VkFileDialogs.h"
#include "processor/VkPluginStateHandler.h"

VkPresetFolderChooser::VkPresetFolderChooser (VkPluginStateHandler& s, VkFileDialogs& d) : state (s), dialogs (d)
{
}

VkPresetFolderChooser::~VkPresetFolderChooser()
{
    masterReference.clear();
}

void VkPresetFolderChooser::choose()
{
    const auto current = state.presetLocation.toString();
    const auto start = juce::File::isAbsolutePath (current) ? juce::File (current).getParentDirectory() : juce::File();
    juce::WeakReference<VkPresetFolderChooser> self (this);

    dialogs.chooseFolder ({ "select Preset Folder of VK-Brindle", start, {} }, [self] (const juce::File& chosen)
    {
        if (self != nullptr && chosen != juce::File())
            self->state.savePresetLocation (chosen.getFullPathName());
    });
}
