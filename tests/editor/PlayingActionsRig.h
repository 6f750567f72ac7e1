#pragma once

#include "EditorActionsRig.h"
#include "processor/ProcessorRig.h"

/** The editor's actions on a processor driven block by block, on fresh
    per-user files. */
struct PlayingActionsRig : ProcessorRig
{
    void click (const juce::String& componentId, bool toggleState = false)
    {
        clickActionButton (actions, componentId, toggleState);
    }

    juce::Random random { EditorActionsRig::seed };
    bool midiLearnMode = false;
    int copySourceSnapshot = 0, pasteTargetSnapshot = 0;
    VkEditorActions actions { p(), random, midiLearnMode, copySourceSnapshot, pasteTargetSnapshot };
};
