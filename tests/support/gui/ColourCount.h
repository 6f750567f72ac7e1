#pragma once

#include <juce_graphics/juce_graphics.h>

/** How much of a colour a drawing holds: for telling which of two colours a
    caption or icon was drawn in, where the exact outline does not matter. */
namespace ColourCount
{
/** Pixels of area (default: the whole image) equal to colour within
    channelTolerance in each channel, alpha included. */
int of (const juce::Image& image, juce::Colour colour, juce::Rectangle<int> area = {}, int channelTolerance = 0);
} // namespace ColourCount
