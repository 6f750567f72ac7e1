// The editor window's menus and dialogs on a real display: where the menus
// open, and closing the window while one of them is open.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "EditorWindowRig.h"
#include "TempFolder.h"
#include "support/gui/AssertionRecorder.h"
#include "support/gui/ComponentSearch.h"
#include "support/gui/OnScreenFixture.h"
#include "support/gui/OpenWindows.h"

namespace
{
using Handler = VkBrindle_PluginMenuPresetHandler;

/** Hears a modal component finish. Attached to an open menu's window, it is
    told by the same update of the modal manager that runs the answer its
    opener gave and deletes the window, and with the same result. */
struct ModalAnswers : juce::ModalComponentManager::Callback
{
    explicit ModalAnswers (std::shared_ptr<std::vector<int>> a) : answers (std::move (a)) {}
    void modalStateFinished (int result) override { answers->push_back (result); }

    std::shared_ptr<std::vector<int>> answers;
};

class EditorMenusOnScreen : public OnScreenFixture
{
protected:
    void SetUp() override
    {
        OnScreenFixture::SetUp();
        if (HasFatalFailure())
            return;

        presets.write ("Bass/Deep.vkpreset", "<VKBRINDLE presetName=\"Deep\"/>");
        presets.write ("Lead.vkpreset", "<VKBRINDLE presetName=\"Lead\"/>");
        rig.processor->presetLocation = presets.folder.getFullPathName();
    }

    void TearDown() override
    {
        juce::PopupMenu::dismissAllActiveMenus();
        while (auto* modal = juce::ModalComponentManager::getInstance()->getModalComponent (0))
            modal->exitModalState (0);
        pumpMessages (50);
        closeWindow();
        OnScreenFixture::TearDown();

        // Debug builds: nothing the closed window owned may still be in use.
        EXPECT_TRUE (assertions.none());
    }

    VkbrindleAudioProcessorEditor& openOnDesktop()
    {
        auto& editor = rig.open();
        editor.setSize (1252, 760);
        showOnDesktop (editor);

        // Menus close at once while no window of the process has the keyboard
        // focus; without a window manager nothing hands it out.
        editor.getPeer()->grabFocus();
        pumpMessages (50);
        return editor;
    }

    /** As a host's wrapper closes the window: the processor is told first. */
    void closeWindow()
    {
        if (rig.editor != nullptr)
            rig.processor->editorBeingDeleted (rig.editor.get());

        rig.close();
    }

    /** The visible children of the window that the window did not make. */
    juce::Array<juce::Component*> menuWindows() const
    {
        juce::Array<juce::Component*> windows;

        if (rig.editor != nullptr)
            for (auto* child : rig.editor->getChildren())
                if (child != rig.editor->guiMain.get() && child != rig.editor->resizer.get() && child->isVisible())
                    windows.add (child);

        return windows;
    }

    /** Menus, dialogs and message boxes open besides the editor. */
    int numOpen() const { return OpenWindows::countBesides (rig.editor.get()); }

    AssertionRecorder assertions;
    EditorWindowRig rig;
    TempFolder presets;
};
} // namespace

TEST_F (EditorMenusOnScreen, BothHeaderMenusOpenBesideTheirButtons)
{
    auto& editor = openOnDesktop();
    auto& header = *editor.guiMain;

    struct Case { const char* what; juce::Button& button; int minWidth; };
    const Case cases[] = {
        { "preset menu", header.presetButton, 225 },
        { "plug-in menu", header.pluginMenuButton, 287 },
    };

    for (const auto& k : cases)
    {
        k.button.setState (juce::Button::buttonDown);
        editor.buttonClicked (&k.button);
        pumpMessages (200);

        const auto windows = menuWindows();
        ASSERT_EQ (windows.size(), 1) << k.what;
        const auto bounds = windows[0]->getBounds();
        const auto button = editor.getLocalArea (&k.button, k.button.getLocalBounds());
        EXPECT_GE (bounds.getWidth(), k.minWidth) << k.what;
        EXPECT_LE (std::abs (bounds.getY() - button.getBottom()), 10) << k.what << " " << bounds.toString();
        EXPECT_LE (std::abs (bounds.getX() - button.getX()), 10) << k.what << " " << bounds.toString();

        juce::PopupMenu::dismissAllActiveMenus();
        pumpMessages (100);
        EXPECT_TRUE (menuWindows().isEmpty()) << k.what;
    }

    EXPECT_EQ (header.pluginMenuButton.getState(), juce::Button::buttonNormal);
    EXPECT_EQ (rig.processor->getPresetName(), "Preset");
}

