#include "processor/VkPluginStateHandler.h"

#include "storage/VkFileOwnership.h"
#include "storage/VkUserFileLock.h"
#include "storage/VkUserFiles.h"

#include <optional>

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
    VkFileOwnership::makeFolder (file.getParentDirectory());
    VkUserFiles::removeStaleTemporaryFiles (file);

    auto document = VkUserFiles::readUserDocument (file, settingsTag);
    std::optional<VkUserFileLock> lock;

    // Reading alone takes no lock. A load that has to write takes it and
    // reads again, as another instance may have written the file meanwhile.
    if (document.outcome == VkUserFiles::ReadOutcome::missing
        || document.outcome == VkUserFiles::ReadOutcome::damaged
        || (document.outcome == VkUserFiles::ReadOutcome::read && replaceUnusableValues (*document.root)))
    {
        lock.emplace (file);
        document = VkUserFiles::readUserDocument (file, settingsTag);
    }

    if (document.outcome == VkUserFiles::ReadOutcome::notRegularFile)
    {
        // Nothing can be read from it and nothing may replace it: this
        // instance runs on the defaults of a new file.
        presetLocation = VkUserFiles::getDefaultPresetFolder().getFullPathName();
        settingsFileLook = VkUserFiles::lookAt (file);
        return;
    }

    if (document.outcome != VkUserFiles::ReadOutcome::read)
    {
        writeNewDocument (NewDocumentKind::loadSettings);
        settingsFileLook = VkUserFiles::lookAt (file);
        return;
    }

    auto& root = document.root;

    // One write-back carries every replacement, made to the document just
    // read. The size read is the size in the file: nothing more is written,
    // so a reading never stamps this instance's values over another's.
    if (replaceUnusableValues (*root))
        VkUserFiles::writeDocument (*root, file);

    presetLocation = root->getStringAttribute (presetLocationAttr);
    windowWidth = intAttribute (*root, windowWidthAttr, 0);
    windowHeight = intAttribute (*root, windowHeightAttr, 0);
    skinColour = intAttribute (*root, skinColourAttr, 0);
    baseMidiNote = intAttribute (*root, baseMidiNoteAttr, 36);
    transposerNote = intAttribute (*root, transposerNoteAttr, 0);

    for (int k = 0; k < numRetriggerNotes; ++k)
        retriggerNotes[(size_t) k] = intAttribute (*root, retriggerNoteAttrs[k], 0);

    settingsFileLook = VkUserFiles::lookAt (file);
}

bool VkPluginStateHandler::replaceUnusableValues (juce::XmlElement& root) const
{
    bool replacedAny = false;

    // A width or height that is missing, not positive or beyond the largest
    // editor size would give an unusable window: both go back to the default.
    // This is a deliberate mend: a plain reading would keep a valid width with
    // a missing or zero height (a window 0 pixels high) and any size however
    // large; here only sizes up to five times the design size, the editor's
    // largest, pass.
    const auto width = intAttribute (root, windowWidthAttr, 0);
    const auto height = intAttribute (root, windowHeightAttr, 0);

    if (width <= 0 || height <= 0 || width > maxWindowWidth || height > maxWindowHeight)
    {
        root.setAttribute (windowWidthAttr, defaultWindowWidth);
        root.setAttribute (windowHeightAttr, defaultWindowHeight);
        replacedAny = true;
    }

    const auto transposer = intAttribute (root, transposerNoteAttr, 0);

    if (transposer < 0 || transposer > 127)
    {
        root.setAttribute (transposerNoteAttr, defaultTransposerNote);
        replacedAny = true;
    }

    for (const auto& attr : retriggerNoteAttrs)
    {
        const auto note = intAttribute (root, attr, 0);

        if (note < noRetriggerNote || note > 127)
        {
            root.setAttribute (attr, noRetriggerNote);
            replacedAny = true;
        }
    }

    return replacedAny;
}

bool VkPluginStateHandler::storeAttributes (const std::vector<SettingsValue>& values, NewDocumentKind kind)
{
    // These values are this instance's latest choice of their attributes.
    unwrittenSettings.forget (values);

    const auto file = VkUserFiles::getSettingsFile();
    const VkUserFileLock lock (file);
    auto document = VkUserFiles::readUserDocument (file, settingsTag);
    bool stored = false;

    switch (document.outcome)
    {
        case VkUserFiles::ReadOutcome::notRegularFile:
            break;

        case VkUserFiles::ReadOutcome::missing:
        case VkUserFiles::ReadOutcome::damaged:
            // The new document holds this instance's values, the stored and
            // the unwritten ones among them.
            stored = writeNewDocument (kind);
            break;

        case VkUserFiles::ReadOutcome::read:
        {
            // Values whose store failed go with this one, unless another
            // instance stored their attributes since. The document as read
            // stays as it is: a store that fails remembers its values
            // against it.
            auto toWrite = unwrittenSettings.stillToWrite (*document.root);
            toWrite.insert (toWrite.end(), values.begin(), values.end());

            juce::XmlElement changed (*document.root);
            bool differs = false;

            for (const auto& value : toWrite)
            {
                if (value.isHeldBy (changed))
                    continue;

                value.setIn (changed);
                differs = true;
            }

            stored = ! differs || VkUserFiles::writeDocument (changed, file);
            break;
        }
    }

    if (stored)
        unwrittenSettings.clear();
    else
        unwrittenSettings.remember (values, document.root.get());

    settingsFileLook = VkUserFiles::lookAt (file);
    return stored;
}

