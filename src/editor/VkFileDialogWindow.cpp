#include "editor/VkFileDialogWindow.h"

#include "storage/VkFileOwnership.h"

namespace
{
juce::TextButton* findButton (juce::Component& parent, const juce::String& text)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* button = dynamic_cast<juce::TextButton*> (child); button != nullptr && button->getButtonText() == text)
            return button;

        if (auto* found = findButton (*child, text))
            return found;
    }

    return nullptr;
}
} // namespace

VkFileDialogParts::VkFileDialogParts (int browserFlags, const juce::File& startFolder, const juce::String& filePattern)
    : filter ((browserFlags & juce::FileBrowserComponent::canSelectFiles) != 0 ? filePattern : juce::String(),
              (browserFlags & juce::FileBrowserComponent::canSelectDirectories) != 0 ? "*" : juce::String(), {}),
      browser (browserFlags, startFolder, &filter, nullptr)
{
}

VkFileDialogWindow::VkFileDialogWindow (const juce::String& title, int browserFlags, const juce::File& startFolder,
                                        const juce::String& filePattern, Answer onAnswer)
    : VkFileDialogParts (browserFlags, startFolder, filePattern),
      juce::FileChooserDialogBox (title, {}, browser, false, browser.findColour (juce::AlertWindow::backgroundColourId)),
      answer (std::move (onAnswer))
{
    // The box's OK button (a double click and Return press it too) would only
    // end a modal state, and Cancel only hide the box; here both answer.
    if (auto* ok = findButton (*this, browser.getActionVerb()))
        ok->onClick = [this] { if (browser.currentFileIsValid() && answer) answer (true); };

    if (auto* cancel = findButton (*this, TRANS ("Cancel")))
        cancel->onClick = [this] { userTriedToCloseWindow(); };

    // The box's own prompt would be modal, and JUCE's wrapper keeps an
    // editor alive, in the host's window, while anything is.
    if (auto* newFolder = findButton (*this, TRANS ("New Folder")))
        newFolder->onClick = [this] { askForNewFolder(); };
}

void VkFileDialogWindow::show()
{
    centreWithDefaultSize (nullptr);
    setVisible (true);
    toFront (true);
}

juce::File VkFileDialogWindow::chosenFile() const
{
    return browser.getSelectedFile (0);
}

bool VkFileDialogWindow::isSaving() const
{
    return browser.isSaveMode();
}

void VkFileDialogWindow::userTriedToCloseWindow()
{
    if (answer)
        answer (false);
}

juce::AlertWindow* VkFileDialogWindow::openPrompt() const noexcept
{
    return prompt != nullptr && prompt->isVisible() ? prompt.get() : nullptr;
}

void VkFileDialogWindow::askForNewFolder()
{
    if (! browser.getRoot().isDirectory())
        return;

    if (auto* open = openPrompt())
    {
        open->toFront (true);
        return;
    }

    // JUCE's own prompt, word for word.
    auto box = std::make_unique<juce::AlertWindow> (TRANS ("New Folder"), TRANS ("Please enter the name for the folder"),
                                                    juce::MessageBoxIconType::NoIcon, this);
    box->addTextEditor ("Folder Name", {}, {}, false);
    box->addButton (TRANS ("Create Folder"), 1, juce::KeyPress (juce::KeyPress::returnKey));
    box->addButton (TRANS ("Cancel"), 0, juce::KeyPress (juce::KeyPress::escapeKey));

    auto* asking = box.get();
    showPrompt (std::move (box), [this, asking] (int result)
    {
        promptAnswered (result, asking->getTextEditorContents ("Folder Name"));
    });
}

void VkFileDialogWindow::showPrompt (std::unique_ptr<juce::AlertWindow> box,
                                     std::function<void (int buttonResult)> onButton)
{
    // Each button (and its key) would only end a modal state; here it
    // closes the prompt and hands on its result.
    auto* shown = box.get();

    for (auto* child : shown->getChildren())
    {
        if (auto* button = dynamic_cast<juce::TextButton*> (child))
        {
            button->onClick = [this, shown, result = button->getCommandID(), onButton]
            {
                if (prompt.get() != shown)
                    return;

                // Called from the prompt's own button: hidden now, deleted once it has returned.
                prompt->setVisible (false);
                closedPrompt = std::move (prompt);
                juce::MessageManager::callAsync ([self = juce::Component::SafePointer<VkFileDialogWindow> (this)]
                {
                    if (self != nullptr)
                        self->closedPrompt.reset();
                });

                // A copy: the button holds the original, and it may open another prompt.
                if (auto handOn = onButton)
                    handOn (result);
            };
        }
    }

    prompt = std::move (box);
    shown->setVisible (true);
    prompt->toFront (true);
}

void VkFileDialogWindow::promptAnswered (int buttonResult, const juce::String& folderName)
{
    const auto name = juce::File::createLegalFileName (folderName);

    if (buttonResult == 0 || name.isEmpty())
        return;

    if (! VkFileOwnership::makeFolder (browser.getRoot().getChildFile (name)))
    {
        auto note = std::unique_ptr<juce::AlertWindow> (
            getLookAndFeel().createAlertWindow (TRANS ("New Folder"), TRANS ("Couldn't create the folder!"),
                                                TRANS ("OK"), {}, {}, juce::MessageBoxIconType::WarningIcon, 1, this));

        if (note != nullptr)
            showPrompt (std::move (note), nullptr);
    }

    browser.refresh();
}
