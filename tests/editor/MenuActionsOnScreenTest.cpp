#include <gtest/gtest.h>

#include "EditorServicesRig.h"
#include "editor/VkBrindle_PluginMenuPresetHandler.h"
#include "editor/VkDocumentOpener.h"
#include "editor/VkJuceFileDialogs.h"
#include "editor/VkJuceMessages.h"
#include "support/gui/OpenWindows.h"
#include "editor/VkMenuActions.h"
#include "gui/elements/VkBrindle_GuiCommon.h"
#include "support/gui/AssertionRecorder.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/OnScreenFixture.h"

namespace
{
using Handler = VkBrindle_PluginMenuPresetHandler;

/** A stand-in editor window with JUCE's own menus, dialogs and message boxes:
    deleting it takes everything an editor holds away at once, as a host
    closing the plug-in window does. */
struct StandInEditor : public VkMenuActions::Editor
{
    // Members are built in declaration order, so the handler, dialogs, messages and opener exist
    // before actions, which is declared last and takes references to them. Being last also means
    // actions is destroyed first.
    explicit StandInEditor (VkbrindleAudioProcessor& processor)
        : actions (processor, presetHandler, *this, dialogs, messages, opener)
    {
        // The buttons sit in the band above the container, 60 pixels high. The menu-position
        // checks measure from their bounds.
        window.setSize (1252, 760);
        window.addAndMakeVisible (container);
        container.setBounds (0, 60, 1252, 700);
        window.addAndMakeVisible (presetButton);
        presetButton.setBounds (500, 20, 200, 30);
        window.addAndMakeVisible (menuButton);
        menuButton.setBounds (20, 20, 80, 30);
    }

    juce::Component& editorComponent() override { return window; }
    VkBrindle_GuiCommon* mainContainer() override { return &container; }

    juce::Component window;
    VkBrindle_GuiCommon container;
    juce::TextButton presetButton { "preset" }, menuButton { "Menu" };
    VkBrindle_PluginMenuPresetHandler presetHandler;
    VkJuceMessages messages;
    VkJuceFileDialogs dialogs { messages };
    // The opener's callback reports success without opening anything.
    VkDocumentOpener opener { "xdg-open", [] (const juce::StringArray&) { return true; } };
    VkMenuActions actions;
};

class MenuActionsOnScreen : public OnScreenFixture
{
protected:
    void SetUp() override
    {
        OnScreenFixture::SetUp();
        if (HasFatalFailure())
            return;

        // Two presets go in the folder, so the final count of two files in the closing test shows
        // no dialog wrote one.
        rig.files.write ("a.vkpreset", "<VKBRINDLE presetName=\"A\"/>");
        rig.files.write ("b.vkpreset", "<VKBRINDLE presetName=\"B\"/>");
        editor = std::make_unique<StandInEditor> (rig.processor);
        showOnDesktop (editor->window);

        // Menus close at once while no window of the process has the keyboard
        // focus; without a window manager nothing hands it out.
        editor->window.getPeer()->grabFocus();
        pumpMessages (50);
    }

    void TearDown() override
    {
        juce::PopupMenu::dismissAllActiveMenus();
        // Every modal component a failed case left open is told to exit. Pumping then lets those
        // deletions run before the editor goes.
        while (auto* modal = juce::ModalComponentManager::getInstance()->getModalComponent (0))
            modal->exitModalState (0);
        pumpMessages (50);
        editor.reset();
        OnScreenFixture::TearDown();

        // Debug builds: nothing the closed editor owned (its menu look
        // above all) may still be in use.
        EXPECT_TRUE (assertions.none());
    }

    /** The windows menus opened in: the visible children of the editor that
        it did not make itself, the first one first. */
    juce::Array<juce::Component*> menuWindows() const
    {
        juce::Array<juce::Component*> windows;

        // Any other visible child of the window is taken to be a menu, in child order.
        for (auto* child : editor->window.getChildren())
            if (child != &editor->container && child != &editor->presetButton && child != &editor->menuButton
                && child->isVisible())
                windows.add (child);

        return windows;
    }

    juce::Component* menuWindow() const { return menuWindows().getFirst(); }

    /** What the editor shows around its open menus. */
    juce::Image pictureOfMenus() const
    {
        juce::Rectangle<int> area;

        // Takes the union of all menu windows' bounds, grows it by 4 pixels and clips it to the
        // window.
        for (auto* w : menuWindows())
            area = area.isEmpty() ? w->getBounds() : area.getUnion (w->getBounds());

        return editor->window.createComponentSnapshot (area.expanded (4).getIntersection (editor->window.getLocalBounds()));
    }

    /** Menus, dialogs and message boxes open besides the editor. */
    int numOpen() const { return OpenWindows::countBesides (editor != nullptr ? &editor->window : nullptr); }

    AssertionRecorder assertions;
    EditorServicesRig rig;
    std::unique_ptr<StandInEditor> editor;
};
} // namespace

