/*
 * Draws the caption knob afresh on every paint, keeping nothing between calls. drawRotarySlider
 * reads the slider's name and value suffix to pick the kind of knob, then paints its layers in
 * order: bottom patch, track ring, value arc, body, pointer, caption, and last the filter-type
 * text or waveform icon. The helpers in the anonymous namespace each paint one layer from the body
 * and face squares it worked out. Later layers paint over earlier ones, so this order decides what
 * stays visible.
 */
#include "lookandfeel/VkBrindle_CLAF_KnobWithNameLabel.h"

#include "lookandfeel/KnobGeometry.h"
#include "lookandfeel/KnobValueTexts.h"
#include "lookandfeel/LookHelpers.h"
#include "lookandfeel/WaveformIcon.h"

namespace
{
using Look = VkBrindle_CLAF_KnobWithNameLabel;
using juce::Colour;

constexpr auto pi = juce::MathConstants<float>::pi;

// Every ring, patch and arc below is built here: a closed band of square from angle from to angle
// to, in radians with zero at twelve o'clock going clockwise, with a hole innerProportion of the
// square's size.
juce::Path pieSegment (juce::Rectangle<float> square, float from, float to, float innerProportion)
{
    juce::Path path;
    path.addPieSegment (square, from, to, innerProportion);
    path.closeSubPath();
    return path;
}

/** Shaded body of the ordinary knob: shadow, gradient, rims and sheen over
    the body circle B and the face I. */
void drawShadedBody (juce::Graphics& g, juce::Rectangle<float> body, juce::Rectangle<float> face, float d)
{
    const auto b = body.getWidth();
    const auto centre = body.getCentre();

    juce::Path shadowCircle;
    // The shadow is cast by a face-sized circle moved 0.06 d right and 0.15 d down, so it falls
    // below and to the right; with d 74 that is about 4.4 px and 11.1 px.
    shadowCircle.addEllipse (face.withCentre ({ centre.x + 0.06f * d, centre.y + 0.15f * d }));
    juce::DropShadow (Colour (0x90000000u), 4, {}).drawForPath (g, shadowCircle);

    juce::Path bodyPath;
    bodyPath.addEllipse (body);
    // Body and face share one path, so the dark stroke below outlines both the body's edge and the
    // face's edge.
    bodyPath.addEllipse (face);

    // Gradient points are in the slider's coordinates, not the knob's.
    g.setGradientFill (juce::ColourGradient (Colour (0xFF323232u), centre.x, 0.45f * b,
                                             Colour (0xFF080808u), 0.0f, 0.9f * b, true));
    g.fillPath (bodyPath);

    g.setColour (Colour (0x66000000u));
    g.strokePath (bodyPath, juce::PathStrokeType (1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));

    g.setColour (Colour (0x3F898989u));
    // The inner rim is inset 4.5% of b on each side and is 2.7% of b thick.
    g.drawEllipse (LookHelpers::reducedClamped (body, 0.045f * b, 0.045f * b), 0.027f * b);

    g.setGradientFill (juce::ColourGradient (Colour (0x26FFFFFFu), 0.0f, 0.0f,
                                             Colour (0x00FFFFFFu), b, 0.27f * b, false));
    g.fillPath (bodyPath);
}

void drawFilterType (juce::Graphics& g, juce::Rectangle<float> face, double value, int sliderHeight)
{
    const auto fw = face.getWidth();
    // The text is inset 10% of the face width on the left and right and 1% at the top and bottom;
    // a 60 px face gives a 48 px wide area.
    const juce::Rectangle<int> area (juce::roundToInt (face.getX() + 0.1f * fw), juce::roundToInt (face.getY() + 0.01f * fw),
                                     juce::roundToInt (face.getWidth() - 0.2f * fw),
                                     juce::roundToInt (face.getHeight() - 0.02f * fw));

    // "Robot Black" is not embedded; it resolves to the default face.
    g.setFont (LookHelpers::fontFor ("Robot Black", 0.23f * (float) sliderHeight, true));
    g.setColour (Colour (0xD19A9A9Au));
    g.drawFittedText (KnobValueTexts::filterType (value), area, juce::Justification::centred, 1, 0.5f);

    // A glass sheen is laid over the text after it is drawn.
    g.setGradientFill (juce::ColourGradient (Colour (0x3FFFFFFFu), face.getX(), face.getY(),
                                             Colour (0x02FFFFFFu), face.getWidth(), face.getHeight(), true));
    g.fillEllipse (face);
}

void drawWaveform (juce::Graphics& g, juce::Rectangle<float> face, float d, float position)
{
    g.setColour (Colour (Look::iconFaceColour));
    g.fillEllipse (face);

    // A position of 0..1 is scaled to 0..5 to pick the shape; when shapeFor gives nothing, the
    // face stays plain.
    if (const auto shape = WaveformIcon::shapeFor (5.0 * (double) position))
    {
        const auto e = (float) juce::roundToInt (0.09f * d);
        const auto side = juce::jmax (0.0f, face.getWidth() - 2.0f * e);
        g.setColour (Colour (Look::iconColour));
        g.fillPath (WaveformIcon::outline (*shape, face.withSizeKeepingCentre (side, side), face.getHeight()));
    }
}

void drawCaption (juce::Graphics& g, const juce::Slider& slider, float d, float position, bool enabled,
                  bool withMarks)
{
    const auto w = slider.getWidth();
    const auto h = slider.getHeight();
    const auto font = LookHelpers::fontFor ("Robot Medium", 0.18f * (float) h, true);

    // The box is in the slider's own coordinates and covers the bottom fifth of its height, inset
    // 0.2 d from each side; w 80, h 100, d 74 gives (15, 80, 50, 20).
    const auto inset = juce::roundToInt (0.2f * d);
    const juce::Rectangle<int> box (inset, juce::roundToInt (0.8f * (float) h), juce::jmax (0, w - 2 * inset),
                                    (int) (0.2f * (float) h));
    g.setColour (Colour (Look::captionBoxColour));
    g.fillRect (box);

    // The caption lights while the mouse is over the knob or dragging it, but only on an enabled
    // knob.
    const auto hovered = enabled && slider.isMouseOverOrDragging();
    g.setFont (font);
    g.setColour (Colour (hovered ? Look::accentColour : Look::captionColour));
    g.drawFittedText (slider.getName(), box, juce::Justification::centred, 1, 0.5f);

    if (! withMarks)
        return;

    // The marks row sits at 0.58 h, above the caption box. "-" lights below the middle and "+"
    // above it; at exactly 0.5 neither lights.
    const auto markInset = juce::roundToInt (0.08f * d);
    const juce::Rectangle<int> marks (markInset, (int) (0.58f * (float) h), juce::jmax (0, w - 2 * markInset),
                                      (int) (0.2f * (float) h));
    g.setColour (Colour (position < 0.5f ? Look::accentColour : Look::inactiveMarkColour));
    g.drawFittedText ("-", marks, juce::Justification::topLeft, 1, 0.5f);
    g.setColour (Colour (position > 0.5f ? Look::accentColour : Look::inactiveMarkColour));
    g.drawFittedText ("+", marks, juce::Justification::topRight, 1, 0.5f);
}
} // namespace

