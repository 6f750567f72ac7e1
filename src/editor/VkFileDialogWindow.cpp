#include "editor/VkFileDialogWindow.h"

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
