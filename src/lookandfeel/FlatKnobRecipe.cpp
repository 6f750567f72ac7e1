/*
 * draw gets the knob geometry from the area and frames the whole slider while it is hovered or
 * dragged. It then lets the recipe's drawRing paint the ring. For an enabled knob it also adds the
 * pointer bar and the recipe's value text, in a box inset from the slider's edges. fillBand is the
 * pie-segment helper for the rings' bands.
 */
#include "lookandfeel/FlatKnobRecipe.h"

#include "lookandfeel/KnobGeometry.h"
#include "lookandfeel/LookHelpers.h"

void FlatKnobRecipe::fillBand (juce::Graphics& g, juce::Rectangle<float> square, float from, float to,
                               float innerProportion, juce::Colour colour)
{
    juce::Path band;
    band.addPieSegment (square, from, to, innerProportion);
    g.setColour (colour);
    g.fillPath (band);
}

void FlatKnobRecipe::draw (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) const
{
    const auto knob = KnobGeometry::inArea (x, y, width, height, sliderPos, rotaryStartAngle, rotaryEndAngle);
    const auto r = knob.radius;
    const auto outline = slider.findColour (juce::Slider::rotarySliderOutlineColourId);
    const auto enabled = slider.isEnabled();

    // On the whole component, so a knob drawn in a smaller area (beside a
    // text box) is still framed at its edge.
    if (enabled && slider.isMouseOverOrDragging())
    {
        g.setColour (LookHelpers::withAlphaByte (outline, 0xB3));
        g.drawRect (slider.getLocalBounds(), 1);
    }

    drawRing (g, knob.square(), outline);

    if (! enabled)
        return;

    g.setColour (outline);
    // Before turning, the bar is centred on x, starts 0.8 r above the centre and runs
    // pointerLength * r towards it. With r = 20 and a length of 0.5, it spans x -1.8..1.8 and y
    // -16..-6.
    g.fillPath (knob.pointer ({ -0.09f * r, -0.8f * r, 0.18f * r, pointerLength * r }));

    const auto valueText = text (slider.getName(), slider.getValue());

    if (valueText.isEmpty())
        return;

    const auto w = slider.getWidth();
    const auto h = slider.getHeight();
    // The insets scale with the diameter but apply to the whole slider. With r = 20 and
    // textTopInset 0.3, the box sits 11 pixels in from each side and 12 from top and bottom.
    const auto mx = (int) (0.28f * 2.0f * r);
    const auto my = (int) (textTopInset * 2.0f * r);
    const juce::Rectangle<int> box (mx, my, juce::jmax (0, w - 2 * mx), juce::jmax (0, h - 2 * my));

    g.setColour (LookHelpers::withAlphaByte (slider.findColour (juce::Slider::textBoxTextColourId), 0xCC));
    g.setFont (LookHelpers::fontFor ("Robot Medium", fontHeight (box.getHeight(), r), true));
    g.drawFittedText (valueText, box, juce::Justification::centred, 1, 0.5f);
}
