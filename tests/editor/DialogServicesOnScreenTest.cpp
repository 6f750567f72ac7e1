/*
 * Runs the editor's preset menu, file dialogs, message boxes and New Folder prompt as real windows
 * on screen. It drives them through their own buttons and text boxes, pumping the message loop
 * after each step so asynchronous callbacks run. The fixture finds windows and their children by
 * type, and TearDown closes whatever a test left open. Most tests build a fresh EditorServicesRig
 * with VkJuceMessages and VkJuceFileDialogs, start an action, then answer or interrupt it. They
 * then check that windows, questions, the current preset path and files end up as expected,
 * including when the dialogs' owner is destroyed partway through.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "EditorServicesRig.h"
#include "editor/VkBrindle_PluginMenuPresetHandler.h"
#include "editor/VkCustomScaleFiles.h"
#include "editor/VkJuceFileDialogs.h"
#include "editor/VkJuceMessages.h"
#include "editor/VkPresetFileActions.h"
#include "editor/VkPresetFolderChooser.h"
#include "support/gui/OnScreenFixture.h"
#include "support/gui/OpenWindows.h"
#include "support/OrdinaryUser.h"

#include <sys/stat.h>

namespace
{
class DialogServicesOnScreen : public OnScreenFixture
{
protected:
    // Closes menus first, then each modal component, then pumps so their deferred work runs before
    // the base fixture tears down the desktop.
    void TearDown() override
    {
        // Whatever a failed test left open must not outlive it.
        juce::PopupMenu::dismissAllActiveMenus();
        // Index 0 is looked up again each round, so the loop ends only when the manager reports no
        // modal component left.
        while (auto* modal = juce::ModalComponentManager::getInstance()->getModalComponent (0))
            modal->exitModalState (0);
        pumpMessages (50);
        OnScreenFixture::TearDown();
    }

    template <typename Type>
    static Type* openWindow()
    {
        return OpenWindows::find<Type>();
    }

    // Depth-first search: each child is tested before its descendants, and the first match in that
    // order wins; nullptr when nothing matches.
    template <typename Type>
    static Type* findChild (juce::Component& parent, std::function<bool (Type&)> matches)
    {
        for (auto* child : parent.getChildren())
        {
            if (auto* typed = dynamic_cast<Type*> (child); typed != nullptr && matches (*typed))
                return typed;

            if (auto* found = findChild<Type> (*child, matches))
                return found;
        }

        return nullptr;
    }

    static juce::TextButton* findButton (juce::Component& parent, const juce::String& text)
    {
        // The text is captured by value, so the lambda stays valid after the caller's argument is
        // gone.
        return findChild<juce::TextButton> (parent, [text] (juce::TextButton& b) { return b.getButtonText() == text; });
    }

    /** Types the name into the open save dialog's name box and presses Return there. */
    static void typeIntoSaveDialog (const juce::String& name)
    {
        auto* box = openWindow<juce::FileChooserDialogBox>();
        ASSERT_NE (box, nullptr);
        // The first text editor found in the dialog box is taken as its file name box.
        auto* nameBox = findChild<juce::TextEditor> (*box, [] (auto&) { return true; });
        ASSERT_NE (nameBox, nullptr);
        nameBox->setText (name, true);
        // Return in the name box submits the dialog; the pump lets the dialog's answer and any
        // follow-up question appear.
        nameBox->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        pumpMessages (200);
    }

    /** Opens Save as and presses the dialog's New Folder button: the dialog's
        window, with its prompt up, or nullptr when either did not open. */
    static VkFileDialogWindow* openNewFolderPrompt (VkPresetFileActions& presets, VkJuceFileDialogs& dialogs)
    {
        presets.saveAs();
        pumpMessages (200);
        auto* window = dialogs.openWindow();
        // A missing or hidden New Folder button, like a missing dialog, gives nullptr.
        auto* newFolder = window != nullptr ? findButton (*window, "New Folder") : nullptr;

        if (newFolder == nullptr || ! newFolder->isVisible())
            return nullptr;

        newFolder->triggerClick();
        pumpMessages (200);
        // The prompt must be open on the dialog's own window after the click, not merely the
        // dialog.
        return window->openPrompt() != nullptr ? window : nullptr;
    }
};
} // namespace

