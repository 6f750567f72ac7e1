#pragma once

#include <juce_graphics/juce_graphics.h>

/** The three arrow-symbol typefaces, drawn as paths (no font package has them).

    Every glyph's ink reaches from the ascent line (0.8 of the font height) down
    to the baseline and is centred in its advance; characters not listed draw
    nothing.
      "Arrows":  "Q" solid triangle pointing right, half as wide as high;
                 "R" the same pointing left.
      "Arrows2": "H" solid triangle pointing down above a full-width bar;
                 "J" solid triangle pointing up;
                 "s" a thin vertical line broken in the middle, a head pointing
                     down above the gap and one pointing up below it.
      "Arrows3": "W" a thick chevron pointing right.

    Each call builds a new typeface; any thread. */
class SymbolTypefaces
{
public:
    static constexpr float ascent = 0.8f;

    static juce::Typeface::Ptr createArrows();
    static juce::Typeface::Ptr createArrows2();
    static juce::Typeface::Ptr createArrows3();
};
