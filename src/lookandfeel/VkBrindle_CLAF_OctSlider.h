#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** The octave selector of a step: five small cells at fixed pixel positions
    (48 x 14 together, top-left, whatever the slider's size); the cell whose
    index is the slider's value, truncated, is lit; while the pointer is over
    the slider or drags it every cell gets a faint frame. Message thread. */
class VkBrindle_CLAF_OctSlider : public VkBrindle_CLAF_Common
{
public:
    VkBrindle_CLAF_OctSlider();
    ~VkBrindle_CLAF_OctSlider() override = default;

    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, juce::Slider::SliderStyle, juce::Slider&) override;

    /** Lit and unlit fill. */
    juce::Colour cellColours[2];

    /** Working rectangle of the drawing, reset at every call; means nothing between calls. */
    juce::Rectangle<int> cellRect;

    static constexpr int numCells = 5;
    static constexpr juce::uint8 frameAlpha = 0xB3;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_CLAF_OctSlider)
};
