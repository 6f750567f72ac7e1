/*
 * Computes a knob's radius, centre and angle from a drawing area, and turns a bar given around the
 * origin into a path on the knob.
 */
#include "lookandfeel/KnobGeometry.h"

KnobGeometry KnobGeometry::inArea (int x, int y, int width, int height, float position, float start,
                                   float end) noexcept
{
    KnobGeometry knob;
    // An area of 50 x 40 gives min(25, 20) - 2 = 18.
    knob.radius = (float) juce::jmax (0, juce::jmin (width / 2, height / 2) - 2);
    knob.centre = { (float) x + 0.5f * (float) width, (float) y + 0.5f * (float) height };
    knob.angle = start + position * (end - start);
    return knob;
}

juce::Rectangle<float> KnobGeometry::square() const noexcept
{
    return { centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius };
}

juce::Path KnobGeometry::pointer (juce::Rectangle<float> bar) const
{
    juce::Path path;
    path.addRectangle (bar);
    // Rotating about the origin first and translating afterwards turns the bar around the knob's
    // own centre.
    path.applyTransform (juce::AffineTransform::rotation (angle).translated (centre));
    return path;
}
