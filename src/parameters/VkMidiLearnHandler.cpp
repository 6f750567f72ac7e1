#include "parameters/VkMidiLearnHandler.h"

#include "storage/VkFileOwnership.h"
#include "storage/VkUserFileLock.h"
#include "storage/VkUserFiles.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
    const char* const midiTableTag = "VKBRINDLE_MIDITABLE";

    /** What a missing or damaged file is replaced with: the whole table. */
    void writeWholeMidiTable (const juce::StringArray& ccTable, const juce::File& file, VkUserFiles::ReadOutcome outcome)
    {
        if (outcome == VkUserFiles::ReadOutcome::notRegularFile)
            return;

        juce::XmlElement root (midiTableTag);

        for (int c = 0; c < ccTable.size() && c < VkMidiLearnHandler::numControllers; ++c)
            if (ccTable[c].isNotEmpty())
                root.setAttribute (ccTable[c], c);

        // A file that did not parse lent the table nothing; its bytes are kept
        // beside the new one rather than lost, and where they cannot be kept
        // it stays as it is.
        if (outcome == VkUserFiles::ReadOutcome::damaged && ! VkUserFiles::keepDamagedCopy (file))
            return;

        VkUserFiles::writeDocument (root, file);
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
    const auto file = VkUserFiles::getMidiTableFile();
    const VkUserFileLock lock (file);
    auto document = VkUserFiles::readUserDocument (file, midiTableTag);

    if (document.outcome == VkUserFiles::ReadOutcome::notRegularFile)
        return;

    if (document.outcome != VkUserFiles::ReadOutcome::read)
    {
        writeWholeMidiTable (ccTable, file, document.outcome);
        return;
    }

    if (controller < 0 || controller >= numControllers || paramId.isEmpty())
        return;

    auto& root = *document.root;
    const auto controllerOf = [&root] (int i) { return VkUserFiles::parseInt (root.getAttributeValue (i)); };

    // Entries as (name, value) pairs: the attribute list is rebuilt below so
    // that it stays in increasing controller order.
    std::vector<std::pair<juce::String, juce::String>> entries;
    bool changed = false;
    bool ownEntryKept = false;

    for (int i = 0; i < root.getNumAttributes(); ++i)
    {
        const auto name = root.getAttributeName (i);
        const bool thisParameter = name == paramId;

        // Binding: the parameter's old entry goes, and so does the entry of
        // whichever parameter held the controller (the reader would let the
        // later one in table order win). Unbinding: only the parameter's
        // entry for this controller goes; should another instance have moved
        // the parameter to another controller since, that entry stays.
        const bool drop = bound ? (thisParameter && controllerOf (i) != controller)
                                      || (! thisParameter && controllerOf (i) == controller && isLearnable (name))
                                : thisParameter && controllerOf (i) == controller;

        if (drop)
        {
            changed = true;
            continue;
        }

        entries.emplace_back (name, root.getAttributeValue (i));
        ownEntryKept = ownEntryKept || thisParameter;
    }

    if (bound && ! ownEntryKept)
    {
        entries.emplace_back (paramId, juce::String (controller));
        changed = true;
    }

    if (! changed)
        return;

    std::stable_sort (entries.begin(), entries.end(), [] (const auto& a, const auto& b)
    {
        return VkUserFiles::parseInt (a.second) < VkUserFiles::parseInt (b.second);
    });

    root.removeAllAttributes();

    for (const auto& [name, value] : entries)
        root.setAttribute (name, value);

    VkUserFiles::writeDocument (root, file);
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
