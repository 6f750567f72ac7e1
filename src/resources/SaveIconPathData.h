#pragma once

#include <juce_graphics/juce_graphics.h>

/** The save icon: a 512 x 512 disk with round corners except the top right,
    which is cut off; a notch in its top edge (the shutter) and a small window
    near its lower left stay empty. 512-unit design space, y downwards.

    Below the disk the outline holds a lone point that paints nothing but
    stretches the bounds to (0, 0) - (512, 596.532): an icon fitted into a
    square keeps the disk in the upper 512/596.532 of the square. Fill with
    the non-zero rule.

    Built anew on every call; any thread. */
class SaveIconPathData
{
public:
    static juce::Path create();
};
