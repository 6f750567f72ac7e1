/*
 * Draws six black 1-px frames across the whole slider, ignoring the value and every position
 * argument. The cell width and gaps are recomputed from the slider's size on each call.
 */
#include "lookandfeel/VkBrindle_CLAF_SeqDirSlider.h"

void VkBrindle_CLAF_SeqDirSlider::drawLinearSlider (juce::Graphics& g, int, int, int, int, float, float, float,
                                                    juce::Slider::SliderStyle, juce::Slider& slider)
{
    const auto w = (float) slider.getWidth();
    const auto h = (float) slider.getHeight();
    const auto gap = 0.02f * w;
    // With w = 100, the gap is 2 and each cell is (100 - 10) / 6 = 15. The frames start at 0, 17,
    // 34, 51, 68 and 85, and the last one ends at 100.
    const auto cell = (int) ((w - 5.0f * gap) / 6.0f);

    g.setColour (juce::Colours::black);

    for (int k = 0; k < 6; ++k)
    {
        const auto x = (int) ((float) (k * cell) + (float) k * gap);
        g.drawRect (juce::Rectangle<float> ((float) x, 0.0f, (float) cell, h), 1.0f);
    }
}
