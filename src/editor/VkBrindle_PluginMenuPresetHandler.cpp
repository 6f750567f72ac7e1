#include "editor/VkBrindle_PluginMenuPresetHandler.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <set>
#include <utility>

#include <sys/stat.h>

namespace
{
bool isHidden (const juce::File& f)
{
    return f.getFileName().startsWithChar ('.');
}

/** Full paths in ascending order, letters folded to upper case, so "ab"
    comes before "a_b" whatever the locale. */
void sortByPath (juce::Array<juce::File>& files)
{
    std::sort (files.begin(), files.end(), [] (const juce::File& a, const juce::File& b)
    {
        return a.getFullPathName().toUpperCase().compare (b.getFullPathName().toUpperCase()) < 0;
    });
}

using FolderIdentity = std::pair<dev_t, ino_t>;

bool identify (const juce::File& folder, FolderIdentity& identity)
{
    struct stat info {};

    if (::stat (folder.getFullPathName().toRawUTF8(), &info) != 0 || ! S_ISDIR (info.st_mode))
        return false;

    identity = { info.st_dev, info.st_ino };
    return true;
}

/** A menu of more folders than this is no use; links that branch into one
    another could otherwise multiply the tree without end. */
constexpr int maxFolders = 4096;

/** Every folder below `folder` that is not hidden and lies below no hidden
    one. Links to folders are followed, but never into a folder that is
    already being walked above (by any path), so a link loop ends. */
void collectFolders (const juce::File& folder, std::set<FolderIdentity>& walking, juce::Array<juce::File>& result)
{
    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findDirectories,
                                                           juce::File::FollowSymlinks::yes))
    {
        const auto child = entry.getFile();
        FolderIdentity identity;

        if (result.size() >= maxFolders)
            return;

        if (isHidden (child) || ! identify (child, identity) || walking.count (identity) != 0)
            continue;

        result.add (child);
        walking.insert (identity);
        collectFolders (child, walking, result);
        walking.erase (identity);
    }
}

juce::Array<juce::File> presetsIn (const juce::File& folder, bool includeHidden)
{
    juce::Array<juce::File> presets;

    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFiles))
    {
        const auto file = entry.getFile();

        if (file.getFileName().endsWithIgnoreCase (VkBrindle_PluginMenuPresetHandler::presetExtension)
            && (includeHidden || ! isHidden (file)))
            presets.add (file);
    }

    sortByPath (presets);
    return presets;
}

/** The editor holding the button, else its top-level component. In a host
    the top level belongs to the plug-in wrapper, which deletes every child it
    has when the editor closes; a menu window there would be deleted twice,
    as the menu's own completion deletes it too, later. */
juce::Component* menuParent (juce::Component& button)
{
    if (auto* editor = button.findParentComponentOfClass<juce::AudioProcessorEditor>())
        return editor;

    return button.getTopLevelComponent();
}

juce::PopupMenu::Options menuOptions (juce::Component& button, float width, float height, int columns)
{
    return juce::PopupMenu::Options()
        .withTargetComponent (&button)
        .withParentComponent (menuParent (button))
        .withMinimumWidth ((int) width)
        .withMaximumNumColumns (columns)
        .withStandardItemHeight ((int) height);
}
} // namespace

VkBrindle_PluginMenuPresetHandler::VkBrindle_PluginMenuPresetHandler()
{
    menuLookAndFeel.setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xFFDDDDDDu));
    menuLookAndFeel.setColour (juce::PopupMenu::textColourId, juce::Colour (0xFF272727u));
    menuLookAndFeel.setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0x77000000u));
    menuLookAndFeel.setColour (juce::PopupMenu::highlightedTextColourId, juce::Colour (0xFFEEEEEEu));
    menuLookAndFeel.setColour (juce::PopupMenu::headerTextColourId, juce::Colour (0xDD121212u));
}

VkBrindle_PluginMenuPresetHandler::~VkBrindle_PluginMenuPresetHandler()
{
    presetPaths.clear();
}

