#include "parameters/VkMidiLearnHandler.h"

#include "storage/VkFileOwnership.h"
#include "storage/VkUserFileLock.h"
#include "storage/VkUserFiles.h"

#include <algorithm>
#include <vector>

namespace
{
    const char* const midiTableTag = "VKBRINDLE_MIDITABLE";

    /** What a missing or damaged file is replaced with: the whole table.
        True when the file was written. */
    bool writeWholeMidiTable (const juce::StringArray& ccTable, const juce::File& file, VkUserFiles::ReadOutcome outcome)
    {
        if (outcome == VkUserFiles::ReadOutcome::notRegularFile)
            return false;

        juce::XmlElement root (midiTableTag);

        for (int c = 0; c < ccTable.size() && c < VkMidiLearnHandler::numControllers; ++c)
            if (ccTable[c].isNotEmpty())
                root.setAttribute (ccTable[c], c);

        // A file that did not parse lent the table nothing; its bytes are kept
        // beside the new one rather than lost, and where they cannot be kept
        // it stays as it is.
        if (outcome == VkUserFiles::ReadOutcome::damaged && ! VkUserFiles::keepDamagedCopy (file))
            return false;

        return VkUserFiles::writeDocument (root, file);
    }
}

VkMidiLearnHandler::VkMidiLearnHandler() = default;

VkMidiLearnHandler::~VkMidiLearnHandler()
{
    learnTimer.stopTimer();
}

void VkMidiLearnHandler::loadMidiTable()
{
    ccTable.clearQuick();

    for (int c = 0; c < numControllers; ++c)
        ccTable.add ({});

    auto file = VkUserFiles::getMidiTableFile();
    VkFileOwnership::makeFolder (file.getParentDirectory());
    VkUserFiles::removeStaleTemporaryFiles (file);

    if (! file.exists())
    {
        // Another instance may be making it at the same moment, or have
        // learned into it already: looked at again under the lock.
        const VkUserFileLock lock (file);

        if (! file.exists())
            VkUserFiles::writeDocument (juce::XmlElement (midiTableTag), file);

        if (! file.existsAsFile())
            return;
    }

    // A document of another kind lends nothing; it counts as damaged and is
    // kept beside the table that the next store writes.
    if (auto root = VkUserFiles::readUserDocument (file, midiTableTag).root)
        bindIdsFrom (*root);
}

void VkMidiLearnHandler::bindIdsFrom (const juce::XmlElement& root)
{
    // Table order decides: when two IDs name one controller, the later one keeps it.
    for (const auto& id : learnableIds)
    {
        if (! root.hasAttribute (id))
            continue;

        const auto c = VkUserFiles::parseInt (root.getStringAttribute (id));

        if (c >= 0 && c < numControllers)
            ccTable.set (c, id);
    }
}

void VkMidiLearnHandler::saveMidiTable()
{
    const auto file = VkUserFiles::getMidiTableFile();
    const VkUserFileLock lock (file);
    writeWholeMidiTable (ccTable, file, VkUserFiles::readUserDocument (file, midiTableTag).outcome);
}

void VkMidiLearnHandler::storeControllerEntry (const juce::String& paramId, int controller, bool bound)
{
    const BindingChange change { paramId, controller, bound };

    // This change is the parameter's latest.
    if (change.changesAnEntry())
        unwrittenBindings.forget (paramId);

    const auto file = VkUserFiles::getMidiTableFile();
    const VkUserFileLock lock (file);
    const auto document = VkUserFiles::readUserDocument (file, midiTableTag);
    MidiTableEntries entriesRead;
    bool stored = false;

    switch (document.outcome)
    {
        case VkUserFiles::ReadOutcome::notRegularFile:
            break;

        case VkUserFiles::ReadOutcome::missing:
        case VkUserFiles::ReadOutcome::damaged:
            // ccTable holds this change and the unwritten ones.
            stored = writeWholeMidiTable (ccTable, file, document.outcome);
            break;

        case VkUserFiles::ReadOutcome::read:
        {
            // Changes whose store failed go first, in the order they were
            // made, unless another instance stored their bindings since.
            entriesRead = entriesOf (*document.root);
            auto changes = unwrittenBindings.stillToWrite (entriesRead, learnableIds);
            changes.push_back (change);

            auto entries = entriesRead;
            bool changed = false;

            for (const auto& each : changes)
                changed = each.applyTo (entries, learnableIds) || changed;

            if (! changed)
            {
                stored = true;
                break;
            }

            // The attribute list stays in increasing controller order.
            std::stable_sort (entries.begin(), entries.end(), [] (const auto& a, const auto& b)
            {
                return VkUserFiles::parseInt (a.second) < VkUserFiles::parseInt (b.second);
            });

            juce::XmlElement written (*document.root);
            written.removeAllAttributes();

            for (const auto& [name, value] : entries)
                written.setAttribute (name, value);

            stored = VkUserFiles::writeDocument (written, file);
            break;
        }
    }

    if (stored)
        unwrittenBindings.clear();
    else
        unwrittenBindings.remember (change, entriesRead, learnableIds);
}

void VkMidiLearnHandler::storeUnwrittenBindings()
{
    // The editor's regular check: with nothing unwritten the file is not
    // even looked at.
    if (unwrittenBindings.isEmpty())
        return;

    storeControllerEntry ({}, -1, false);
}

bool VkMidiLearnHandler::offerLearnController (int controllerNumber) noexcept
{
    if (! learnActive.exchange (false))
        return false;

    pendingLearnController.store (controllerNumber);
    return true;
}

void VkMidiLearnHandler::completePendingLearn()
{
    const auto c = pendingLearnController.exchange (-1);

    if (c == -1)
        return;

    if (c >= 0 && c < numControllers && ccTable.size() == numControllers && learnParamId.isNotEmpty())
    {
        const auto oldController = ccTable.indexOf (learnParamId);

        if (oldController >= 0)
            ccTable.set (oldController, {});

        ccTable.set (c, learnParamId);
        learnParamId.clear();
        learnTimer.stopTimer();
        storeControllerEntry (ccTable[c], c, true);
        return;
    }

    // No binding: the file is written only when it is missing or damaged.
    learnTimer.stopTimer();
    storeControllerEntry ({}, -1, false);
}

void VkMidiLearnHandler::startLearn (const juce::String& paramId)
{
    learnParamId = paramId;
    learnActive.store (true);
    learnTimer.startTimer (learnTimeoutMs);
}

void VkMidiLearnHandler::unlearn (const juce::String& paramId)
{
    const auto c = getLearnedController (paramId);

    if (c < 0)
        return;

    ccTable.set (c, {});
    learnActive.store (false);
    learnTimer.stopTimer();
    storeControllerEntry (paramId, c, false);
}

int VkMidiLearnHandler::getLearnedController (const juce::String& paramId) const
{
    return paramId.isEmpty() ? -1 : ccTable.indexOf (paramId);
}

bool VkMidiLearnHandler::isLearnable (const juce::String& paramId) const
{
    return learnableIds.contains (paramId);
}

void VkMidiLearnHandler::timerCallback()
{
    learnTimer.stopTimer();
    learnActive.store (false);
}
