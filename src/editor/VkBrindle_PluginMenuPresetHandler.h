#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "lookandfeel/VkBrindle_CLAF_FlatComboBox.h"

/** The preset menu built from the preset folder's tree, stepping through its
    presets, and the plug-in menu with its look. The editor derives from it.

    Preset item IDs are 1..N, the position in presetPaths + 1; the plug-in
    menu's IDs are the PluginMenuItemId values, 100000001..100000019, so one
    dispatcher tells them apart. Message thread only. */
class VkBrindle_PluginMenuPresetHandler
{
public:
    enum PluginMenuItemId
    {
        firstPluginMenuItemId = 100000001,
        saveItemId = 100000001,
        saveAsItemId = 100000002,
        initialiseItemId = 100000003,
        setPresetFolderItemId = 100000006,
        openPresetFolderItemId = 100000007,
        websiteItemId = 100000008,
        manualItemId = 100000009,
        bugReportItemId = 100000010,
        aboutItemId = 100000013,
        resetWindowSizeItemId = 100000014,
        firstSkinItemId = 100000015,   // "Default"; skin n is firstSkinItemId + n
        lastSkinItemId = 100000019,    // "Green"
        lastPluginMenuItemId = 100000019
    };

    static bool isPluginMenuItemId (int itemId) noexcept
    {
        return itemId >= firstPluginMenuItemId && itemId <= lastPluginMenuItemId;
    }

    /** The web pages of the menu's three link items. The project has no pages
        of its own yet: while an address is empty its item is disabled, and
        nothing but these constants is ever opened as an address. */
    static constexpr const char* websiteAddress = "";
    static constexpr const char* manualAddress = "";
    static constexpr const char* bugReportAddress = "";

    static constexpr const char* presetExtension = ".vkpreset";

    VkBrindle_PluginMenuPresetHandler();
    virtual ~VkBrindle_PluginMenuPresetHandler();

    /** Rebuilds presetPaths from the folder and returns the preset menu: one
        submenu per folder below it at any depth (hidden folders and what lies
        below them left out; a folder without presets gives an inactive
        entry), in path order, then the folder's own presets (hidden ones left
        out). An empty text gives an empty menu: it never means the root. */
    juce::PopupMenu buildPresetMenu (const juce::String& folder);

    /** The item ID of the previous or next preset after rescanning the
        folder, wrapping at both ends, or 0 when currentPath is empty or the
        folder holds no preset. A current path that is not in the list steps
        from the position remembered from the last step or match. */
    int stepPreset (bool next, const juce::String& currentPath, const juce::String& folder);

    /** The plug-in menu with its "Color" submenu; nothing is ticked. */
    juce::PopupMenu buildPluginMenu();

    /** Where and how large the menus open, for an editor of the given size,
        beside `button` inside its top-level component. */
    static juce::PopupMenu::Options presetMenuOptions (juce::Component& button, int editorWidth, int editorHeight);
    static juce::PopupMenu::Options pluginMenuOptions (juce::Component& button, int editorWidth, int editorHeight);

    /** The three lines of the about box. */
    static juce::String aboutText();

    /** The address behind a link item's ID, or "" for any other ID. */
    static juce::String linkAddress (int itemId);

    juce::StringArray presetPaths;
    int currentPresetIndex = -1;
    int lastPresetMenuResult = 0;
    VkBrindle_CLAF_FlatComboBox menuLookAndFeel;

private:
    void addPresetItems (juce::PopupMenu& menu, const juce::Array<juce::File>& presets);

    JUCE_DECLARE_NON_COPYABLE (VkBrindle_PluginMenuPresetHandler)
};
