/*
 * Carries out preset load, save and save-as against the processor's state, asking the user through
 * VkFileDialogs and reporting failures through VkMessages. Every save ends in writeStateTo, which
 * changes the name, path and folder first and undoes them if writer fails. The callbacks hold a
 * weak reference that the destructor clears, and they do nothing once it reads null.
 */
#include "editor/VkPresetFileActions.h"

#include "editor/VkBrindle_PluginMenuPresetHandler.h"
#include "editor/VkFileDialogs.h"
#include "editor/VkFileSaveFlow.h"
#include "editor/VkMessages.h"
#include "storage/VkUserFiles.h"
#include "processor/VkbrindleAudioProcessor.h"

VkPresetFileActions::VkPresetFileActions (VkbrindleAudioProcessor& p, VkFileDialogs& d, VkMessages& m)
    : writer (&VkUserFiles::writeDocument), processor (p), dialogs (d), messages (m)
{
}

VkPresetFileActions::~VkPresetFileActions()
{
    // Clearing the reference here makes every weak reference held by a pending dialog callback
    // read null before the members go.
    masterReference.clear();
}

bool VkPresetFileActions::loadPreset (const juce::String& path)
{
    // A file that vanished or turned into a folder or a pipe is refused like
    // a damaged one: the current preset stays, so the arrows and "Save" still
    // have it to work from.
    const auto document = juce::File::isAbsolutePath (path) ? VkUserFiles::readDocument (juce::File (path)) : nullptr;

    // The tag match ignores case, and a readable XML file with another root element is refused the
    // same way as an unreadable one.
    if (document == nullptr || ! document->getTagName().equalsIgnoreCase (VkStateDocument::stateTag))
    {
        const auto fileName = path.fromLastOccurrenceOf ("/", false, false);
        messages.showMessage ({}, "\"" + fileName + "\" is not a preset that can be loaded.");
        return false;
    }

    // A preset is never the first state: the channel lock and a locked channel stay.
    processor.firstStateLoad = false;
    processor.restoreStateFromXml (document.get());
    processor.setCurPresetPath (path);
    return true;
}

void VkPresetFileActions::save()
{
    // An in-place save passes remember as false: the path already names this file, and the last
    // save folder is left as it was.
    if (VkStateDocument::isSafePresetOverwriteTarget (processor.getCurPresetPath()))
        writeStateTo (juce::File (processor.getCurPresetPath()), false);
    else
        saveAs();
}

void VkPresetFileActions::saveAs()
{
    const VkFileDialogs::Request request { "save preset as...", VkFileSaveFlow::saveStartFolder (processor), "*.vkpreset" };
    juce::WeakReference<VkPresetFileActions> self (this);

    dialogs.saveFile (request, [self] (const juce::File& chosen)
    {
        // A default-constructed File is how the dialog reports a cancel, so nothing is written.
        if (self == nullptr || chosen == juce::File())
            return;

        // The inner callback checks self again, because the confirmation question can also outlive
        // the editor.
        VkFileSaveFlow::confirmThenWrite (chosen, VkBrindle_PluginMenuPresetHandler::presetExtension, self->messages,
                                          [self] (const juce::File& target)
                                          {
                                              if (self != nullptr)
                                                  self->writeStateTo (target, true);
                                          });
    });
}

void VkPresetFileActions::writeStateTo (const juce::File& file, bool remember)
{
    // The old values are taken before anything changes, so a failed write puts back exactly the
    // old name, path and folder, including the ones that were not changed when remember is false.
    const auto oldName = processor.getPresetName();
    const auto oldPath = processor.getCurPresetPath();
    const auto oldFolder = processor.lastSaveFolder;

    if (remember)
    {
        processor.setCurPresetPath (file.getFullPathName());
        processor.lastSaveFolder = file.getParentDirectory().getFullPathName();
    }

    processor.setPresetName (file.getFileNameWithoutExtension());

    if (writer (processor.getStateXml(), file))
        return;

    processor.setPresetName (oldName);
    processor.setCurPresetPath (oldPath);
    processor.lastSaveFolder = oldFolder;
    messages.showMessage ({}, "The preset could not be saved as\n" + file.getFullPathName());
}
