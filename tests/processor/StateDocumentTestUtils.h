#pragma once

#include <gtest/gtest.h>

#include "StateTestProcessor.h"
#include "processor/StateNumberFormat.h"

#include <vector>

namespace statetest
{
inline std::string bytesOf (const juce::MemoryBlock& block)
{
    return std::string (static_cast<const char*> (block.getData()), block.getSize());
}

inline juce::MemoryBlock blockOf (const std::string& bytes)
{
    return juce::MemoryBlock (bytes.data(), bytes.size());
}

/** The chunk layout around a text, with the length field given separately. */
inline std::string chunkBytes (const std::string& text, juce::uint32 lengthField)
{
    std::string bytes = "VC2!";
    for (int i = 0; i < 4; ++i)
        bytes += (char) (lengthField >> (8 * i));
    return bytes + text + std::string (1, '\0');
}

inline std::string chunkBytes (const std::string& text) { return chunkBytes (text, (juce::uint32) text.size()); }

inline std::string textOf (const juce::XmlElement& element)
{
    return element.toString (juce::XmlElement::TextFormat().singleLine().withoutHeader()).toStdString();
}

inline juce::MemoryBlock chunkOf (const juce::XmlElement& element) { return blockOf (chunkBytes (textOf (element))); }

inline void setParam (VkParamBase& p, int index, float normalisedValue)
{
    VkParamBase::setParamValue (p.valueTreeState.get(), p.paramIds.begin(), index, normalisedValue);
}

inline float normalisedValue (const VkParamBase& p, int index)
{
    return p.valueTreeState->getParameter (p.paramIds[index])->getValue();
}

inline void selectSnapshot (VkParamBase& p, int k) { setParam (p, ParamDefinitionTable::snapshotIndex, (float) k / 7.0f); }

/** Every parameter's normalised value in table order. */
inline std::vector<float> parameterValues (const VkParamBase& p)
{
    std::vector<float> values;
    for (int i = 0; i < ParamDefinitionTable::numParameters; ++i)
        values.push_back (normalisedValue (p, i));
    return values;
}

/** All eight snapshots, slot by slot. */
inline std::vector<float> snapshotValues (const VkParamBase& p)
{
    std::vector<float> values;
    for (int k = 0; k < VkParamBase::numSnapshots; ++k)
        for (int slot = 0; slot < VkParamBase::numStepParams; ++slot)
            values.push_back (p.getSnapshotValue (k, slot));
    return values;
}

/** Chunks compared without printing kilobytes of text when they differ. */
#define EXPECT_SAME_BYTES(a, b) EXPECT_TRUE ((a) == (b)) << "the bytes differ"

inline bool isTriggerIndex (int index) { return index >= VkStateDocument::firstTriggerIndex; }

/** A state unlike the defaults everywhere: distinct values in all eight
    snapshots, snapshot `current` selected (so its values are in the step
    parameters), a few step edits recorded on top, every other parameter
    moved, a preset name and path. The channel lock ends off so that a
    later loader's lock decides. */
inline void editEverything (VkParamBase& p, VkPluginStateHandler& h, int current = 5)
{
    for (int k = 0; k < VkParamBase::numSnapshots; ++k)
        for (int slot = 0; slot < VkParamBase::numStepParams; ++slot)
            p.setSnapshotValue (k, slot, (float) ((slot * 7 + k * 13) % 97) / 96.0f);

    selectSnapshot (p, current);

    setParam (p, p.paramIds.indexOf ("brindle_row1_step2note"), 0.123f);
    setParam (p, p.paramIds.indexOf ("brindle_row3_step16onoff"), 0.0f);

    for (int i = 0; i < ParamDefinitionTable::numParameters; ++i)
    {
        const bool isStep = p.stepParamIds.contains (p.paramIds[i]);

        if (isStep || isTriggerIndex (i) || i == ParamDefinitionTable::snapshotIndex)
            continue;

        setParam (p, i, (float) ((i * 37) % 101) / 100.0f);
    }

    h.setPresetName ("Edited <&\"> preset");
    h.setCurPresetPath ("/tmp/presets/Edited.vkpreset");
}

inline void editEverything (StateTestProcessor& p, int current = 5) { editEverything (p, p, current); }
} // namespace statetest