void VkBrindle_CLAF_KnobWithNameLabel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                                         float sliderPos, float rotaryStartAngle,
                                                         float rotaryEndAngle, juce::Slider& slider)
{
    const auto name = slider.getName();
    const auto suffix = slider.getTextValueSuffix();
    const auto enabled = slider.isEnabled();
    // The name alone picks the kind of knob, and the comparisons are exact.
    const auto ringOnly = name == "Rate" || name == "Time" || name == "Ftype";
    const auto isShape = name == "Shape";
    const auto isBal = name == "bal";

    KnobGeometry knob;
    // The dial is kept in the top 74% of the area so the caption fits below; with height 100, r is
    // 37, d is 74 and the centre is at y + 37.
    knob.radius = 0.74f * (float) height * 0.5f;
    knob.centre = { (float) x + 0.5f * (float) width, (float) y + 0.37f * (float) height };
    knob.angle = rotaryStartAngle + sliderPos * (rotaryEndAngle - rotaryStartAngle);

    const auto r = knob.radius;
    const auto d = 2.0f * r;
    const auto ring = knob.square();
    // Ring-only knobs get a thinner band (hole 0.9 instead of 0.87).
    const auto inner = ringOnly ? 0.9f : 0.87f;

    // The track leaves a gap from 0.7π to 1.3π around six o'clock, and this patch fills it: from
    // 0.71π to 1.29π for Rate and Shape, and only from 0.8π to 1.2π for other knobs.
    const auto wideBottom = name == "Rate" || isShape;
    g.setColour (Colour (0xCC2AA58Du));
    g.fillPath (wideBottom ? pieSegment (ring, -0.71f * pi, -1.29f * pi, inner)
                           : pieSegment (ring, -0.8f * pi, -1.2f * pi, inner));

    // The track runs from 1.3π over the top to 2.7π (the same point as 0.7π), open across the
    // bottom, whatever rotary angles the slider uses.
    const auto track = pieSegment (ring, 1.3f * pi, 2.7f * pi, inner);
    g.setColour (Colour (trackColour));
    g.fillPath (track);

    if (! isBal && enabled)
    {
        g.setColour (Colour (valueArcColour));

        // circle1 fills from the start angle to the knob's angle. circle2 starts at twelve o'clock
        // and spans (pos − 0.5) of the travel: with a travel of 1.6π, pos 0.75 gives 0.4π
        // clockwise and pos 0.25 gives 0.4π anticlockwise. At exactly 0.5, circle2 draws nothing.
        if (suffix == "circle1")
            g.fillPath (pieSegment (ring, rotaryStartAngle, knob.angle, inner));
        else if (suffix == "circle2" && sliderPos != 0.5f)
            g.fillPath (pieSegment (ring, 0.0f, (sliderPos - 0.5f) * (rotaryEndAngle - rotaryStartAngle), inner));
    }

    // The body diameter is the track's bounds height less round(0.008 d) on each side. It is
    // clamped at zero, so a tiny knob skips the body, face, filter text and icon.
    const auto b = juce::jmax (0.0f, track.getBounds().getHeight() - 2.0f * (float) juce::roundToInt (0.008f * d));
    const auto body = juce::Rectangle<float> (b, b).withCentre (knob.centre);
    const auto face = body.withSizeKeepingCentre (0.9f * b, 0.9f * b);

    if (b > 0.0f)
    {
        if (! ringOnly)
        {
            g.setColour (juce::Colours::black);
            g.fillEllipse (body);
        }

        // Shape gets the black body and a plain dark face with no shading; ring-only knobs get
        // neither.
        if (isShape)
        {
            g.setColour (Colour (shapeFaceColour));
            g.fillEllipse (face);
        }
        else if (! ringOnly)
        {
            drawShadedBody (g, body, face, d);
        }
    }

    if (enabled && ! isShape && ! ringOnly)
    {
        // The pointer lights on mouse-over or while a button is held down, which is a different
        // test from the caption's.
        const auto active = slider.isMouseOver() || slider.isMouseButtonDown();
        g.setColour (Colour (active ? activePointerColour : pointerColour));
        // The rectangle is given in the knob's units: 0.09 d wide, centred on the axis, running
        // from 0.8 r out to 0.2 r.
        g.fillPath (knob.pointer ({ -0.045f * d, -0.8f * r, 0.09f * d, 0.6f * r }));
    }

    if (! isBal)
        drawCaption (g, slider, d, sliderPos, enabled, enabled && suffix == "circle2");

    // The raw slider value is passed, not sliderPos, and this text is drawn after the caption.
    if (name == "Ftype" && b > 0.0f)
        drawFilterType (g, face, slider.getValue(), slider.getHeight());

    if (isShape && enabled && b > 0.0f)
        drawWaveform (g, face, d, sliderPos);
}