void VkPluginStateHandler::saveWindowSize()
{
    storeAttributes ({ { windowWidthAttr, windowWidth }, { windowHeightAttr, windowHeight } },
                     NewDocumentKind::saveWindowSize);
}

void VkPluginStateHandler::storeWindowSize (int width, int height)
{
    if (width != windowWidth || height != windowHeight)
    {
        windowWidth = width;
        windowHeight = height;
        saveWindowSize();
        return;
    }

    // The size this instance holds went into the file, or its store failed
    // and waits among the unwritten values: only those are written here, so
    // a size another instance stored since stays.
    if (! unwrittenSettings.isEmpty())
    {
        storeAttributes ({}, NewDocumentKind::saveWindowSize);
        return;
    }

    // Runs every second while the editor is open: with nothing unwritten it
    // costs one look at the file, no lock, no reading and no writing. A file
    // changed since this instance last saw it is read (no lock: nothing is
    // written) to find out whether it is still settings; one that vanished
    // or no longer reads is made anew from this instance's values.
    const auto file = VkUserFiles::getSettingsFile();
    const auto look = VkUserFiles::lookAt (file);

    if (look == settingsFileLook)
        return;

    const auto outcome = VkUserFiles::readUserDocument (file, settingsTag).outcome;

    if (outcome == VkUserFiles::ReadOutcome::read || outcome == VkUserFiles::ReadOutcome::notRegularFile)
    {
        settingsFileLook = look;
        return;
    }

    saveWindowSize();
}

void VkPluginStateHandler::storeSkinColour (int skin)
{
    skinColour = skin;
    storeAttributes ({ { skinColourAttr, skin } }, NewDocumentKind::saveMidiSettings);
}

void VkPluginStateHandler::storeTransposerNote (int note)
{
    transposerNote.store (note, std::memory_order_relaxed);
    storeAttributes ({ { transposerNoteAttr, note } }, NewDocumentKind::saveMidiSettings);
}

void VkPluginStateHandler::storeBaseMidiNote (int note)
{
    baseMidiNote.store (note, std::memory_order_relaxed);
    storeAttributes ({ { baseMidiNoteAttr, note } }, NewDocumentKind::saveMidiSettings);
}

void VkPluginStateHandler::storeRetriggerNote (int slot, int note)
{
    if (slot < 0 || slot >= numRetriggerNotes)
        return;

    retriggerNotes[(size_t) slot].store (note, std::memory_order_relaxed);
    storeAttributes ({ { retriggerNoteAttrs[slot], note } }, NewDocumentKind::saveMidiSettings);
}

void VkPluginStateHandler::savePresetLocation (const juce::String& folder)
{
    // The instance's folder whatever the file takes: a new document holds it.
    presetLocation = folder;
    storeAttributes ({ { presetLocationAttr, folder } }, NewDocumentKind::savePresetLocation);
}

bool VkPluginStateHandler::writeNewDocument (NewDocumentKind kind)
{
    // This instance's values: at the first start its construction values,
    // later whatever it holds now. Only a preset folder it never had is the
    // default one.
    auto folder = presetLocation.toString();

    if (folder.isEmpty())
        folder = VkUserFiles::getDefaultPresetFolder().getFullPathName();

    juce::XmlElement root (settingsTag);
    root.setAttribute (presetLocationAttr, folder);
    root.setAttribute (windowWidthAttr, windowWidth);
    root.setAttribute (windowHeightAttr, windowHeight);

    const auto setRetriggerNotes = [this, &root]
    {
        for (int k = 0; k < numRetriggerNotes; ++k)
            root.setAttribute (retriggerNoteAttrs[k], retriggerNotes[(size_t) k].load());
    };

    // Each kind keeps the attribute order its writer has always had.
    switch (kind)
    {
        case NewDocumentKind::loadSettings:
        case NewDocumentKind::saveWindowSize:   // the first start's order, now with the skin too
            root.setAttribute (transposerNoteAttr, transposerNote.load());
            root.setAttribute (skinColourAttr, skinColour);
            setRetriggerNotes();
            root.setAttribute (baseMidiNoteAttr, baseMidiNote.load());
            break;

        case NewDocumentKind::saveMidiSettings:
            root.setAttribute (transposerNoteAttr, transposerNote.load());
            root.setAttribute (skinColourAttr, skinColour);
            root.setAttribute (baseMidiNoteAttr, baseMidiNote.load());
            setRetriggerNotes();
            break;

        case NewDocumentKind::savePresetLocation:
            root.setAttribute (skinColourAttr, skinColour);
            root.setAttribute (baseMidiNoteAttr, baseMidiNote.load());
            root.setAttribute (transposerNoteAttr, transposerNote.load());
            setRetriggerNotes();
            break;
    }

    // Only a file that is missing or does not read as settings gets here:
    // its bytes are kept beside the new document, and where they cannot be
    // kept it stays as it is and this instance keeps its values.
    const auto file = VkUserFiles::getSettingsFile();
    presetLocation = folder;
    return VkUserFiles::keepDamagedCopy (file) && VkUserFiles::writeDocument (root, file);
}
