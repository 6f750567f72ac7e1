#pragma once

#include <juce_graphics/juce_graphics.h>

/** The undo icon: one closed band arching from the lower left over the top to
    an arrowhead at the right whose tip points down (the redo direction; the
    undo button mirrors it). 512-unit design space, y downwards; bounds x 0 to
    512.0001, y 80.137 to 431.861. Fill with the non-zero rule.

    Built anew on every call; any thread. */
class UndoIconPathData
{
public:
    static juce::Path create();
};
