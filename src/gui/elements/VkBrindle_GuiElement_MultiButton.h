#pragma once

#include <memory>

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/elements/SliderBinding.h"
#include "gui/elements/VkBrindle_GuiCommon.h"

/** The octave of one row-1 step: a visible slider drawn as five positions,
    bound to "brindle_row1_step<N>oct" and carrying that ID, so the MIDI-learn
    popup finds the parameter from a click on it. Laid out at a fixed design
    size and scaled by the editor's width. Message thread. */
class VkBrindle_GuiElement_MultiButton : public VkBrindle_GuiCommon
{
public:
    /** guiWidth refers to the main container's width (a number). */
    VkBrindle_GuiElement_MultiButton (int stepNumber, juce::AudioProcessorValueTreeState& state,
                                      const juce::Value& guiWidth);
    ~VkBrindle_GuiElement_MultiButton() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    /** Five unequal zones: the outer octaves need a pull close to the ends. */
    class SnapSlider : public juce::Slider
    {
    public:
        double snapValue (double attemptedValue, DragMode) override;
    };

    static constexpr int designWidth = 49;
    static constexpr int designHeight = 14;

    SnapSlider selectorSlider;
    std::unique_ptr<SliderBinding> sliderAttachment;
    juce::Value guiWidthValue;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_GuiElement_MultiButton)
};
