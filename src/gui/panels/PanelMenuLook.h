#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/elements/PaletteTable.h"

/** How the panels' drop-down menus look: flat, not editable, text on the
    left, in the palette's four menu colours. Message thread. */
namespace PanelMenuLook
{
/** The given look, not editable, text justified centred-left. */
void setUp (juce::ComboBox& menu, juce::LookAndFeel& look);

/** Background, button, text and outline colours from palette words 22 .. 25. */
void colour (juce::ComboBox& menu, const PaletteTable::Palette& palette);

/** The twelve note names C .. B as items with IDs 1 .. 12. */
void addNoteNames (juce::ComboBox& menu);
} // namespace PanelMenuLook
