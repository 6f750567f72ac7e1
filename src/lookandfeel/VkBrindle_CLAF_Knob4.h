#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** The step knob: a thin track ring open at the bottom, a shaded body with a
    drop shadow and sheen, a dark ring, a cap in the slider's thumb colour, a
    white pointer and, unless the knob is named "bal", its name as a caption
    below.

    Colours read through the slider: rotarySliderOutlineColourId (track),
    thumbColourId (cap), textBoxTextColourId (caption); the rest are fixed.

    Everything that depends only on the knob's placement is kept between paints
    and rebuilt when the drawing area (x, y, width, height) or the slider's own
    size changes, the blurred drop shadow included; a repaint builds only the
    pointer. One look object serves one
    knob. A knob of width 0 draws nothing. Message thread only. */
class VkBrindle_CLAF_Knob4 : public VkBrindle_CLAF_Common
{
public:
    VkBrindle_CLAF_Knob4();

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;

private:
    /** What the cached geometry was built for. */
    struct Placement
    {
        int x = 0, y = 0, width = 0, height = 0, sliderWidth = 0, sliderHeight = 0;

        bool operator== (const Placement& o) const noexcept
        {
            return x == o.x && y == o.y && width == o.width && height == o.height
                   && sliderWidth == o.sliderWidth && sliderHeight == o.sliderHeight;
        }
    };

    void rebuild (const Placement&);
    void renderShadow();

    // The track keeps its span whatever rotary angles the slider uses.
    const float trackStartAngle;
    const float trackEndAngle;
    const float trackInnerProportion = 0.941f;

    Placement cachedFor;   // width 0: nothing built yet

    float radius = 0.0f;
    juce::Point<float> centre;
    juce::Path trackPath, bodyPath, shadowPath;
    juce::Rectangle<float> ringSquare, capSquare;
    juce::DropShadow shadow;
    juce::Image shadowImage;   // the shadow as drawn onto nothing, to be laid over
    juce::Point<int> shadowOrigin;
    juce::ColourGradient shading, sheen;
    float pointerLength = 0.0f, pointerWidth = 0.0f;
    juce::Rectangle<int> captionArea;
    juce::Font captionFont;

    juce::Path pointerPath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_CLAF_Knob4)
};
