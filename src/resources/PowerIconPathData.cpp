#include "resources/PowerIconPathData.h"

#include <initializer_list>

namespace
{
constexpr float centreX = 256.0f;
constexpr float centreY = 268.59f;
constexpr float outerRadius = 243.41f;
constexpr float innerRadius = 159.475f;
constexpr float openingHalfAngle = 43.5f * juce::MathConstants<float>::pi / 180.0f;

constexpr float barHalfWidth = 41.967f;
constexpr float barEndDepth = 33.574f;

// Angles as the framework's arcs take them: clockwise from twelve o'clock.
juce::Point<float> onRing (float radius, float angle)
{
    return juce::Point<float> (centreX, centreY).getPointOnCircumference (radius, angle);
}

// The framework draws an arc as a chain of short lines, which may step over
// the arc's extreme points; passing through them explicitly keeps the bounds
// exact. Continues the current sub-path through the angles given, in order.
void addArcThrough (juce::Path& p, float cx, float cy, float rx, float ry, std::initializer_list<float> angles)
{
    const auto* from = angles.begin();

    for (const auto* to = from + 1; to != angles.end(); ++from, ++to)
        p.addCentredArc (cx, cy, rx, ry, 0.0f, *from, *to, false);
}

void addRing (juce::Path& p)
{
    constexpr float pi = juce::MathConstants<float>::pi;
    constexpr float capRadius = (outerRadius - innerRadius) / 2.0f;
    constexpr float midRadius = (outerRadius + innerRadius) / 2.0f;
    constexpr float start = openingHalfAngle;
    constexpr float end = 2.0f * pi - openingHalfAngle;

    p.startNewSubPath (onRing (outerRadius, start));
    addArcThrough (p, centreX, centreY, outerRadius, outerRadius, { start, pi / 2.0f, pi, 1.5f * pi, end });

    // Each end is closed by a half circle bulging out past it.
    const auto endCap = onRing (midRadius, end);
    p.addCentredArc (endCap.x, endCap.y, capRadius, capRadius, 0.0f, end, end + pi, false);
    p.addCentredArc (centreX, centreY, innerRadius, innerRadius, 0.0f, end, start, false);
    const auto startCap = onRing (midRadius, start);
    p.addCentredArc (startCap.x, startCap.y, capRadius, capRadius, 0.0f, start - pi, start, false);
    p.closeSubPath();
}

void addBar (juce::Path& p)
{
    constexpr float pi = juce::MathConstants<float>::pi;
    constexpr float topCentre = barEndDepth;
    constexpr float bottomCentre = centreY - barEndDepth;

    p.startNewSubPath (centreX - barHalfWidth, topCentre);
    addArcThrough (p, centreX, topCentre, barHalfWidth, barEndDepth, { -pi / 2.0f, 0.0f, pi / 2.0f });
    p.lineTo (centreX + barHalfWidth, bottomCentre);
    addArcThrough (p, centreX, bottomCentre, barHalfWidth, barEndDepth, { pi / 2.0f, pi, 1.5f * pi });
    p.closeSubPath();
}
} // namespace

juce::Path PowerIconPathData::create()
{
    juce::Path p;
    addRing (p);
    addBar (p);
    return p;
}
