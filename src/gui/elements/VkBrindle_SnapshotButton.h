#pragma once

#include <array>
#include <memory>

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/elements/SliderBinding.h"
#include "gui/elements/VkBrindle_GuiCommon.h"

/** The current snapshot, "1" to "8": a plain slider bound to
    "brindle_snapshot" lies over the eight buttons and takes every click (the
    parameter's interval of 1 picks the nearest snapshot). The buttons follow
    every change of the slider, the user's or the parameter's, through one
    deferred update: no timer. Laid out in design pixels; the main container
    scales it. Message thread. */
class VkBrindle_SnapshotButton : public VkBrindle_GuiCommon
{
public:
    explicit VkBrindle_SnapshotButton (juce::AudioProcessorValueTreeState& state);
    ~VkBrindle_SnapshotButton() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void sliderValueChanged (juce::Slider*) override;
    void applyColours() override;
    void handleAsyncUpdate() override;

    static constexpr int numButtons = 8;

    std::array<juce::TextButton, numButtons> buttons;
    juce::Slider selectorSlider;
    std::unique_ptr<SliderBinding> sliderAttachment;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_SnapshotButton)
};
