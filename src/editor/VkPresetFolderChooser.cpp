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
    // An empty start would be the host's working folder; a missing one JUCE
    // would show as a file name in the folder above it.
    const auto current = state.presetLocation.toString();
    auto start = juce::File::isAbsolutePath (current) ? juce::File (current).getParentDirectory()
                                                      : juce::File::getSpecialLocation (juce::File::userHomeDirectory);

    while (! start.isDirectory() && start.getParentDirectory() != start)
        start = start.getParentDirectory();
    juce::WeakReference<VkPresetFolderChooser> self (this);

    dialogs.chooseFolder ({ "select Preset Folder of VK-Brindle", start, {} }, [self] (const juce::File& chosen)
    {
        if (self != nullptr && chosen != juce::File())
            self->state.savePresetLocation (chosen.getFullPathName());
    });
}
