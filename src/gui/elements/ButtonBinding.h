#pragma once

#include "gui/elements/ParameterBinding.h"

/** Binds a button's toggle state to a parameter: on while the parameter's
    normalised value is 0.5 or more; a click writes 1 or 0 by the new toggle
    state, as one gesture. Message thread, see ParameterBinding. */
class ButtonBinding final : public ParameterBinding, private juce::Button::Listener
{
public:
    ButtonBinding (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID, juce::Button& button);
    ~ButtonBinding() override;

private:
    void showValue (float value) override;
    void buttonClicked (juce::Button*) override;

    juce::Button& button;
};
