/*
 * Bundles the real processor with scripted file dialogs, recorded messages and a temporary folder,
 * and reads or writes its parameters by index as normalised values. Members are built in
 * declaration order, so the folder exists before the processor is made.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/RecordingMessages.h"
#include "support/ScriptedFileDialogs.h"
#include "TempFolder.h"
#include "processor/VkbrindleAudioProcessor.h"

/** The real processor with answerable dialogs and recorded messages, and a
    folder of its own for the files a test writes. */
struct EditorServicesRig
{
    EditorServicesRig()
    {
        /* Points the processor's preset location at the temporary folder, so files the test writes
           stay there. */
        processor.presetLocation = files.folder.getFullPathName();
    }

    float value (int index) const
    {
        return processor.valueTreeState->getParameter (processor.paramIds[index])->getValue();
    }

    void set (int index, float normalised)
    {
        /* Index counts into the processor's parameter ID list, the same order value() reads. */
        VkParamBase::setParamValue (processor.valueTreeState.get(), processor.paramIds.begin(), index, normalised);
    }

    std::vector<float> allValues() const
    {
        std::vector<float> values;

        for (int i = 0; i < VkParamBase::numParameters; ++i)
            values.push_back (value (i));

        return values;
    }

    std::vector<float> allSnapshots() const
    {
        std::vector<float> values;

        /* Snapshot-major: all step slots of snapshot 0, then of snapshot 1, and so on. */
        for (int k = 0; k < VkParamBase::numSnapshots; ++k)
            for (int slot = 0; slot < VkParamBase::numStepParams; ++slot)
                values.push_back (processor.getSnapshotValue (k, slot));

        return values;
    }

    TempFolder files;
    VkbrindleAudioProcessor processor;
    ScriptedFileDialogs dialogs;
    RecordingMessages messages;
};