TEST_F (DialogServicesOnScreen, ThePresetMenuOpensBesideItsButton)
{
    // Two presets give the menu entries, so it has a real width and height to place.
    TempFolder presets;
    presets.write ("a.vkpreset");
    presets.write ("b.vkpreset");

    juce::Component window;
    juce::TextButton button ("preset");
    // The same 1252 by 760 size is passed to presetMenuOptions below.
    window.setSize (1252, 760);
    window.addAndMakeVisible (button);
    button.setBounds (500, 20, 200, 30);
    showOnDesktop (window);

    // Menus close at once while no window of the process has the keyboard
    // focus; without a window manager nothing hands it out.
    window.getPeer()->grabFocus();
    pumpMessages (50);

    VkBrindle_PluginMenuPresetHandler handler;
    int result = -1;
    handler.buildPresetMenu (presets.folder.getFullPathName())
        .showMenuAsync (VkBrindle_PluginMenuPresetHandler::presetMenuOptions (button, 1252, 760),
                        [&] (int chosen) { result = chosen; });
    pumpMessages (200);

    // The menu shows as a child of the window rather than on the desktop; the last visible child
    // other than the button is taken as the menu.
    juce::Component* menuWindow = nullptr;
    for (auto* child : window.getChildren())
        if (child != &button && child->isVisible())
            menuWindow = child;

    ASSERT_NE (menuWindow, nullptr);
    const auto menuBounds = menuWindow->getBounds();
    // The button's bottom is at 50 and its left at 500, so the menu must start within 10 pixels of
    // the point (500, 50).
    EXPECT_GE (menuBounds.getWidth(), 225);
    EXPECT_LE (std::abs (menuBounds.getY() - button.getBottom()), 10) << menuBounds.toString();
    EXPECT_LE (std::abs (menuBounds.getX() - button.getX()), 10) << menuBounds.toString();

    juce::PopupMenu::dismissAllActiveMenus();
    pumpMessages (100);
    // Dismissing without a choice calls back with 0.
    EXPECT_EQ (result, 0);
}

TEST_F (DialogServicesOnScreen, SaveAsOpensInThePresetFolderWithAnEmptyNameAndWritesThePreset)
{
    // The rig's own preset folder, and on a first start one that does not exist yet.
    for (const char* below : { "", "Velkor/VK-Brindle/Presets" })
    {
        // An empty string selects the rig's own folder; the other path lies below it and does not
        // exist yet.
        SCOPED_TRACE (*below == 0 ? "existing preset folder" : "first start");
        EditorServicesRig rig;
        const auto presets = *below == 0 ? rig.files.folder : rig.files / below;
        rig.processor.presetLocation = presets.getFullPathName();
        VkJuceMessages messages;
        VkJuceFileDialogs dialogs { messages };
        VkPresetFileActions actions (rig.processor, dialogs, messages);

        actions.saveAs();
        pumpMessages (200);
        auto* box = openWindow<juce::FileChooserDialogBox>();
        ASSERT_NE (box, nullptr);
        EXPECT_EQ (box->getName(), "save preset as...");

        auto* browser = findChild<juce::FileBrowserComponent> (*box, [] (auto&) { return true; });
        ASSERT_NE (browser, nullptr);
        // The browser must open on the preset folder even when it does not exist yet, and the file
        // must still be written there.
        EXPECT_EQ (browser->getRoot(), presets);
        auto* name = findChild<juce::TextEditor> (*box, [] (auto&) { return true; });
        ASSERT_NE (name, nullptr);
        EXPECT_EQ (name->getText(), "");
        browser->setFileName ("Bass");

        auto* save = findChild<juce::TextButton> (*box, [] (juce::TextButton& b) { return b.getButtonText() == "Save"; });
        ASSERT_NE (save, nullptr);
        save->triggerClick();
        pumpMessages (200);

        EXPECT_TRUE (presets.getChildFile ("Bass.vkpreset").existsAsFile());
        // The current preset name is the file name without its extension.
        EXPECT_EQ (rig.processor.getPresetName(), "Bass");
    }
}

TEST_F (DialogServicesOnScreen, ClosingTheOwnerWhileADialogIsOpenLeavesNothingToRun)
{
    EditorServicesRig rig;
    VkJuceMessages messages;
    auto dialogs = std::make_unique<VkJuceFileDialogs> (messages);
    auto actions = std::make_unique<VkPresetFileActions> (rig.processor, *dialogs, messages);

    actions->saveAs();
    pumpMessages (200);
    ASSERT_NE (openWindow<juce::FileChooserDialogBox>(), nullptr);

    // The actions go first, then the dialogs, whose destruction must take the dialog window with
    // it at once, before any pump.
    actions.reset();
    dialogs.reset();
    EXPECT_EQ (OpenWindows::countBesides (nullptr), 0) << "the dialog's window went with its owner";
    pumpMessages (200);

    EXPECT_EQ (OpenWindows::countBesides (nullptr), 0);
    EXPECT_EQ (rig.processor.getCurPresetPath(), "");
    // Nothing was written, and no preset path was set.
    EXPECT_TRUE (rig.files.folder.findChildFiles (juce::File::findFiles, true).isEmpty());
}

