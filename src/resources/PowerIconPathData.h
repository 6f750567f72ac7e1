#pragma once

#include <juce_graphics/juce_graphics.h>

/** The power icon: a ring open at the top (from 43.5 degrees right of the
    upward vertical, clockwise through the bottom, to 43.5 degrees left of it)
    with round ends, and a vertical bar with round ends in the opening, from
    the top down to the ring's centre. 512-unit design space, y downwards;
    bounds (12.59, 0) - (499.41, 512). Fill with the non-zero rule.

    Built anew on every call; any thread. */
class PowerIconPathData
{
public:
    static juce::Path create();
};
