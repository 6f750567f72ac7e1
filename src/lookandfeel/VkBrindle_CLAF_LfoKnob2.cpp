/*
 * Draws the LFO knobs afresh on every paint from the slider's colours and value: outline ring,
 * body with disc, short white pointer, then the waveform icon or a value text on top.
 * drawRotarySlider works out the body size from the ring's bounds and passes it to drawBody.
 * drawValueText places its box from the slider's size alone, so the text is centred on the whole
 * component whatever area the knob is given.
 */
#include "lookandfeel/VkBrindle_CLAF_LfoKnob2.h"

#include "lookandfeel/KnobGeometry.h"
#include "lookandfeel/KnobValueTexts.h"
#include "lookandfeel/LookHelpers.h"
#include "lookandfeel/WaveformIcon.h"

namespace
{
constexpr juce::uint32 lfoKnobBodyColour = 0xFF2A2A2A;

/** Shadow, body with its highlight and sheen, and the thumb-coloured disc,
    for a body of diameter d around the knob's centre. */
void drawBody (juce::Graphics& g, const KnobGeometry& knob, float d, juce::Colour thumb)
{
    using juce::Colour;

    const juce::Rectangle<float> body (knob.centre.x - d / 2.0f, knob.centre.y - d / 2.0f, d, d);

    juce::Path shadowCircle;
    shadowCircle.addEllipse (body.getX() + 0.03f * d, body.getY() + 0.03f * d, 0.94f * d, 0.94f * d);
    // The shadow circle is inset 3% of d on each side and offset by (0.1 d, 0.15 d), truncated to
    // whole pixels.
    juce::DropShadow (Colour (0x7F000000u), 4, { (int) (0.1f * d), (int) (0.15f * d) }).drawForPath (g, shadowCircle);

    g.setColour (Colour (lfoKnobBodyColour));
    g.fillEllipse (body);

    // Both gradients are placed from the drawing origin, not from the body, so
    // the highlight sits up and to the left of the body's centre.
    g.setGradientFill (juce::ColourGradient (Colour (0xB34D4D4Du), d / 2.0f, d / 2.0f,
                                             Colour (0xB3212121u), d / 2.0f, d, true));
    g.fillEllipse (body);
    g.setGradientFill (juce::ColourGradient (Colour (0x19FFFFFFu), 0.0f, 0.0f, Colour (0x19000000u), d, d, false));
    g.fillEllipse (body);

    // The disc is inset 7% of d on each side and filled in the body colour. The thumb colour then
    // goes 0.95 px inside it, leaving a thin dark rim.
    const juce::Rectangle<float> disc (body.getX() + 0.07f * d, body.getY() + 0.07f * d, 0.86f * d, 0.86f * d);
    g.setColour (Colour (lfoKnobBodyColour));
    g.fillEllipse (disc);
    g.setColour (thumb);
    g.fillEllipse (LookHelpers::reducedClamped (disc, 0.95f, 0.95f));
}

/** The rate or sync text, in the middle of the whole knob. */
void drawValueText (juce::Graphics& g, const juce::Slider& slider, const juce::String& text)
{
    const auto w = slider.getWidth();
    const auto h = slider.getHeight();
    // On a 100 × 100 slider the box is (29, 30, 42, 40) and the font 28 px. The 0.1 minimum scale
    // lets long texts squeeze a lot before being cut.
    const auto mx = (int) (0.29f * (float) w);
    const auto my = (int) (0.305f * (float) h);
    const juce::Rectangle<int> box (mx, my, juce::jmax (0, w - 2 * mx), juce::jmax (0, h - 2 * my));

    g.setFont (LookHelpers::fontFor ("Robot Bold", (float) (int) (0.7f * (float) box.getHeight()), true));
    g.setColour (juce::Colour (VkBrindle_CLAF_LfoKnob2::textColour));
    g.drawFittedText (text, box, juce::Justification::centred, 1, 0.1f);
}
} // namespace

void VkBrindle_CLAF_LfoKnob2::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                                float sliderPos, float rotaryStartAngle, float rotaryEndAngle,
                                                juce::Slider& slider)
{
    constexpr auto pi = juce::MathConstants<float>::pi;
    const auto knob = KnobGeometry::inArea (x, y, width, height, sliderPos, rotaryStartAngle, rotaryEndAngle);
    const auto r = knob.radius;

    juce::Path ring;
    // The ring runs from π to 3π, a full turn starting at the bottom, so it is closed, with a hole
    // 0.94 of its size.
    ring.addPieSegment (knob.square(), pi, 3.0f * pi, 0.94f);
    g.setColour (slider.findColour (juce::Slider::rotarySliderOutlineColourId));
    g.fillPath (ring);

    // t is 84% of the ring's width and the body 96% of t: a 100 px ring gives t 84 and d 80.64. A
    // zero-width ring skips the body.
    const auto t = 0.84f * ring.getBounds().getWidth();
    const auto d = 0.96f * t;

    if (d > 0.0f)
        drawBody (g, knob, d, slider.findColour (juce::Slider::thumbColourId));

    // The pointer is 9% of the diameter wide and is only a short tick, from 0.8 r to 0.68 r from
    // the centre.
    const auto pointerWidth = 0.09f * (2.0f * r);
    g.setColour (juce::Colours::white);
    g.fillPath (knob.pointer ({ -pointerWidth / 2.0f, -0.8f * r, pointerWidth, 0.12f * r }));

    if (slider.getName() == "Shape" && slider.isEnabled())
    {
        // A position of 0..1 is scaled to 0..5 to pick the shape; an empty result draws no icon.
        if (const auto shape = WaveformIcon::shapeFor (5.0f * sliderPos))
        {
            // The icon box is 0.8 t less round(pointerWidth) on each side, clamped at zero; t 84
            // with a pointer width of 9 gives s 67.2 and q 49.2.
            const auto s = 0.8f * t;
            const auto q = juce::jmax (0.0f, s - 2.0f * (float) juce::roundToInt (pointerWidth));
            const juce::Rectangle<float> box (knob.centre.x - q / 2.0f, knob.centre.y - q / 2.0f, q, q);

            g.setColour (juce::Colour (iconColour));
            g.fillPath (WaveformIcon::outline (*shape, box, s));
        }
    }

    const auto suffix = slider.getTextValueSuffix();

    // The suffixes are matched exactly. The rate text is given the value as a float, the sync text
    // as a double.
    if (suffix == "rate")
        drawValueText (g, slider, KnobValueTexts::lfoRate ((float) slider.getValue()));

    if (suffix == "ratesync")
        drawValueText (g, slider, KnobValueTexts::lfoSync (slider.getValue()));
}
