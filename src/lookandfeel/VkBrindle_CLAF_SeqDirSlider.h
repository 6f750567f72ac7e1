#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** Six equal black frames across the slider's whole width and height, a
    small gap apart; the value is not shown. Message thread. */
class VkBrindle_CLAF_SeqDirSlider : public VkBrindle_CLAF_Common
{
public:
    VkBrindle_CLAF_SeqDirSlider() = default;
    ~VkBrindle_CLAF_SeqDirSlider() override = default;

    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, juce::Slider::SliderStyle, juce::Slider&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_CLAF_SeqDirSlider)
};