TEST_F (DialogServicesOnScreen, MessageBoxesShowTheirButtonsAndAnswer)
{
    VkJuceMessages messages;

    messages.showMessage ({}, "Please set preset folder");
    pumpMessages (100);
    auto* alert = openWindow<juce::AlertWindow>();
    ASSERT_NE (alert, nullptr);
    // A plain message has only OK; a question below has OK and Cancel.
    EXPECT_EQ (alert->getNumButtons(), 1);
    alert->triggerButtonClick ("OK");
    pumpMessages (100);
    EXPECT_EQ (OpenWindows::countBesides (nullptr), 0);

    for (const auto* button : { "OK", "Cancel" })
    {
        int answer = -1;
        messages.askOkCancel ({}, "Replace it?", [&] (bool ok) { answer = ok ? 1 : 0; });
        pumpMessages (100);
        alert = openWindow<juce::AlertWindow>();
        ASSERT_NE (alert, nullptr);
        EXPECT_EQ (alert->getNumButtons(), 2);
        alert->triggerButtonClick (button);
        pumpMessages (100);
        // The callback gets true only for OK, and each box closes after its answer.
        EXPECT_EQ (answer, juce::String (button) == "OK" ? 1 : 0) << button;
        EXPECT_EQ (OpenWindows::countBesides (nullptr), 0) << button;
    }
}

TEST_F (DialogServicesOnScreen, SavingOntoAnExistingPresetAsksBeforeTheFileChanges)
{
    // The name as typed with its extension is the dialog's own question; the
    // bare name becomes an existing file only once the extension is added.
    for (const char* typed : { "Lead.vkpreset", "Lead" })
    {
        // Four runs: typed with or without the extension, each answered Cancel and then OK, every
        // run with a fresh rig and file.
        for (const bool ok : { false, true })
        {
            SCOPED_TRACE (juce::String (typed) + (ok ? ", OK" : ", Cancel"));
            EditorServicesRig rig;
            const auto existing = rig.files.write ("Lead.vkpreset", "<old/>");
            VkJuceMessages messages;
            VkJuceFileDialogs dialogs { messages };
            VkPresetFileActions actions (rig.processor, dialogs, messages);

            actions.saveAs();
            pumpMessages (200);
            typeIntoSaveDialog (typed);

            ASSERT_EQ (messages.openBoxes().size(), 1u) << "no question before replacing the file";
            EXPECT_EQ (existing.loadFileAsString(), "<old/>") << "the file changed before the answer";

            messages.openBoxes().front()->triggerButtonClick (ok ? "OK" : "Cancel");
            pumpMessages (200);

            EXPECT_TRUE (messages.openBoxes().empty());
            if (ok)
            {
                // OK writes the state document over the old text and makes that file the current
                // preset; Cancel leaves both alone.
                EXPECT_TRUE (existing.loadFileAsString().contains (VkStateDocument::stateTag));
                EXPECT_EQ (rig.processor.getCurPresetPath(), existing.getFullPathName());
            }
            else
            {
                EXPECT_EQ (existing.loadFileAsString(), "<old/>");
                EXPECT_EQ (rig.processor.getCurPresetPath(), "");
            }
        }
    }
}