TEST_F (EditorMenusOnScreen, ClosingTheWindowWhileAMenuOrDialogIsOpenLeavesNothingToRun)
{
    struct Case
    {
        const char* what;
        bool menu;
        std::function<void (VkbrindleAudioProcessorEditor&)> open;
    };

    const Case cases[] = {
        { "preset menu", true, [] (auto& e) { e.buttonClicked (&e.guiMain->presetButton); } },
        { "plug-in menu", true, [] (auto& e) { e.buttonClicked (&e.guiMain->pluginMenuButton); } },
        { "copy box's list", true, [] (auto& e) { e.guiMain->copySourceBox.showPopup(); } },
        { "MIDI-learn menu", true,
          [this] (auto& e)
          {
              e.guiMain->midiLearnButton.triggerClick();
              pumpMessages (20);
              auto* knob = ComponentSearch::findById (e, "brindle_row1_step3note");
              ASSERT_NE (knob, nullptr);
              const auto centre = knob->getLocalBounds().getCentre();
              deliver (*knob, centre, juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier));
              deliver (*knob, centre, {});
          } },
        { "Save as... dialog", false, [] (auto& e) { e.handleMenuResult (Handler::saveAsItemId); } },
        { "preset folder dialog", false, [] (auto& e) { e.handleMenuResult (Handler::setPresetFolderItemId); } },
        { "custom-scale load dialog", false,
          [] (auto& e) { e.buttonClicked (ComponentSearch::findAs<juce::Button> (e, "customScale_load")); } },
        { "custom-scale save dialog", false,
          [] (auto& e) { e.buttonClicked (ComponentSearch::findAs<juce::Button> (e, "customScale_save")); } },
    };

    const auto location = rig.processor->presetLocation.toString();

    for (const auto& k : cases)
    {
        k.open (openOnDesktop());
        pumpMessages (200);
        ASSERT_GE (numOpen(), 1) << k.what;

        auto answers = std::make_shared<std::vector<int>>();
        juce::Component::SafePointer<juce::Component> menuWindow;

        if (k.menu)
        {
            auto& modal = *juce::ModalComponentManager::getInstance();
            ASSERT_EQ (modal.getNumModalComponents(), 1) << k.what;
            menuWindow = modal.getModalComponent (0);
            modal.attachCallback (menuWindow, new ModalAnswers (answers));
        }

        // Nothing may be left for a message loop to delete after the window,
        // nor to answer: the editor whose answer it would be is gone.
        closeWindow();
        EXPECT_EQ (OpenWindows::countBesides (nullptr), 0) << k.what;

        if (k.menu)
        {
            EXPECT_EQ (menuWindow.getComponent(), nullptr) << k.what << ": its window outlived the editor";
            EXPECT_EQ (*answers, std::vector<int> { 0 }) << k.what << ": not answered, or not with nothing chosen";
        }

        pumpMessages (300);

        EXPECT_LE (answers->size(), 1u) << k.what << ": answered twice";
        EXPECT_EQ (numOpen(), 0) << k.what;
        EXPECT_EQ (rig.processor->getPresetName(), "Preset") << k.what;
        EXPECT_EQ (rig.processor->getCurPresetPath(), "") << k.what;
        EXPECT_EQ (rig.processor->presetLocation.toString(), location) << k.what;
    }

    EXPECT_EQ (presets.folder.findChildFiles (juce::File::findFiles, true).size(), 2);
}
