/*
 * Shows a parameter as a button's toggle state and writes the button's clicks back to the
 * parameter as gestures.
 */
#include "gui/elements/ButtonBinding.h"

ButtonBinding::ButtonBinding (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID,
                              juce::Button& b)
    : ParameterBinding (state, parameterID, b), button (b)
{
    // The initial value is shown before the listener is added, so showing it is never taken for a
    // click.
    update();
    button.addListener (this);
}

ButtonBinding::~ButtonBinding()
{
    detach();
    button.removeListener (this);
}

void ButtonBinding::showValue (float value)
{
    button.setToggleState (getParameter()->convertTo0to1 (value) >= 0.5f, juce::sendNotificationSync);
}

void ButtonBinding::buttonClicked (juce::Button*)
{
    // Clicks that come while isUpdating() reports true, such as the synchronous notification from
    // showValue, are not written back to the parameter.
    if (isUpdating())
        return;

    const auto* p = getParameter();

    if (p != nullptr)
        writeAsGesture (p->convertFrom0to1 (button.getToggleState() ? 1.0f : 0.0f));
}
