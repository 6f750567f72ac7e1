/*
 * Keeps a combo box's selection in step with one parameter. Values come in through showValue as an
 * item position, and the user's picks go out through comboBoxChanged as item ID minus one.
 */
#include "gui/elements/ComboBinding.h"

ComboBinding::ComboBinding (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID,
                            juce::ComboBox& c)
    : ParameterBinding (state, parameterID, c), combo (c)
{
    update();
    combo.addListener (this);
}

ComboBinding::~ComboBinding()
{
    detach();
    combo.removeListener (this);
}

void ComboBinding::showValue (float value)
{
    const auto position = juce::roundToInt (value);

    // A value of 1.6 rounds to position 2, so with only two items the selection is cleared.
    if (position >= 0 && position < combo.getNumItems())
        combo.setSelectedItemIndex (position, juce::sendNotificationSync);
    else
        combo.setSelectedId (0, juce::sendNotificationSync);
}

void ComboBinding::comboBoxChanged (juce::ComboBox*)
{
    if (isUpdating())
        return;

    // ID 0 means no item is selected, so clearing the selection writes nothing.
    if (const auto id = combo.getSelectedId(); id > 0)
        writeAsGesture ((float) (id - 1));
}
