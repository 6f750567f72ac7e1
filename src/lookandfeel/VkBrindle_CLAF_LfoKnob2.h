#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** The LFO panel's knobs: a thin ring in the knob's outline colour, a shaded
    dark body with a drop shadow, a disc in its thumb colour and a white
    pointer. On top, chosen by the knob:
      - component name "Shape": the waveform the position selects (only while
        the knob and its parents are enabled);
      - text value suffix "rate": the free rate in Hz;
      - text value suffix "ratesync": the synchronised cycle length.
    The texts show whether or not the knob is enabled; the knob shows no
    mouse-over. Message thread. */
class VkBrindle_CLAF_LfoKnob2 : public VkBrindle_CLAF_Common
{
public:
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;

    static constexpr juce::uint32 iconColour = 0xFF303030;
    static constexpr juce::uint32 textColour = 0xFF121212;
};
