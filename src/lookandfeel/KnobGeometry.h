#pragma once

#include <juce_graphics/juce_graphics.h>

/** Where a round knob sits and where its pointer points. Angles are radians
    clockwise from twelve o'clock, as the framework's rotary angles are. */
struct KnobGeometry
{
    float radius = 0.0f;
    juce::Point<float> centre;
    float angle = 0.0f;

    /** The knob of a rotary drawing area: radius min (width / 2, height / 2) - 2
        in whole pixels (never below 0), centred in the area, pointing at
        start + position * (end - start). */
    static KnobGeometry inArea (int x, int y, int width, int height, float position, float start, float end) noexcept;

    /** The square the knob's circle is inscribed in. */
    juce::Rectangle<float> square() const noexcept;

    /** bar, given with the knob's centre at the origin and pointing at twelve
        o'clock, turned to the knob's angle and moved onto its centre. */
    juce::Path pointer (juce::Rectangle<float> bar) const;
};
