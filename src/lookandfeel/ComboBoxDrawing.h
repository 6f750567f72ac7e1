#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Pieces the combo-box looks share. Message thread. */
namespace ComboBoxDrawing
{
/** The box's colour colourId (read through the box), at 0.3 of its alpha when
    the box or one of its parents is disabled. */
juce::Colour arrowColour (const juce::ComboBox& box, int colourId);

/** Downward triangle in the button area (bx, by, bw, bh) with its flat top
    at 0.45 and its tip at 0.65 of the area's height, 0.4 of its width wide,
    in the box's text colour (arrowColour). */
void fillSmallArrow (juce::Graphics& g, const juce::ComboBox& box, int bx, int by, int bw, int bh);
} // namespace ComboBoxDrawing
