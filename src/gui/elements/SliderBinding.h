#pragma once

#include "gui/elements/ParameterBinding.h"

/** Binds a slider to a parameter: the slider takes the parameter's range,
    interval and value, and double-clicks back to its default (an owner that
    sets another double-click value afterwards keeps it). A drag is one gesture
    with every value written to the host; a change outside a drag (wheel, keys,
    double-click) is a gesture of its own. A move made with the right button
    down (MIDI learn) is not written, and the slider returns to the parameter's
    value when that drag ends. The slider's snapValue applies to mouse and
    wheel before anything is written. Message thread, see ParameterBinding. */
class SliderBinding final : public ParameterBinding, private juce::Slider::Listener
{
public:
    SliderBinding (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID, juce::Slider& slider);
    ~SliderBinding() override;

private:
    void showValue (float value) override;
    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;

    static bool rightButtonDown() noexcept;

    juce::Slider& slider;
    bool inGesture = false;
    bool inIgnoredDrag = false;
};
