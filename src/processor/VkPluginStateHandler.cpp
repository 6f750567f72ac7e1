#include "processor/VkPluginStateHandler.h"

#include "storage/VkUserFiles.h"

namespace
{
    const char* const settingsTag = "VKBRINDLE";

    const juce::Identifier presetLocationAttr ("presetLocation");
    const juce::Identifier windowWidthAttr ("window_width");
    const juce::Identifier windowHeightAttr ("window_height");
    const juce::Identifier transposerNoteAttr ("midisettings_transpassignednote");
    const juce::Identifier skinColourAttr ("skincolor");
    const juce::Identifier baseMidiNoteAttr ("basemidinote");
    const juce::Identifier retriggerNoteAttrs[] { "midisettings_retriggernote1",
                                                  "midisettings_retriggernote2",
                                                  "midisettings_retriggernote3" };

    constexpr int defaultTransposerNote = 60;
    constexpr int noRetriggerNote = -1;

    int intAttribute (const juce::XmlElement& root, const juce::Identifier& name, int whenMissing)
    {
        return root.hasAttribute (name.toString()) ? VkUserFiles::parseInt (root.getStringAttribute (name))
                                                   : whenMissing;
    }

}

VkPluginStateHandler::VkPluginStateHandler()
{
    for (int i = 0; i < numTransposerValues; ++i)
        transposerValues.add ((float) i / (float) (numTransposerValues - 1));

    for (auto& note : retriggerNotes)
        note.store (noRetriggerNote);
}

VkPluginStateHandler::~VkPluginStateHandler() = default;

juce::String VkPluginStateHandler::getPresetName() const
{
    const std::lock_guard<std::mutex> guard (presetLock);
    return currentPresetName;
}

void VkPluginStateHandler::setPresetName (const juce::String& name)
{
    {
        const std::lock_guard<std::mutex> guard (presetLock);
        currentPresetName = name;
    }

    // The editor's listeners must run on the message thread; from any other
    // thread the display timer carries the name over.
    if (juce::MessageManager::existsAndIsCurrentThread())
        presetName = name;
    else
        presetNameUnpublished.store (true, std::memory_order_release);
}

juce::String VkPluginStateHandler::getCurPresetPath() const
{
    const std::lock_guard<std::mutex> guard (presetLock);
    return currentPresetPath;
}

void VkPluginStateHandler::setCurPresetPath (const juce::String& path)
{
    const std::lock_guard<std::mutex> guard (presetLock);
    currentPresetPath = path;
}

void VkPluginStateHandler::publishPresetName()
{
    // Cleared before the name is read: a name set meanwhile raises the flag
    // again and is carried over at the next call.
    if (presetNameUnpublished.exchange (false, std::memory_order_acquire))
        presetName = getPresetName();
}

void VkPluginStateHandler::loadSettings()
{
    const auto file = VkUserFiles::getSettingsFile();
    file.getParentDirectory().createDirectory();

    auto root = VkUserFiles::readDocument (file);

    if (root == nullptr)
    {
        writeNewDocument (NewDocumentKind::loadSettings);
        return;
    }

    bool replacedAny = false;

    presetLocation = root->getStringAttribute (presetLocationAttr);

    // A width or height that is missing, not positive or beyond the largest
    // editor size would give an unusable window: both go back to the default.
    // This is a deliberate mend: a plain reading would keep a valid width with
    // a missing or zero height (a window 0 pixels high) and any size however
    // large; here only sizes up to five times the design size, the editor's
    // largest, pass.
    auto width = intAttribute (*root, windowWidthAttr, 0);
    auto height = intAttribute (*root, windowHeightAttr, 0);

    if (width <= 0 || height <= 0 || width > maxWindowWidth || height > maxWindowHeight)
    {
        width = defaultWindowWidth;
        height = defaultWindowHeight;
        root->setAttribute (windowWidthAttr, width);
        root->setAttribute (windowHeightAttr, height);
        replacedAny = true;
    }

    skinColour = intAttribute (*root, skinColourAttr, 0);
    baseMidiNote = intAttribute (*root, baseMidiNoteAttr, 36);

    auto transposer = intAttribute (*root, transposerNoteAttr, 0);

    if (transposer < 0 || transposer > 127)
    {
        transposer = defaultTransposerNote;
        root->setAttribute (transposerNoteAttr, transposer);
        replacedAny = true;
    }

    transposerNote = transposer;

    for (int k = 0; k < numRetriggerNotes; ++k)
    {
        auto note = intAttribute (*root, retriggerNoteAttrs[k], 0);

        if (note < noRetriggerNote || note > 127)
        {
            note = noRetriggerNote;
            root->setAttribute (retriggerNoteAttrs[k], note);
            replacedAny = true;
        }

        retriggerNotes[(size_t) k] = note;
    }

    // One write-back carries every replacement; the window-size save below
    // reads the file again, so it must already hold them.
    if (replacedAny)
        VkUserFiles::writeDocument (*root, file);

    windowWidth = width;
    windowHeight = height;

    saveWindowSize();
}

