/*
 * Draws rotary sliders through a look-and-feel into offscreen images of the slider's size, and
 * maps angles around a knob's centre to pixel coordinates.
 */
#include "support/gui/RotaryRender.h"

#include "support/gui/OffscreenRender.h"

#include <cmath>

namespace RotaryRender
{
juce::Image draw (juce::LookAndFeel& look, juce::Slider& slider, float position, float start, float end)
{
    return draw (look, slider, slider.getLocalBounds(), position, start, end);
}

juce::Image draw (juce::LookAndFeel& look, juce::Slider& slider, juce::Rectangle<int> area, float position,
                  float start, float end)
{
    // The image always has the slider's full size even when area is smaller, so area keeps its
    // position within it.
    return OffscreenRender::call (slider.getWidth(), slider.getHeight(), [&] (juce::Graphics& g) {
        look.drawRotarySlider (g, area.getX(), area.getY(), area.getWidth(), area.getHeight(), position, start, end,
                               slider);
    });
}

juce::Image drawNamed (juce::LookAndFeel& look, juce::Slider& slider, const juce::String& name,
                       const juce::String& suffix, double value, float position)
{
    slider.setName (name);
    slider.setTextValueSuffix (suffix);
    slider.setValue (value, juce::dontSendNotification);
    return draw (look, slider, position);
}

juce::Point<int> pixelAt (juce::Point<float> centre, float angle, float distance)
{
    // Angle 0 points up and grows clockwise: centre (50, 50) at distance 10 gives (50, 40) at
    // angle 0 and (60, 50) at pi/2.
    return pixelAt ({ centre.x + distance * std::sin (angle), centre.y - distance * std::cos (angle) });
}

juce::Point<int> pixelAt (juce::Point<float> point)
{
    // Floor rather than truncation, so -0.5 maps to -1, the pixel that actually holds the point.
    return { (int) std::floor (point.x), (int) std::floor (point.y) };
}
} // namespace RotaryRender