TEST_F (DialogServicesOnScreen, AnOverwriteQuestionNeverOutlivesItsDialog)
{
    struct Interruption
    {
        const char* name;
        std::function<void (VkPresetFileActions&, VkCustomScaleFiles&, VkPresetFolderChooser&,
                            std::unique_ptr<VkJuceFileDialogs>&)> happen;
        // questionsAfter counts the overwrite questions that must still be open after the
        // interruption.
        bool dialogOpenAfter;   // a new dialog, or the same one
        size_t questionsAfter;
    };

    const Interruption interruptions[] = {
        { "a second Save as", [] (auto& presets, auto&, auto&, auto&) { presets.saveAs(); }, true, 0 },
        { "the custom scale's Save", [] (auto&, auto& scales, auto&, auto&) { scales.saveCustomScale(); }, true, 0 },
        { "the custom scale's Load", [] (auto&, auto& scales, auto&, auto&) { scales.loadCustomScale(); }, true, 0 },
        { "Set Preset Folder Location", [] (auto&, auto&, auto& folder, auto&) { folder.choose(); }, true, 0 },
        { "Cancel in the dialog",
          [] (auto&, auto&, auto&, auto&)
          {
              auto* box = openWindow<juce::FileChooserDialogBox>();
              ASSERT_NE (box, nullptr);
              findButton (*box, "Cancel")->triggerClick();
          },
          false, 0 },
        { "the same name picked again", [] (auto&, auto&, auto&, auto&) { typeIntoSaveDialog ("Lead.vkpreset"); },
          true, 1 },
        { "the dialogs' owner closing", [] (auto&, auto&, auto&, auto& dialogs) { dialogs.reset(); }, false, 0 },
    };

    for (const auto& interruption : interruptions)
    {
        SCOPED_TRACE (interruption.name);
        EditorServicesRig rig;
        const auto existing = rig.files.write ("Lead.vkpreset", "<old/>");
        VkJuceMessages messages;
        auto dialogs = std::make_unique<VkJuceFileDialogs> (messages);
        VkPresetFileActions presets (rig.processor, *dialogs, messages);
        VkCustomScaleFiles scales (rig.processor, *dialogs, messages);
        VkPresetFolderChooser folder (rig.processor, *dialogs);

        // A message the user has not read yet is no question: no dialog
        // takes it along, whether it opens, asks, closes or is replaced.
        // Known by its title (a closed box's address may be the next one's).
        messages.showMessage ("Not saved", "The preset could not be saved as\n" + existing.getFullPathName());
        const auto isUnread = [] (const juce::AlertWindow* box) { return box->getName() == "Not saved"; };
        const auto questionsOpen = [&]
        {
            auto open = messages.openBoxes();
            // Erase-remove keeps only the boxes that are not the unread message.
            open.erase (std::remove_if (open.begin(), open.end(), isUnread), open.end());
            return open;
        };
        const auto unreadStillOpen = [&]
        {
            const auto open = messages.openBoxes();
            // Exactly one: the message neither closed nor appeared twice.
            return std::count_if (open.begin(), open.end(), isUnread) == 1;
        };
        ASSERT_TRUE (unreadStillOpen());

        presets.saveAs();
        pumpMessages (200);
        EXPECT_TRUE (unreadStillOpen()) << "the message went when the dialog opened";
        typeIntoSaveDialog ("Lead.vkpreset");
        ASSERT_EQ (questionsOpen().size(), 1u);

        interruption.happen (presets, scales, folder, dialogs);
        pumpMessages (200);

        // A question left up must still do what it says.
        EXPECT_EQ (questionsOpen().size(), interruption.questionsAfter) << "a question outlived its dialog";
        EXPECT_EQ (openWindow<juce::FileChooserDialogBox>() != nullptr, interruption.dialogOpenAfter);
        EXPECT_EQ (existing.loadFileAsString(), "<old/>");
        EXPECT_TRUE (unreadStillOpen()) << "the message went with the question or the dialog";

        // OK is pressed on every question still up; only a surviving question can write the file.
        for (auto* left : questionsOpen())
            left->triggerButtonClick ("OK");
        pumpMessages (200);
        EXPECT_TRUE (unreadStillOpen()) << "the message went with the answer";

        const bool written = existing.loadFileAsString().contains (VkStateDocument::stateTag);
        // The file holds the state only when a question survived the interruption and was answered
        // OK.
        EXPECT_EQ (written, interruption.questionsAfter > 0) << "OK on the question";
        EXPECT_EQ (rig.processor.getCurPresetPath(), written ? existing.getFullPathName() : juce::String());
        // A surviving question's OK saves and closes the dialog, so a dialog is left only where no
        // question survived.
        EXPECT_EQ (openWindow<juce::FileChooserDialogBox>() != nullptr,
                   interruption.dialogOpenAfter && interruption.questionsAfter == 0);
    }
}

