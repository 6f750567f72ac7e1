#include "resources/SaveIconPathData.h"

namespace
{
constexpr float size = 512.0f;
constexpr float cornerRadius = 60.271f;

// Handle length of a cubic quarter circle of that radius. The handles lie on
// the tangents, so the corners keep the bounds at the square.
constexpr float handle = 0.5522848f * cornerRadius;
} // namespace

juce::Path SaveIconPathData::create()
{
    juce::Path p;
    constexpr float r = cornerRadius;

    // Outer outline, counter-clockwise on screen.
    p.startNewSubPath (396.296f, 0.0f);
    p.lineTo (381.134f, 0.0f);                 // shutter notch
    p.lineTo (381.134f, 121.490f);
    p.lineTo (130.866f, 121.490f);
    p.lineTo (130.866f, 0.0f);
    p.lineTo (r, 0.0f);
    p.cubicTo (r - handle, 0.0f, 0.0f, r - handle, 0.0f, r);
    p.lineTo (0.0f, size - r);
    p.cubicTo (0.0f, size - r + handle, r - handle, size, r, size);
    p.lineTo (size - r, size);
    p.cubicTo (size - r + handle, size, size, size - r + handle, size, size - r);
    p.lineTo (size, 129.286f);
    // The cut corner's 45-degree edge bends into the right edge; the control
    // point is where the two lines would meet.
    p.quadraticTo (size, 115.703f, 502.395f, 106.098f);
    p.closeSubPath();                          // back along the cut to (396.296, 0)

    // Window, clockwise: against the outline, so it stays empty.
    p.startNewSubPath (63.029f, 391.410f);
    p.lineTo (120.811f, 391.410f);
    p.lineTo (120.811f, 446.532f);
    p.lineTo (63.029f, 446.532f);
    p.closeSubPath();

    // Below the disk the outline ends in an open run of lines, from the
    // window's corner (120.811, 446.532) through (195.811, 521.532) and
    // (289.826, 521.532) to (364.826, 596.532). It is meant to paint nothing,
    // but an open run still leaves unbalanced edges to the rasteriser, which
    // then paints a line wherever one pixel row holds both of its slopes.
    // Its only effect that counts is on the bounds, through its lowest point,
    // so that point is kept alone: it stretches the bounds and has no edges.
    p.startNewSubPath (364.826f, 596.532f);
    return p;
}
