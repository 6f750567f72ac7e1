/*
 * Copies fixed palette words onto a toggle button's and a menu's colour IDs. The palette passed in
 * is read on each call, so calling again after a skin change recolours the control.
 */
#include "gui/elements/PanelColours.h"

void PanelColours::toggle (juce::Button& button, const PaletteTable::Palette& palette)
{
    // Each word becomes a juce::Colour as ARGB, with alpha in the top byte.
    button.setColour (juce::TextButton::buttonOnColourId, juce::Colour (palette[31]));
    button.setColour (juce::TextButton::buttonColourId, juce::Colour (palette[32]));
    button.setColour (juce::TextButton::textColourOnId, juce::Colour (palette[33]));
    button.setColour (juce::TextButton::textColourOffId, juce::Colour (palette[34]));
}

void PanelColours::menu (juce::ComboBox& combo, const PaletteTable::Palette& palette)
{
    combo.setColour (juce::ComboBox::backgroundColourId, juce::Colour (palette[22]));
    combo.setColour (juce::ComboBox::buttonColourId, juce::Colour (palette[23]));
    combo.setColour (juce::ComboBox::textColourId, juce::Colour (palette[24]));
    combo.setColour (juce::ComboBox::outlineColourId, juce::Colour (palette[25]));
}