TEST_F (MenuActionsOnScreen, BothMenusOpenBesideTheirButtons)
{
    // Nested folders give the preset menu submenus to hover over.
    rig.files.write ("Bass/Deep.vkpreset", "<VKBRINDLE/>");
    rig.files.write ("Bass/Sub/Wobble.vkpreset", "<VKBRINDLE/>");
    rig.files.write ("Leads/Saw.vkpreset", "<VKBRINDLE/>");
    GallerySheet gallery ("plugin-menu-and-preset-menu", 2);

    struct Case
    {
        const char* what;
        juce::Button& button;
        std::function<void()> click;
        int minWidth;
    };

    auto& e = *editor;
    const Case cases[] = {
        { "preset menu", e.presetButton, [&] { e.actions.presetButtonClicked (e.presetButton); }, 225 },
        { "plug-in menu", e.menuButton, [&] { e.actions.pluginMenuClicked (e.menuButton); }, 287 },
    };

    for (const auto& k : cases)
    {
        // The button is held down as a real press would leave it; after the menus close, the
        // plug-in button must be back to normal.
        k.button.setState (juce::Button::buttonDown);
        k.click();
        pumpMessages (200);

        const auto* menu = menuWindow();
        ASSERT_NE (menu, nullptr) << k.what;
        const auto bounds = menu->getBounds();
        EXPECT_GE (bounds.getWidth(), k.minWidth) << k.what;
        // The menu's top-left corner must be within 10 pixels of the button's bottom-left corner.
        EXPECT_LE (std::abs (bounds.getY() - k.button.getBottom()), 10) << k.what << " " << bounds.toString();
        EXPECT_LE (std::abs (bounds.getX() - k.button.getX()), 10) << k.what << " " << bounds.toString();

        // The first submenu opened by hovering over its item.
        for (auto* item : menu->getChildren())
        {
            // Children taller than 12 pixels are taken as entries. The preset menu hovers its
            // first entry; the plug-in menu hovers only child 5.
            if (item->getHeight() > 12)
            {
                const auto y = item->getY() + item->getHeight() / 2;
                if (juce::String (k.what) == "plug-in menu" && item != menu->getChildren()[5])
                    continue;

                moveTo (*const_cast<juce::Component*> (menu), { item->getX() + 20, y });
                break;
            }
        }

        // The long pump gives the hover delay time to open the submenu, making two menu windows.
        pumpMessages (600);
        EXPECT_EQ (menuWindows().size(), 2) << k.what;
        gallery.add (k.what, pictureOfMenus());

        juce::PopupMenu::dismissAllActiveMenus();
        pumpMessages (100);
        EXPECT_EQ (menuWindow(), nullptr) << k.what;
    }

    gallery.write();
    EXPECT_EQ (e.menuButton.getState(), juce::Button::buttonNormal);
    // No item was picked, so the result stays 0 and the preset name keeps its starting value.
    EXPECT_EQ (e.presetHandler.lastPresetMenuResult, 0);
    EXPECT_EQ (rig.processor.getPresetName(), "Preset");
}

TEST_F (MenuActionsOnScreen, ClosingTheEditorWhileAMenuOrDialogIsOpenLeavesNothingToRun)
{
    struct Case
    {
        const char* what;
        std::function<void (StandInEditor&)> open;
    };

    const Case cases[] = {
        { "preset menu", [] (StandInEditor& e) { e.actions.presetButtonClicked (e.presetButton); } },
        { "plug-in menu", [] (StandInEditor& e) { e.actions.pluginMenuClicked (e.menuButton); } },
        { "Save as... dialog", [] (StandInEditor& e) { e.actions.handleMenuResult (Handler::saveAsItemId); } },
        { "preset folder dialog",
          [] (StandInEditor& e) { e.actions.handleMenuResult (Handler::setPresetFolderItemId); } },
        { "custom-scale load dialog", [] (StandInEditor& e) { e.actions.loadCustomScale(); } },
    };

    const auto location = rig.processor.presetLocation.toString();

    for (const auto& k : cases)
    {
        // The previous case reset the editor, so every case after the first builds, shows and
        // focuses a new one.
        if (editor == nullptr)
        {
            editor = std::make_unique<StandInEditor> (rig.processor);
            showOnDesktop (editor->window);
            editor->window.getPeer()->grabFocus();
            pumpMessages (50);
        }

        k.open (*editor);
        pumpMessages (200);
        ASSERT_GE (numOpen(), 1) << k.what;

        // Nothing may be left for a message loop to delete after the editor.
        editor.reset();
        // Checked right after the reset and again after pumping, so nothing may close only on a
        // later message.
        EXPECT_EQ (numOpen(), 0) << k.what;
        pumpMessages (300);

        EXPECT_EQ (numOpen(), 0) << k.what;
        EXPECT_EQ (rig.processor.getPresetName(), "Preset") << k.what;
        EXPECT_EQ (rig.processor.getCurPresetPath(), "") << k.what;
        EXPECT_EQ (rig.processor.presetLocation.toString(), location) << k.what;
    }

    // Only the two presets written in SetUp remain, so no dialog saved a file.
    EXPECT_EQ (rig.files.folder.findChildFiles (juce::File::findFiles, true).size(), 2);
}

TEST_F (MenuActionsOnScreen, TheAboutBoxClosesWithTheEditor)
{
    editor->actions.handleMenuResult (Handler::aboutItemId);
    pumpMessages (100);
    auto* alert = OpenWindows::find<juce::AlertWindow>();
    ASSERT_NE (alert, nullptr);
    EXPECT_EQ (alert->getNumButtons(), 1);
    EXPECT_EQ (alert->getName(), "");

    // In a host the editor's window goes right after: the box must not stay.
    editor.reset();
    // Checked before any pumping: the box must go with the editor, not on a later message.
    EXPECT_EQ (OpenWindows::find<juce::AlertWindow>(), nullptr);
    pumpMessages (100);
    EXPECT_EQ (numOpen(), 0);
}
