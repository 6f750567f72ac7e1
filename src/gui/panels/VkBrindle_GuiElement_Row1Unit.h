#pragma once

#include <array>
#include <atomic>

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/elements/VkBrindle_GuiCommon.h"
#include "gui/panels/VkBrindle_KnobUnitAndStepBehaveUnit.h"

/** Row 1's sixteen step columns side by side, each a step knob unit above
    its step strip. Beyond placing them the unit lights the playing step's
    light from the engine's row-1 step Value (at once, in valueChanged: the
    Value already arrives on the message thread), and hands the custom-scale
    note map to every column's knob unit.

    The owner writes customScaleText and then restarts the deferred update
    (cancelPendingUpdate, triggerAsyncUpdate); the update splits the text at
    "_" ("_" inside double quotes does not split, empty tokens count) and
    stores token j, read as an integer (0 without digits or without a token),
    as map entry j of all sixteen knob units, then restarts each unit's own
    update so its note display follows. Message thread only. */
class VkBrindle_GuiElement_Row1Unit : public VkBrindle_GuiCommon, public juce::Value::Listener
{
public:
    static constexpr int numSteps = 16;

    /** buttonListener hears the steps' random and reset pairs (may be null).
        knobRangeOctaves and state must outlive the unit. row1StepValue lights
        the playing step; the other Values go to every column as they come. */
    VkBrindle_GuiElement_Row1Unit (juce::AudioProcessorValueTreeState& state, juce::Button::Listener* buttonListener,
                                   const std::atomic<int>* knobRangeOctaves, juce::Value guiWidthValue,
                                   juce::Value row1StepValue, juce::Value row1RootValue, juce::Value row1ScaleValue,
                                   juce::Value customScaleOn, juce::Value customScaleRoot);
    ~VkBrindle_GuiElement_Row1Unit() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void applyColours() override;
    void handleAsyncUpdate() override;
    void valueChanged (juce::Value&) override;

    juce::OwnedArray<VkBrindle_KnobUnitAndStepBehaveUnit> columns;
    juce::Value stepValue;
    int litStep = -1;
    juce::String customScaleText;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_GuiElement_Row1Unit)
};
