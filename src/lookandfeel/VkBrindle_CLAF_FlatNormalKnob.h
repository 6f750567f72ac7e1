#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** Flat knob of the settings panels: a thin band across the bottom and a
    brighter main band over the top, a short pointer, a frame while the mouse
    is over it, and the value for the names "range", "min", "knobRange",
    "swing" and "ch" (no text for other names). Disabled: ring only.
    Message thread. */
class VkBrindle_CLAF_FlatNormalKnob : public VkBrindle_CLAF_Common
{
public:
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;
};
