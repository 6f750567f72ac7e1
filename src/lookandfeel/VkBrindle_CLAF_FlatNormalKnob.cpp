/*
 * Draws the settings-panel knob by passing FlatKnobRecipe a ring made of two bands, a pointer
 * length, a text inset, a font rule and the value texts. The recipe does all the drawing, so the
 * look's own part is these values.
 */
#include "lookandfeel/VkBrindle_CLAF_FlatNormalKnob.h"

#include "lookandfeel/FlatKnobRecipe.h"
#include "lookandfeel/KnobValueTexts.h"

namespace
{
void drawSplitRing (juce::Graphics& g, juce::Rectangle<float> square, juce::Colour outline)
{
    constexpr auto pi = juce::MathConstants<float>::pi;

    // Angles run clockwise from twelve o'clock. The band from −0.74π to −1.26π is centred on −π,
    // the bottom. The band from 1.3π to 2.7π spans 1.4π centred on 2π, the top.
    FlatKnobRecipe::fillBand (g, square, -0.74f * pi, -1.26f * pi, 0.93f, outline);            // thin, at the bottom
    FlatKnobRecipe::fillBand (g, square, 1.3f * pi, 2.7f * pi, 0.87f, outline.brighter (0.1f)); // main, over the top
}

const FlatKnobRecipe recipe {
    drawSplitRing,
    0.15f,                                                                                  // pointer length
    0.36f,                                                                                  // text top inset
    [] (int textBoxHeight, float) { return (float) (int) (0.9f * (float) textBoxHeight); }, // font height
    KnobValueTexts::flatNormal,
};
} // namespace

void VkBrindle_CLAF_FlatNormalKnob::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                                      float sliderPos, float rotaryStartAngle, float rotaryEndAngle,
                                                      juce::Slider& slider)
{
    recipe.draw (g, x, y, width, height, sliderPos, rotaryStartAngle, rotaryEndAngle, slider);
}
