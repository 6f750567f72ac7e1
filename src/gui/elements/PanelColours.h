#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/elements/PaletteTable.h"

/** Palette words that several panels give the same kind of control, set in
    one place so a toggle or a menu looks alike on every panel. Message thread. */
namespace PanelColours
{
/** Button on, button, text on, text off from words 31, 32, 33, 34. */
void toggle (juce::Button&, const PaletteTable::Palette&);

/** Background, button, text, outline from words 22, 23, 24, 25. */
void menu (juce::ComboBox&, const PaletteTable::Palette&);
} // namespace PanelColours
