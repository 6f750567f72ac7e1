/*
 * Runs one non-modal JUCE file dialog at a time for the VkFileDialogs calls, numbering each dialog
 * so answers from a replaced one are ignored. launch builds the window and keeps the callback. The
 * window's OK or Cancel arrives in answered, which either finishes at once or, for a save over an
 * existing file, asks through messages and finishes on OK. finish passes the window to `closing`
 * for deletion from the message loop and then calls the callback.
 */
#include "editor/VkJuceFileDialogs.h"

#include "editor/VkMessages.h"

#include <utility>

VkJuceFileDialogs::VkJuceFileDialogs (VkMessages& m) : messages (m)
{
}

VkJuceFileDialogs::~VkJuceFileDialogs()
{
    // Cleared first, so the window's and the question's lambdas, which hold weak references, find
    // nothing while the members are destroyed.
    masterReference.clear();
    withdrawQuestion();
}

void VkJuceFileDialogs::saveFile (const Request& request, Callback onChosen)
{
    launch (request, juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles,
            std::move (onChosen));
}

void VkJuceFileDialogs::openFile (const Request& request, Callback onChosen)
{
    launch (request, juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
            std::move (onChosen));
}

void VkJuceFileDialogs::chooseFolder (const Request& request, Callback onChosen)
{
    launch (request, juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectDirectories,
            std::move (onChosen));
}

void VkJuceFileDialogs::launch (const Request& request, int flags, Callback onChosen)
{
    // The number ties the window's answer to this launch. A window replaced by a later launch
    // answers with an older number and is ignored.
    const int number = ++dialogsOpened;
    juce::WeakReference<VkJuceFileDialogs> self (this);
    // An empty or blank pattern becomes "*", so the filter shows every file.
    const auto pattern = request.filePattern.containsNonWhitespaceChars() ? request.filePattern : juce::String ("*");

    // A dialog it replaces goes without an answer, and its question with it.
    withdrawQuestion();
    window = std::make_unique<VkFileDialogWindow> (request.title, flags, request.startFolder, pattern,
                                                   [self, number] (bool accepted)
                                                   {
                                                       if (self != nullptr)
                                                           self->answered (number, accepted);
                                                   });
    // Set after the old window is replaced, so the old dialog's callback is dropped without being
    // called.
    callback = std::move (onChosen);
    window->show();
}

void VkJuceFileDialogs::answered (int dialogNumber, bool accepted)
{
    // window is null once finish has moved it away, so a later answer from the same window does
    // nothing.
    if (window == nullptr || dialogNumber != dialogsOpened)
        return;

    // A second pick in the dialog replaces the question about the first.
    withdrawQuestion();
    const auto chosen = accepted ? window->chosenFile() : juce::File();

    // Only a save that picks an existing file needs the question. Cancel gives an empty File, and
    // open dialogs never ask.
    if (! (accepted && window->isSaving() && chosen.exists()))
    {
        finish (chosen);
        return;
    }

    // The dialog stays open while the question is, and withdraws it when it
    // goes: an answer always finds the dialog that asked.
    juce::WeakReference<VkJuceFileDialogs> self (this);
    question = messages.askOkCancel ({}, "\"" + chosen.getFileName() + "\" already exists.\nDo you want to replace it?",
                                     [self, dialogNumber, chosen] (bool ok)
                                     {
                                         // The number check drops an answer meant for a dialog
                                         // that was replaced.
                                         if (self == nullptr || dialogNumber != self->dialogsOpened)
                                             return;

                                         // Zeroed because this question is answered, so a later
                                         // withdrawQuestion has nothing to close.
                                         self->question = 0;

                                         // Cancel leaves the dialog open for another pick.
                                         if (ok && self->window != nullptr)
                                             self->finish (chosen);
                                     });
}

void VkJuceFileDialogs::withdrawQuestion()
{
    messages.withdraw (std::exchange (question, 0));
}

void VkJuceFileDialogs::finish (const juce::File& chosen)
{
    // Called from the dialog's own buttons: the window is hidden now and
    // deleted once they have returned.
    window->setVisible (false);
    closing = std::move (window);
    juce::WeakReference<VkJuceFileDialogs> self (this);
    // The weak reference makes the deferred reset do nothing once this object is gone, since its
    // destructor has already deleted closing.
    juce::MessageManager::callAsync ([self]
    {
        if (self != nullptr)
            self->closing.reset();
    });

    // The callback is moved out and cleared before it runs, so it runs at most once. It may also
    // call launch, and the new callback it sets is not cleared afterwards.
    auto onChosen = std::move (callback);
    callback = nullptr;

    if (onChosen)
        onChosen (chosen);
}
