#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

#include "editor/VkCustomScaleFiles.h"
#include "editor/VkPresetFileActions.h"
#include "editor/VkPresetFolderChooser.h"

class VkbrindleAudioProcessor;
class VkBrindle_GuiCommon;
class VkBrindle_PluginMenuPresetHandler;
class VkDocumentOpener;
class VkFileDialogs;
class VkMessages;

/** What the header's preset and menu buttons and the custom-scale Save and
    Load buttons do, and handleMenuResult, the one dispatcher for the item IDs
    of the plug-in menu and the preset menu. The editor owns it.

    Menus open asynchronously; their answers, like those of the dialogs and
    questions, are dropped once this object is gone, so the host may close the
    editor while any of them is open. A result of 0 does nothing. Message
    thread only. */
class VkMenuActions
{
public:
    /** What only the editor window can provide. */
    class Editor
    {
    public:
        virtual ~Editor() = default;

        /** The editor itself: its size scales the menus, the about box sits
            over it, and "Reset Window Size" resizes it. */
        virtual juce::Component& editorComponent() = 0;

        /** The main container whose panels a skin recolours, or nullptr while
            there is none. */
        virtual VkBrindle_GuiCommon* mainContainer() = 0;
    };

    /** Shows a menu and answers with the chosen item ID, or 0, later on the
        message thread. The editor uses PopupMenu::showMenuAsync; tests answer
        themselves. */
    using MenuShower = std::function<void (juce::PopupMenu, const juce::PopupMenu::Options&, std::function<void (int)>)>;

    VkMenuActions (VkbrindleAudioProcessor& processor, VkBrindle_PluginMenuPresetHandler& presetHandler,
                   Editor& editor, VkFileDialogs& dialogs, VkMessages& messages, VkDocumentOpener& opener);
    ~VkMenuActions();

    /** "button_preset": the preset folder's menu beside the button; without
        a preset folder a message asks for one. A folder without presets
        shows nothing. */
    void presetButtonClicked (juce::Button& button);

    /** "button_preset_left" (next false) and "button_preset_right": loads
        the previous or next preset of the folder, wrapping at both ends. A
        preset there that cannot be loaded is reported and changes nothing,
        but the next press, in either direction, goes on from its place. */
    void presetArrowClicked (bool next);

    /** "plugin_menu": the plug-in menu beside the button, which is set back
        to normal once the menu has closed. */
    void pluginMenuClicked (juce::Button& button);

    /** Acts on a plug-in menu item ID (100000001..100000019) or loads the
        preset with that item ID of the preset menu built last. IDs that name
        neither do nothing. */
    void handleMenuResult (int itemId);

    /** "Save as...". */
    void savePresetAs();

    /** "customScale_save" and "customScale_load". */
    void saveCustomScale();
    void loadCustomScale();

    /** How menus are shown; tests put their own here. */
    MenuShower showMenu;

    /** The file actions, for tests that put a failing writer in. */
    VkPresetFileActions presetFiles;
    VkCustomScaleFiles customScaleFiles;

private:
    void show (juce::PopupMenu menu, const juce::PopupMenu::Options& options, std::function<void (int)> onResult);

    /** Loads the preset with this item ID of the list built last; false,
        changing nothing, for an ID outside it or a preset that is refused. */
    bool loadPresetItem (int itemId);
    void applySkin (int skin);

    VkbrindleAudioProcessor& processor;
    VkBrindle_PluginMenuPresetHandler& presetHandler;
    Editor& editor;
    VkMessages& messages;
    VkDocumentOpener& opener;
    VkPresetFolderChooser folderChooser;
    int numMenusOpen = 0;

    /** The preset an arrow reached last but could not load, and the preset
        that was current then; forgotten once a preset loads. */
    struct RefusedStep
    {
        juce::String path, current;
    };

    RefusedStep refusedStep;

    JUCE_DECLARE_WEAK_REFERENCEABLE (VkMenuActions)
    JUCE_DECLARE_NON_COPYABLE (VkMenuActions)
};
