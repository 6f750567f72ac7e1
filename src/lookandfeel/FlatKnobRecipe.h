#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The drawing the two flat knob looks share: a band ring in the knob's
    outline colour, a pointer, a frame while the mouse is over or dragging the
    knob, and the value as a short text worded by the component name. A
    disabled knob shows only its ring. Message thread. */
struct FlatKnobRecipe
{
    /** Draws the look's ring into the knob's square in its outline colour. */
    void (*drawRing) (juce::Graphics&, juce::Rectangle<float> square, juce::Colour outline);

    /** Radial length of the pointer as a fraction of the radius (its outer end is at 0.8 r). */
    float pointerLength;

    /** Top inset of the text box as a fraction of the knob's diameter. */
    float textTopInset;

    /** Font height from the text box height and the knob's radius. */
    float (*fontHeight) (int textBoxHeight, float radius);

    /** The text for a component name and value; empty: no text. */
    juce::String (*text) (const juce::String& name, double value);

    /** Fills the pie segment of square from angle from to angle to, with a hole
        of innerProportion of the radius, in colour: the rings' bands. */
    static void fillBand (juce::Graphics&, juce::Rectangle<float> square, float from, float to,
                          float innerProportion, juce::Colour colour);

    void draw (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
               float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) const;
};
