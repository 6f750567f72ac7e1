#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** Draws nothing for a linear slider: the hidden slider that carries a button
    strip's value stays invisible whatever its value and colours. Message thread. */
class VkBrindle_CLAF_CtrlSlider : public VkBrindle_CLAF_Common
{
public:
    VkBrindle_CLAF_CtrlSlider() = default;
    ~VkBrindle_CLAF_CtrlSlider() override = default;

    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, juce::Slider::SliderStyle, juce::Slider&) override;
    void drawLinearSliderBackground (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                                     float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle,
                                     juce::Slider&) override;
    void drawLinearSliderThumb (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                                float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle,
                                juce::Slider&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_CLAF_CtrlSlider)
};
