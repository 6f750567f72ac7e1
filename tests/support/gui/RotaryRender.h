#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Drawing a look's rotary knob the way a slider paints it, without a
    display, and finding pixels on the knob. Message thread.

        juce::Slider knob;
        knob.setSize (60, 60);
        auto image = RotaryRender::draw (look, knob, 0.5f);   // points at twelve o'clock */
namespace RotaryRender
{
/** The rotary travel used unless a test gives its own: from 1.25 pi to 2.75 pi,
    so position 0.5 points at twelve o'clock. */
constexpr float travelStart = 1.25f * juce::MathConstants<float>::pi;
constexpr float travelEnd = 2.75f * juce::MathConstants<float>::pi;

/** look.drawRotarySlider for slider at position, into an image of the
    slider's size, drawing area = the slider's whole bounds. */
juce::Image draw (juce::LookAndFeel& look, juce::Slider& slider, float position,
                  float start = travelStart, float end = travelEnd);

/** The same with an explicit drawing area (e.g. smaller than the slider). */
juce::Image draw (juce::LookAndFeel& look, juce::Slider& slider, juce::Rectangle<int> area, float position,
                  float start = travelStart, float end = travelEnd);

/** The slider named name with text value suffix suffix and value (set
    without notification), drawn at position over its whole bounds. */
juce::Image drawNamed (juce::LookAndFeel& look, juce::Slider& slider, const juce::String& name,
                       const juce::String& suffix, double value, float position);

/** The pixel holding the point at distance from centre in the direction
    angle (radians clockwise from twelve o'clock). */
juce::Point<int> pixelAt (juce::Point<float> centre, float angle, float distance);

/** The pixel holding point. */
juce::Point<int> pixelAt (juce::Point<float> point);
} // namespace RotaryRender
