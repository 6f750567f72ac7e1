#include "gui/panels/PanelMenuLook.h"

namespace PanelMenuLook
{
void setUp (juce::ComboBox& menu, juce::LookAndFeel& look)
{
    menu.setLookAndFeel (&look);
    menu.setEditableText (false);
    menu.setJustificationType (juce::Justification::centredLeft);
}

void colour (juce::ComboBox& menu, const PaletteTable::Palette& palette)
{
    menu.setColour (juce::ComboBox::backgroundColourId, juce::Colour (palette[22]));
    menu.setColour (juce::ComboBox::buttonColourId, juce::Colour (palette[23]));
    menu.setColour (juce::ComboBox::textColourId, juce::Colour (palette[24]));
    menu.setColour (juce::ComboBox::outlineColourId, juce::Colour (palette[25]));
}

void addNoteNames (juce::ComboBox& menu)
{
    const char* names[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };

    for (int i = 0; i < 12; ++i)
        menu.addItem (names[i], i + 1);
}
} // namespace PanelMenuLook
