#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** Flat knob for bipolar values: a ring open only at twelve o'clock, a longer
    pointer, a frame while the mouse is over it, and a signed value for the
    names "lfo depth", "goct", "tp" and "swing" (no text for other names).
    Disabled: ring only. Message thread. */
class VkBrindle_CLAF_LfoDepthKnob : public VkBrindle_CLAF_Common
{
public:
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;
};
