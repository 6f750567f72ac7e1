#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/elements/PaletteTable.h"

/** What the row-1 panel and the panels of rows 2 and 3 share: the step area
    right of the control column and the frame they paint under their
    children (background, the line between the column and the steps, the line
    under the caption, the caption). Message thread. */
namespace RowPanelFrame
{
/** The steps' area of a w x h row panel: right of 0.1908 w over the full
    height, shrunk to 98 % of its width and 94.5 % of its height about its
    centre; the smallest whole-pixel rectangle holding the result. */
juce::Rectangle<int> stepArea (int w, int h);

/** Everything right of roundToInt (0.81 w) and left of roundToInt (0.01 w)
    taken away (never more than there is): the caption column's width. */
juce::Rectangle<int> captionColumn (int w, int h);

/** Where the set-all buttons sit beside the caption: roundToInt (0.065 w)
    off the left, roundToInt (0.81 w) off the right, then the given
    fractions of h off the bottom and the top, each never more than there is. */
juce::Rectangle<int> setAllButtonsArea (int w, int h, float bottomFraction, float topFraction);

struct Caption
{
    juce::String text;
    juce::Rectangle<int> box;
    int fontHeight;
    juce::Justification justification;
};

/** Fills w x h with palette word 1; in word 5 a vertical line at
    roundToInt (0.19 w) over the full height and a horizontal one at lineY
    from x 0 as long as the vertical line's x; the caption in "Robot Bold" in
    word 26, on one line, squeezed to half its width at most. */
void paint (juce::Graphics&, const PaletteTable::Palette&, int w, int h, int lineY, const Caption&);
} // namespace RowPanelFrame
