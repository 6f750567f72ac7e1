/*
 * Sets up, colours and fills the panels' drop-down menus; the three functions keep no state and
 * may be called in any order.
 */
#include "gui/panels/PanelMenuLook.h"

#include "gui/elements/PanelColours.h"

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
    PanelColours::menu (menu, palette);
}

void addNoteNames (juce::ComboBox& menu)
{
    // Index i is semitones above C; each item gets ID i + 1 because a ComboBox item ID of 0 is not
    // allowed.
    const char* names[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };

    for (int i = 0; i < 12; ++i)
        menu.addItem (names[i], i + 1);
}
} // namespace PanelMenuLook
