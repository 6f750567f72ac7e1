#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

#include "editor/VkFileDialogWindow.h"
#include "editor/VkFileDialogs.h"

class VkMessages;

/** The file dialogs drawn by JUCE itself (not the desktop's own, which would
    need a modal loop or a helper process), shown without a modal state (see
    VkFileDialogWindow). The one open dialog belongs to this object:
    destroying it deletes the dialog's window at once, and the callback then
    never runs. Opening a dialog while one is open replaces it. Saving over an
    existing file is asked about through `messages` (which must outlive this
    object) while the dialog stays open; the question belongs to the dialog:
    when the dialog closes, is replaced or goes with this object, or the user
    picks again in it, the question is withdrawn unanswered, so an OK on it
    always saves the file it names. Message thread. */
class VkJuceFileDialogs : public VkFileDialogs
{
public:
    explicit VkJuceFileDialogs (VkMessages& messages);
    ~VkJuceFileDialogs() override;

    void saveFile (const Request& request, Callback callback) override;
    void openFile (const Request& request, Callback callback) override;
    void chooseFolder (const Request& request, Callback callback) override;

    /** The open dialog's window, or nullptr. */
    VkFileDialogWindow* openWindow() const noexcept { return window.get(); }

private:
    void launch (const Request& request, int flags, Callback callback);
    void answered (int dialogNumber, bool accepted);
    void finish (const juce::File& chosen);
    void withdrawQuestion();

    VkMessages& messages;
    std::unique_ptr<VkFileDialogWindow> window;
    std::unique_ptr<VkFileDialogWindow> closing;   // hidden; deleted from the message loop
    Callback callback;
    int dialogsOpened = 0;
    int question = 0;   // the open dialog's overwrite question, 0 for none

    JUCE_DECLARE_WEAK_REFERENCEABLE (VkJuceFileDialogs)
    JUCE_DECLARE_NON_COPYABLE (VkJuceFileDialogs)
};
