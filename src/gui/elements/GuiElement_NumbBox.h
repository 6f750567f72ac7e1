#pragma once

#include <memory>

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/elements/SliderBinding.h"
#include "gui/elements/VkBrindle_GuiCommon.h"

/** The velocity, gate or probability of one row-1 step as a short text
    (V-100, G-050%, P-100%) that the user drags up or right to raise. The text
    is a label that lets the mouse through; under it a transparent rotary
    slider, twice the box's size and centred on it, takes the drag and carries
    the parameter binding and the lane's tooltip. The label brightens while the
    pointer is over the slider. Message thread only. */
class GuiElement_NumbBox : public VkBrindle_GuiCommon
{
public:
    enum Kind { velocity = 0, gate = 1, probability = 2 };

    /** kind 0..2 (other numbers count as velocity); step 1..16. */
    GuiElement_NumbBox (int kind, int step, juce::AudioProcessorValueTreeState& state);
    ~GuiElement_NumbBox() override;

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    void sliderValueChanged (juce::Slider*) override;
    void applyColours() override;
    void handleAsyncUpdate() override;

    /** "brindle_row1_step<step>velo" / "gate" / "prob". */
    static juce::String parameterID (int kind, int step);

    /** What the box shows for a normalised value: V-000..V-127, G-000%..G-100%. */
    static juce::String textFor (int kind, double value);

    RotaryKnob dragSlider;
    juce::Label numberLabel;
    std::unique_ptr<SliderBinding> sliderAttachment;
    int boxKind = velocity;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GuiElement_NumbBox)
};
