#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/elements/PaletteTable.h"

/** What the step number box and the set-all value box share: a label over a
    transparent slider that takes every mouse action on the box, and the label's
    colours from palette words 20 (background), 21 (outline) and 19 (text),
    brightened while the pointer is over the box. Message thread. */
namespace NumberBoxParts
{
/** label over the whole box; slider twice the box's size and centred on it,
    so every point of the box reaches the slider. */
void layOut (juce::Label& label, juce::Slider& slider, int w, int h);

/** Outline word 21 and text word 19, each brightened by its amount (0: as they are). */
void colourOutlineAndText (juce::Label& label, const PaletteTable::Palette& palette, float outlineBrightening,
                           float textBrightening);

/** Background word 20, outline word 21 and text word 19. */
void colourLabel (juce::Label& label, const PaletteTable::Palette& palette);

/** n in decimal, padded on the left with '0' to at least three characters. */
juce::String threeDigits (int n);
} // namespace NumberBoxParts
