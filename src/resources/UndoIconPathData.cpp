/*
 * Builds the icon as a single closed subpath of cubic curves and straight edges, in the header's
 * 512-unit coordinates, and returns it by value.
 */
#include "resources/UndoIconPathData.h"

juce::Path UndoIconPathData::create()
{
    juce::Path p;
    p.startNewSubPath (477.694f, 262.331f);
    p.cubicTo (450.839f, 157.565f, 355.775f, 80.137f, 242.645f, 80.137f);
    p.cubicTo (108.637f, 80.137f, 0.0f, 188.766f, 0.0f, 322.782f);
    p.lineTo (117.984f, 313.862f);
    p.cubicTo (115.758f, 262.677f, 155.089f, 200.346f, 175.863f, 190.693f);
    p.cubicTo (147.670f, 186.991f, 115.759f, 188.579f, 115.759f, 188.579f);
    p.cubicTo (137.235f, 180.233f, 160.840f, 175.611f, 185.622f, 175.611f);
    p.cubicTo (276.259f, 175.611f, 351.203f, 237.386f, 363.355f, 317.636f);
    // These edges draw the arrowhead: out to one barb, down to the tip at y 431.861, then up to
    // the outer barb at x 512.0001, before rejoining the band's outer curve.
    p.lineTo (305.718f, 342.813f);
    p.lineTo (471.928f, 431.861f);
    p.lineTo (512.0001f, 244.861f);
    p.lineTo (477.694f, 262.331f);
    p.closeSubPath();
    return p;
}