TEST_F (DialogServicesOnScreen, NewFolderAsksWithoutAModalStateAndTheAnswerGoesWithTheDialog)
{
    struct Answer
    {
        const char* name;
        const char* button;                 // nullptr: the dialogs' owner closes instead
        const char* typed;
        const char* expectedFolder;         // nullptr: nothing made
    };

    // An empty name makes nothing, and neither does closing the owner while the prompt is up.
    const Answer answers[] = {
        { "Create Folder", "Create Folder", "Drums: old?", "Drums old" },   // made legal, as JUCE does
        { "Cancel", "Cancel", "Drums", nullptr },
        { "an empty name", "Create Folder", "", nullptr },
        { "the dialogs' owner closing", nullptr, "Drums", nullptr },
    };

    for (const auto& answer : answers)
    {
        SCOPED_TRACE (answer.name);
        EditorServicesRig rig;
        VkJuceMessages messages;
        auto dialogs = std::make_unique<VkJuceFileDialogs> (messages);
        VkPresetFileActions presets (rig.processor, *dialogs, messages);

        // A folder of another user's, where the tests are root's: a host run
        // as root makes the new folder its owner's.
        OrdinaryUser::giveTree (rig.files.folder);

        auto* window = openNewFolderPrompt (presets, *dialogs);
        ASSERT_NE (window, nullptr) << "no Save as dialog with its New Folder prompt";

        // A modal prompt would keep a closed editor, and its window, alive in the host.
        EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);
        auto* prompt = window->openPrompt();
        ASSERT_NE (prompt, nullptr);
        EXPECT_EQ (OpenWindows::find<juce::AlertWindow>(), prompt);
        ASSERT_NE (prompt->getTextEditor ("Folder Name"), nullptr);
        // The name is typed into the prompt's "Folder Name" box before it is answered.
        prompt->getTextEditor ("Folder Name")->setText (answer.typed);

        if (answer.button != nullptr)
            prompt->triggerButtonClick (answer.button);
        else
            dialogs.reset();
        pumpMessages (200);

        EXPECT_EQ (OpenWindows::find<juce::AlertWindow>(), nullptr);
        // Answered by a button, the save dialog stays open as the one window left; the owner
        // closing leaves none.
        EXPECT_EQ (OpenWindows::countBesides (nullptr), answer.button != nullptr ? 1 : 0) << "the dialog stays";
        const auto made = rig.files.folder.findChildFiles (juce::File::findDirectories, false);
        ASSERT_EQ (made.size(), answer.expectedFolder != nullptr ? 1 : 0);
        if (answer.expectedFolder != nullptr)
        {
            EXPECT_EQ (made[0].getFileName(), answer.expectedFolder);
            struct stat folder {}, madeFolder {};
            ASSERT_EQ (::stat (rig.files.folder.getFullPathName().toRawUTF8(), &folder), 0);
            ASSERT_EQ (::stat (made[0].getFullPathName().toRawUTF8(), &madeFolder), 0);
            // The new folder takes its owner and group from the folder it is made in.
            EXPECT_EQ (madeFolder.st_uid, folder.st_uid);
            EXPECT_EQ (madeFolder.st_gid, folder.st_gid);
            auto* browser = findChild<juce::FileBrowserComponent> (*window, [] (auto&) { return true; });
            ASSERT_NE (browser, nullptr);
            // The browser stays on the rig's folder after the folder is made.
            EXPECT_EQ (browser->getRoot(), rig.files.folder);
        }
    }
}

TEST_F (DialogServicesOnScreen, ANewFolderThatCannotBeMadeIsToldInANoteThatGoesWithTheDialog)
{
    EditorServicesRig rig;
    // A file already holds the name, so a folder by that name cannot be made.
    rig.files.write ("Taken", "a file where the folder would go");
    VkJuceMessages messages;
    auto dialogs = std::make_unique<VkJuceFileDialogs> (messages);
    VkPresetFileActions presets (rig.processor, *dialogs, messages);

    auto* window = openNewFolderPrompt (presets, *dialogs);
    ASSERT_NE (window, nullptr) << "no Save as dialog with its New Folder prompt";
    window->openPrompt()->getTextEditor ("Folder Name")->setText ("Taken");
    window->openPrompt()->triggerButtonClick ("Create Folder");
    pumpMessages (200);

    // The failure note takes the prompt's place on the same window: one button, no name box, and
    // still nothing modal.
    auto* note = window->openPrompt();
    ASSERT_NE (note, nullptr) << "a failure told nowhere";
    EXPECT_EQ (note->getNumButtons(), 1);
    EXPECT_EQ (note->getTextEditor ("Folder Name"), nullptr);
    EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);
    EXPECT_TRUE ((rig.files / "Taken").existsAsFile());

    // Destroying the dialogs' owner closes the dialog and its note at once, before any pump.
    dialogs.reset();
    EXPECT_EQ (OpenWindows::countBesides (nullptr), 0);
    pumpMessages (200);
    EXPECT_EQ (OpenWindows::countBesides (nullptr), 0);
}