juce::PopupMenu VkBrindle_PluginMenuPresetHandler::buildPresetMenu (const juce::String& folderText)
{
    presetPaths.clear();

    juce::PopupMenu menu;
    menu.setLookAndFeel (&menuLookAndFeel);

    // Neither an empty text nor a relative one names a folder: the first
    // would read as the file-system root, the second as the host's own folder.
    if (! juce::File::isAbsolutePath (folderText))
        return menu;

    const juce::File folder (folderText);
    FolderIdentity rootIdentity;

    if (! identify (folder, rootIdentity))
        return menu;

    std::set<FolderIdentity> walking { rootIdentity };
    juce::Array<juce::File> folders;
    collectFolders (folder, walking, folders);
    sortByPath (folders);

    for (const auto& sub : folders)
    {
        juce::PopupMenu subMenu;
        addPresetItems (subMenu, presetsIn (sub, true));
        menu.addSubMenu (sub.getFileName(), subMenu, true);
    }

    addPresetItems (menu, presetsIn (folder, false));
    return menu;
}

void VkBrindle_PluginMenuPresetHandler::addPresetItems (juce::PopupMenu& menu, const juce::Array<juce::File>& presets)
{
    for (const auto& preset : presets)
    {
        menu.addItem (presetPaths.size() + 1, preset.getFileNameWithoutExtension(), true, false);
        presetPaths.add (preset.getFullPathName());
    }
}

int VkBrindle_PluginMenuPresetHandler::stepPreset (bool next, const juce::String& currentPath, const juce::String& folder)
{
    if (currentPath.isEmpty())
        return 0;

    buildPresetMenu (folder);
    const int n = presetPaths.size();

    if (n == 0)
        return 0;

    if (const int found = presetPaths.indexOf (currentPath); found >= 0)
        currentPresetIndex = found;

    const int i = currentPresetIndex;
    currentPresetIndex = next ? (i < n - 1 ? i + 1 : 0)
                              : (i > 0 ? i - 1 : n - 1);

    // A position remembered from a longer list can step beyond this one; the
    // callers load only IDs within the list.
    return currentPresetIndex + 1;
}

juce::PopupMenu VkBrindle_PluginMenuPresetHandler::buildPluginMenu()
{
    // The submenu takes the look of the menu it opens from; a look of its
    // own would keep a reference to this handler's look in a menu window
    // that is deleted only after the editor has gone.
    juce::PopupMenu colours;
    const char* const skinNames[] = { "Default", "Dark", "Brown", "Blue", "Green" };

    for (int skin = 0; skin < 5; ++skin)
        colours.addItem (firstSkinItemId + skin, skinNames[skin]);

    juce::PopupMenu menu;
    menu.setLookAndFeel (&menuLookAndFeel);
    menu.addItem (saveItemId, "Save");
    menu.addItem (saveAsItemId, "Save as...");
    menu.addSeparator();
    menu.addItem (initialiseItemId, "Initialize All Param Values");
    menu.addSeparator();
    menu.addSubMenu ("Color", colours);
    menu.addSeparator();
    menu.addItem (setPresetFolderItemId, "Set Preset Folder Location");
    menu.addItem (openPresetFolderItemId, "Open Preset Folder");
    menu.addSeparator();
    menu.addItem (resetWindowSizeItemId, "Reset Window Size");
    menu.addSeparator();
    menu.addItem (websiteItemId, "Visit Velkor", linkAddress (websiteItemId).isNotEmpty());
    menu.addItem (manualItemId, "Go to Manual Page", linkAddress (manualItemId).isNotEmpty());
    menu.addItem (bugReportItemId, "Bug Report", linkAddress (bugReportItemId).isNotEmpty());
    menu.addSeparator();
    menu.addItem (aboutItemId, "About");
    return menu;
}

juce::PopupMenu::Options VkBrindle_PluginMenuPresetHandler::presetMenuOptions (juce::Component& button,
                                                                             int editorWidth, int editorHeight)
{
    return menuOptions (button, (float) editorWidth * 0.18f, (float) editorHeight * 0.042f, 8);
}

juce::PopupMenu::Options VkBrindle_PluginMenuPresetHandler::pluginMenuOptions (juce::Component& button,
                                                                             int editorWidth, int editorHeight)
{
    return menuOptions (button, (float) editorWidth * 0.23f, (float) editorHeight * 0.042f, 16);
}

juce::String VkBrindle_PluginMenuPresetHandler::aboutText()
{
    return "VK-Brindle by Velkor 2026\n \nVST is a trademark of Steinberg Media Technologies GmbH";
}

juce::String VkBrindle_PluginMenuPresetHandler::linkAddress (int itemId)
{
    switch (itemId)
    {
        case websiteItemId:   return websiteAddress;
        case manualItemId:    return manualAddress;
        case bugReportItemId: return bugReportAddress;
        default:              return {};
    }
}
