#pragma once

#include "gui/elements/ParameterBinding.h"

/** Binds a menu to a parameter by the menus' rule: item ID k stands for the
    value k - 1. A parameter change selects the item at position
    roundToInt (value), and nothing (the menu's text for no selection) when no
    item stands there; a pick writes the item's ID - 1 as one gesture.
    Add the items before binding. Message thread, see ParameterBinding. */
class ComboBinding final : public ParameterBinding, private juce::ComboBox::Listener
{
public:
    ComboBinding (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID, juce::ComboBox& combo);
    ~ComboBinding() override;

private:
    void showValue (float value) override;
    void comboBoxChanged (juce::ComboBox*) override;

    juce::ComboBox& combo;
};
