/*
 * Hands all drawing to the shared flat-knob recipe, filled in with this knob's ring, pointer
 * length, text inset, font height and depth text. depthKnobRecipe is built once and reused on
 * every paint.
 */
#include "lookandfeel/VkBrindle_CLAF_LfoDepthKnob.h"

#include "lookandfeel/FlatKnobRecipe.h"
#include "lookandfeel/KnobValueTexts.h"

namespace
{
void drawRingOpenAtTop (juce::Graphics& g, juce::Rectangle<float> square, juce::Colour outline)
{
    constexpr auto pi = juce::MathConstants<float>::pi;

    // The band runs anticlockwise from −0.04π to −1.96π, leaving a 0.08π gap centred on twelve
    // o'clock.
    FlatKnobRecipe::fillBand (g, square, -0.04f * pi, -1.96f * pi, 0.87f, outline);
}

const FlatKnobRecipe depthKnobRecipe {
    drawRingOpenAtTop,
    0.23f,                                             // pointer length
    0.38f,                                             // text top inset
    [] (int, float radius) { return 0.6f * radius; }, // font height
    KnobValueTexts::lfoDepth,
};
} // namespace

void VkBrindle_CLAF_LfoDepthKnob::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                                    float sliderPos, float rotaryStartAngle, float rotaryEndAngle,
                                                    juce::Slider& slider)
{
    depthKnobRecipe.draw (g, x, y, width, height, sliderPos, rotaryStartAngle, rotaryEndAngle, slider);
}
