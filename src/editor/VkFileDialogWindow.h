#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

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

private:
    Answer answer;

    JUCE_DECLARE_NON_COPYABLE (VkFileDialogWindow)
};
