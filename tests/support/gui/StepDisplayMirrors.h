#pragma once

#include <atomic>
#include <memory>

#include <juce_data_structures/juce_data_structures.h>

#include "gui/elements/VkBrindle_GuiElement_KnobUnit.h"

/** What the processor hands a step knob unit: the knob range and the four
    mirrored Values, owned here as the processor would own them. The Values
    hold text or numbers as a test sets them. Message thread. */
struct StepDisplayMirrors
{
    std::atomic<int> knobRange { 1 };
    juce::Value root { juce::var (0) };
    juce::Value scale { juce::var (0) };
    juce::Value customOn { juce::var (0) };
    juce::Value customRoot { juce::var (0) };

    std::unique_ptr<VkBrindle_GuiElement_KnobUnit> makeUnit (juce::AudioProcessorValueTreeState& state, int step,
                                                             int row)
    {
        return std::make_unique<VkBrindle_GuiElement_KnobUnit> (step, state, row, &knobRange, root, scale, customOn,
                                                                customRoot);
    }
};
