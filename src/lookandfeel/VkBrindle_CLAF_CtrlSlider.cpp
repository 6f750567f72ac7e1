/*
 * Replaces the three linear-slider drawing calls with empty bodies, so a slider that uses this
 * look paints nothing whatever its style, value or colours.
 */
#include "lookandfeel/VkBrindle_CLAF_CtrlSlider.h"

// Every argument is ignored, so nothing of the framework's default drawing is kept.
void VkBrindle_CLAF_CtrlSlider::drawLinearSlider (juce::Graphics&, int, int, int, int, float, float, float,
                                                  juce::Slider::SliderStyle, juce::Slider&)
{
}

void VkBrindle_CLAF_CtrlSlider::drawLinearSliderBackground (juce::Graphics&, int, int, int, int, float, float, float,
                                                            juce::Slider::SliderStyle, juce::Slider&)
{
}

void VkBrindle_CLAF_CtrlSlider::drawLinearSliderThumb (juce::Graphics&, int, int, int, int, float, float, float,
                                                       juce::Slider::SliderStyle, juce::Slider&)
{
}
