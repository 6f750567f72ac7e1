#pragma once

#include <array>
#include <atomic>

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/elements/ButtonBinding.h"
#include "gui/elements/VkBrindle_GuiElement_KnobUnit.h"
#include "gui/elements/VkBrindle_GuiCommon.h"

/** The step area of row 2 or 3: sixteen step knob units side by side, each
    with an on/off switch bound to the step's on/off parameter under it, and
    the playing-step light following the row's step Value: exactly one light
    is on from the first step change on. Several step changes between two
    deferred updates end in one update showing the latest. Message thread. */
class VkBrindle_GuiElement_RowKnobs : public VkBrindle_GuiCommon, public juce::Value::Listener
{
public:
    /** row: 2 or 3. stepValue: the engine's step Value of the row; the other
        arguments are handed to every knob unit as they come. */
    VkBrindle_GuiElement_RowKnobs (int row, juce::AudioProcessorValueTreeState& state,
                                   const std::atomic<int>* knobRangeOctaves, juce::Value stepValue,
                                   juce::Value rootMirror, juce::Value scaleMirror, juce::Value customScaleOnMirror,
                                   juce::Value customScaleRootMirror);
    ~VkBrindle_GuiElement_RowKnobs() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void applyColours() override;
    void handleAsyncUpdate() override;
    void valueChanged (juce::Value&) override;

    static constexpr int numSteps = 16;

    juce::OwnedArray<VkBrindle_GuiElement_KnobUnit> knobUnits;
    std::array<juce::TextButton, numSteps> onOffButtons;
    juce::OwnedArray<ButtonBinding> onOffAttachments;
    juce::Value stepValue;
    int litStep = -1;

private:
    void setSwitchColours (juce::TextButton&);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_GuiElement_RowKnobs)
};
