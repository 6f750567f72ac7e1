#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

/** The browser and its filter, made before the dialog box that shows them. */
struct VkFileDialogParts
{
    VkFileDialogParts (int browserFlags, const juce::File& startFolder, const juce::String& filePattern);

    juce::WildcardFileFilter filter;
    juce::FileBrowserComponent browser;
};

/**
    JUCE's own file dialog box, shown without a modal state: JUCE's VST 2.4
    wrapper does not delete an editor while any component is modal, so a
    modal dialog would keep the closed editor and its window alive inside the
    host's window. Its owner deletes it, at the latest with the editor.

    OK (its button, a double click or Return in the name box) and Cancel (its
    button, or a window manager's close) go to the callback, with the file
    or folder the browser has for OK. It never asks about overwriting; the
    owner does.

    The save dialog's "New Folder" button asks for the name in JUCE's alert
    window, as the box itself would, but without a modal state and owned by
    this window, which deletes it (and a note that the folder could not be
    made) with itself: the prompt cannot keep a closed editor alive either.

    Message thread only.
*/
class VkFileDialogWindow : private VkFileDialogParts, public juce::FileChooserDialogBox
{
public:
    using Answer = std::function<void (bool accepted)>;

    VkFileDialogWindow (const juce::String& title, int browserFlags, const juce::File& startFolder,
                        const juce::String& filePattern, Answer answer);

    /** Centred on the screen at JUCE's default size, in front, with the keyboard focus. */
    void show();

    juce::File chosenFile() const;
    bool isSaving() const;

    void userTriedToCloseWindow() override;

    /** The New Folder prompt, or the note that the folder could not be
        made, while it is on the screen; else nullptr. */
    juce::AlertWindow* openPrompt() const noexcept;

private:
    void askForNewFolder();
    void showPrompt (std::unique_ptr<juce::AlertWindow> box, std::function<void (int buttonResult)> onButton);
    void promptAnswered (int buttonResult, const juce::String& folderName);

    Answer answer;
    std::unique_ptr<juce::AlertWindow> prompt;
    std::unique_ptr<juce::AlertWindow> closedPrompt;   // hidden; deleted from the message loop

    JUCE_DECLARE_NON_COPYABLE (VkFileDialogWindow)
};
