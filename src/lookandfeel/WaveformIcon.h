#pragma once

#include <optional>

#include <juce_graphics/juce_graphics.h>

/** The six LFO waveform pictures (sine, triangle, rising saw, falling saw,
    square, stepped random) that the shape knobs draw, as one closed outline to
    be filled. Pure functions; any thread. */
namespace WaveformIcon
{
constexpr int numShapes = 6;

/** The waveform shown for a position already scaled to the six shapes
    (5 * position, so the last shape sits at the very end of the travel):
    trunc (scaledPosition) when that lies in 0..5, else none. */
std::optional<int> shapeFor (double scaledPosition) noexcept;

/** Outline of shape (0..5) in the square box, which also sets the centre
    line. Triangle peaks lie 0.21 * amplitudeBase and the random steps'
    highest 0.1755 * amplitudeBase from the centre line; the saws and the square
    span 27 % to 73 % of the box height. Empty for any other shape. */
juce::Path outline (int shape, juce::Rectangle<float> box, float amplitudeBase);
} // namespace WaveformIcon
