#include "lookandfeel/VkBrindle_CLAF_FlatNormalKnob.h"

#include "lookandfeel/FlatKnobRecipe.h"
#include "lookandfeel/KnobValueTexts.h"

namespace
{
void drawSplitRing (juce::Graphics& g, juce::Rectangle<float> square, juce::Colour outline)
{
    constexpr auto pi = juce::MathConstants<float>::pi;

    juce::Path bottom;
    bottom.addPieSegment (square, -0.74f * pi, -1.26f * pi, 0.93f);
    g.setColour (outline);
    g.fillPath (bottom);

    juce::Path top;
    top.addPieSegment (square, 1.3f * pi, 2.7f * pi, 0.87f);
    g.setColour (outline.brighter (0.1f));
    g.fillPath (top);
}

const FlatKnobRecipe recipe {
    drawSplitRing,
    0.15f,
    0.36f,
    [] (int textBoxHeight, float) { return (float) (int) (0.9f * (float) textBoxHeight); },
    KnobValueTexts::flatNormal,
};
} // namespace

void VkBrindle_CLAF_FlatNormalKnob::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                                      float sliderPos, float rotaryStartAngle, float rotaryEndAngle,
                                                      juce::Slider& slider)
{
    recipe.draw (g, x, y, width, height, sliderPos, rotaryStartAngle, rotaryEndAngle, slider);
}
