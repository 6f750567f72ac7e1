#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

#include "editor/VkFileDialogs.h"

/** The file dialogs drawn by JUCE itself (not the desktop's own, which would
    need a modal loop or a helper process), launched asynchronously. The one
    open chooser is kept here: destroying this object closes it, and its
    callback then never runs. Opening a dialog while one is open replaces it.
    Message thread. */
class VkJuceFileDialogs : public VkFileDialogs
{
public:
    VkJuceFileDialogs() = default;
    ~VkJuceFileDialogs() override;

    void saveFile (const Request& request, Callback callback) override;
    void openFile (const Request& request, Callback callback) override;
    void chooseFolder (const Request& request, Callback callback) override;

private:
    void launch (const Request& request, int flags, Callback callback);

    std::unique_ptr<juce::FileChooser> chooser;

    JUCE_DECLARE_NON_COPYABLE (VkJuceFileDialogs)
};
