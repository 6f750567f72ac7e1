#pragma once

#include <memory>
#include <vector>

#include "EditorServicesRig.h"
#include "editor/VkBrindle_PluginMenuPresetHandler.h"
#include "editor/VkDocumentOpener.h"
#include "editor/VkMenuActions.h"
#include "gui/elements/VkBrindle_GuiCommon.h"

/** The menu actions on the real processor inside a stand-in editor window of
    1252 x 760 that holds a preset button and a menu button and, unless a test
    removes it, a main container. Menus are recorded and answered by the
    test; programs the opener would start are recorded. */
struct MenuActionsRig : public EditorServicesRig, public VkMenuActions::Editor
{
    struct ShownMenu
    {
        juce::PopupMenu menu;
        juce::PopupMenu::Options options;
        std::function<void (int)> answer;
    };

    MenuActionsRig()
    {
        window.setBounds (10, 20, 1252, 760);
        window.addAndMakeVisible (presetButton);
        window.addAndMakeVisible (menuButton);

        actions->showMenu = [this] (juce::PopupMenu menu, const juce::PopupMenu::Options& options,
                                    std::function<void (int)> answer)
        {
            menus.push_back ({ std::move (menu), options, std::move (answer) });
        };
    }

    juce::Component& editorComponent() override { return window; }
    VkBrindle_GuiCommon* mainContainer() override { return container.get(); }

    /** Answers the menu shown last with this item ID (0 = closed without a choice). */
    void answerMenu (int itemId)
    {
        ASSERT_FALSE (menus.empty());
        auto answer = std::move (menus.back().answer);
        answer (itemId);
    }

    juce::Component window;
    juce::TextButton presetButton { "preset" }, menuButton { "Menu" };
    std::unique_ptr<VkBrindle_GuiCommon> container = std::make_unique<VkBrindle_GuiCommon>();
    VkBrindle_PluginMenuPresetHandler presetHandler;
    std::vector<juce::StringArray> started;
    VkDocumentOpener opener { "xdg-open", [this] (const juce::StringArray& a) { started.push_back (a); return true; } };
    std::vector<ShownMenu> menus;
    std::unique_ptr<VkMenuActions> actions =
        std::make_unique<VkMenuActions> (processor, presetHandler, *this, dialogs, messages, opener);
};
