#pragma once

#include "processor/VkbrindleAudioProcessor.h"
#include "support/RecordingMessages.h"
#include "support/ScriptedFileDialogs.h"

namespace vkbfuzz
{
/** The plug-in's processor with one of the editor's file services, whose
    dialogs never open and whose messages are recorded. One per run. */
template <typename Service>
struct EditorFileRig
{
    static EditorFileRig& get()
    {
        static auto* rig = new EditorFileRig();
        return *rig;
    }

    VkbrindleAudioProcessor processor;
    ScriptedFileDialogs dialogs;
    RecordingMessages messages;
    Service service { processor, dialogs, messages };
};
} // namespace vkbfuzz