void VkPluginStateHandler::saveWindowSize()
{
    const auto file = VkUserFiles::getSettingsFile();
    auto root = VkUserFiles::readDocument (file);

    if (root == nullptr)
    {
        writeNewDocument (NewDocumentKind::saveWindowSize);
        return;
    }

    root->setAttribute (windowWidthAttr, windowWidth);
    root->setAttribute (windowHeightAttr, windowHeight);
    VkUserFiles::writeDocument (*root, file);
}

void VkPluginStateHandler::saveMidiSettings()
{
    const auto file = VkUserFiles::getSettingsFile();
    auto root = VkUserFiles::readDocument (file);

    if (root == nullptr)
    {
        writeNewDocument (NewDocumentKind::saveMidiSettings);
        return;
    }

    root->setAttribute (transposerNoteAttr, transposerNote.load());
    root->setAttribute (baseMidiNoteAttr, baseMidiNote.load());

    for (int k = 0; k < numRetriggerNotes; ++k)
        root->setAttribute (retriggerNoteAttrs[k], retriggerNotes[(size_t) k].load());

    root->setAttribute (skinColourAttr, skinColour);
    VkUserFiles::writeDocument (*root, file);
}

void VkPluginStateHandler::savePresetLocation (const juce::String& folder)
{
    const auto file = VkUserFiles::getSettingsFile();
    auto root = VkUserFiles::readDocument (file);

    if (root == nullptr)
    {
        writeNewDocument (NewDocumentKind::savePresetLocation, folder);
        return;
    }

    root->setAttribute (presetLocationAttr, folder);
    VkUserFiles::writeDocument (*root, file);
    presetLocation = folder;
}

void VkPluginStateHandler::writeNewDocument (NewDocumentKind kind, const juce::String& presetFolder)
{
    const auto folder = presetFolder.isNotEmpty() ? presetFolder
                                                  : VkUserFiles::getDefaultPresetFolder().getFullPathName();

    juce::XmlElement root (settingsTag);
    root.setAttribute (presetLocationAttr, folder);
    root.setAttribute (windowWidthAttr, defaultWindowWidth);
    root.setAttribute (windowHeightAttr, defaultWindowHeight);

    if (kind != NewDocumentKind::savePresetLocation)
        root.setAttribute (transposerNoteAttr, transposerNote.load());

    switch (kind)
    {
        case NewDocumentKind::savePresetLocation:
            root.setAttribute (skinColourAttr, skinColour);
            root.setAttribute (baseMidiNoteAttr, baseMidiNote.load());
            root.setAttribute (transposerNoteAttr, transposerNote.load());
            for (int k = 0; k < numRetriggerNotes; ++k)
                root.setAttribute (retriggerNoteAttrs[k], retriggerNotes[(size_t) k].load());
            break;

        case NewDocumentKind::loadSettings:
            root.setAttribute (skinColourAttr, skinColour);
            for (const auto& attr : retriggerNoteAttrs)
                root.setAttribute (attr, noRetriggerNote);
            root.setAttribute (baseMidiNoteAttr, baseMidiNote.load());
            break;

        case NewDocumentKind::saveWindowSize:
            for (const auto& attr : retriggerNoteAttrs)
                root.setAttribute (attr, noRetriggerNote);
            root.setAttribute (baseMidiNoteAttr, baseMidiNote.load());
            break;

        case NewDocumentKind::saveMidiSettings:
            root.setAttribute (skinColourAttr, skinColour);
            root.setAttribute (baseMidiNoteAttr, baseMidiNote.load());
            for (int k = 0; k < numRetriggerNotes; ++k)
                root.setAttribute (retriggerNoteAttrs[k], retriggerNotes[(size_t) k].load());
            break;
    }

    // Only a file that is missing or does not parse gets here: its bytes are
    // kept beside the new document. A document that parses is read whatever
    // its root is called, so no preset folder, skin or note is ever lost.
    const auto file = VkUserFiles::getSettingsFile();
    VkUserFiles::keepDamagedCopy (file);
    VkUserFiles::writeDocument (root, file);
    presetLocation = folder;
}
