#include "parameters/VkMidiLearnHandler.h"

#include "storage/VkUserFiles.h"

namespace
{
    const char* const midiTableTag = "VKBRINDLE_MIDITABLE";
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
    file.getParentDirectory().createDirectory();

    if (! file.exists())
    {
        VkUserFiles::writeDocument (juce::XmlElement (midiTableTag), file);

        if (! file.existsAsFile())
            return;
    }

    // The root's tag is not checked: any parsable document lends its attributes.
    if (auto root = VkUserFiles::readDocument (file))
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
    juce::XmlElement root (midiTableTag);

    for (int c = 0; c < ccTable.size() && c < numControllers; ++c)
        if (ccTable[c].isNotEmpty())
            root.setAttribute (ccTable[c], c);

    // A file that did not parse lent the table nothing; its bytes are kept
    // beside the new one rather than lost.
    const auto file = VkUserFiles::getMidiTableFile();

    if (file.existsAsFile() && VkUserFiles::readDocument (file) == nullptr)
        VkUserFiles::keepDamagedCopy (file);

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
    }

    learnTimer.stopTimer();
    saveMidiTable();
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
    saveMidiTable();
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
