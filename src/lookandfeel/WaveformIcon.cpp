/*
 * Builds the LFO wave pictures as fillable paths. shapeFor turns an already scaled knob position
 * into a shape index or none; outline draws that index in a square box, the straight-edged shapes
 * as closed polygons and the sine as two pie segments.
 */
#include "lookandfeel/WaveformIcon.h"

#include <initializer_list>

namespace WaveformIcon
{
namespace
{
// Opens a sub-path at the first point, draws lines through the rest and closes back to the first;
// the list must hold at least one point.
void addClosedOutline (juce::Path& path, std::initializer_list<juce::Point<float>> points)
{
    auto it = points.begin();
    path.startNewSubPath (*it);

    for (++it; it != points.end(); ++it)
        path.lineTo (*it);

    path.closeSubPath();
}
} // namespace

std::optional<int> shapeFor (double scaledPosition) noexcept
{
    // Truncation toward zero, so a position a little below the start still
    // shows the first shape.
    if (! (scaledPosition > -1.0 && scaledPosition < (double) numShapes))
        return std::nullopt;

    return (int) scaledPosition;
}

juce::Path outline (int shape, juce::Rectangle<float> box, float amplitudeBase)
{
    using P = juce::Point<float>;
    constexpr auto pi = juce::MathConstants<float>::pi;

    // Only the width sets the scale, so the box is taken as square: for a box at (0, 0) of side
    // 100, cy is 50, upper 27 and lower 73.
    const auto q = box.getWidth();
    const auto left = box.getX();
    const auto right = left + q;
    const auto middle = left + q / 2.0f;
    const auto cy = box.getCentreY();
    const auto upper = box.getY() + 0.27f * q;
    const auto lower = box.getY() + 0.73f * q;

    juce::Path path;

    switch (shape)
    {
        case 0: // sine: a half disc above the line, then one below
            // Each segment lies in a circle of diameter q/2 on the centre line; angles run
            // clockwise from 12 o'clock, so -pi/2 to pi/2 sweeps the top half and -pi/2 to -1.5 pi
            // the bottom half, and inner size 0 gives solid wedges.
            path.addPieSegment (left, cy - q / 4.0f, q / 2.0f, q / 2.0f, -pi / 2.0f, pi / 2.0f, 0.0f);
            path.addPieSegment (middle, cy - q / 4.0f, q / 2.0f, q / 2.0f, -pi / 2.0f, -1.5f * pi, 0.0f);
            break;

        case 1:
        {
            const auto peak = 0.21f * amplitudeBase;
            addClosedOutline (path, { P (left, cy), P (left + q / 4.0f, cy - peak), P (middle, cy),
                                      P (left + 0.75f * q, cy + peak), P (right, cy) });
            break;
        }

        case 2:
            addClosedOutline (path, { P (left, lower), P (middle, upper), P (middle, lower) });
            addClosedOutline (path, { P (middle, lower), P (right, upper), P (right, lower) });
            break;

        case 3:
            addClosedOutline (path, { P (left, upper), P (middle, lower), P (left, lower) });
            addClosedOutline (path, { P (middle, upper), P (right, lower), P (middle, lower) });
            break;

        case 4:
            addClosedOutline (path, { P (left, cy), P (left, upper), P (middle, upper), P (middle, lower),
                                      P (right, lower), P (right, cy) });
            break;

        case 5:
        {
            const auto a = 0.195f * amplitudeBase;
            const auto x = [&] (float fraction) { return left + fraction * q; };
            addClosedOutline (path, { P (left, cy), P (left, cy - 0.9f * a), P (x (0.2f), cy - 0.9f * a),
                                      P (x (0.2f), cy - 0.5f * a), P (x (0.4f), cy - 0.5f * a),
                                      P (x (0.4f), cy + 0.9f * a), P (x (0.6f), cy + 0.9f * a),
                                      P (x (0.6f), cy - 0.3f * a), P (x (0.8f), cy - 0.3f * a),
                                      P (x (0.8f), cy + 0.4f * a), P (right, cy + 0.4f * a), P (right, cy) });
            break;
        }

        default:
            break;
    }

    return path;
}
} // namespace WaveformIcon
