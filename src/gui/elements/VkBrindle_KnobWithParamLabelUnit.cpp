/*
 * Builds a labelled knob: a rotary knob bound to the given parameter and carrying its ID, with a
 * caption label beneath it, both sized relative to the unit. The knob's colours follow the skin
 * through applyColours. The background and frame are painted from palette word 70 and frameColour.
 */
#include "gui/elements/VkBrindle_KnobWithParamLabelUnit.h"

VkBrindle_KnobWithParamLabelUnit::VkBrindle_KnobWithParamLabelUnit (juce::AudioProcessorValueTreeState& state,
                                                                    const juce::String& parameterId,
                                                                    const juce::String& captionText)
{
    knob.setName (captionText);
    knob.setLookAndFeel (&VkBrindle_CLAF_LfoKnob2);
    knob.setArc (1.3f * juce::MathConstants<float>::pi, 2.7f * juce::MathConstants<float>::pi);
    knob.setTextBoxStyle (juce::Slider::NoTextBox, false, 80, 20);
    // The first colours come from the construction palette; applyColours repeats this after each
    // skin is set.
    setKnobColours();
    addAndMakeVisible (knob);
    knob.setComponentID (parameterId);

    knobAttachment = std::make_unique<SliderBinding> (state, parameterId, knob);

    captionLabel.setName (captionText);
    captionLabel.setText (captionText, juce::dontSendNotification);
    captionLabel.setLookAndFeel (&VkBrindle_CLAF_FlatDispLabel);
    captionLabel.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (captionLabel);

    setOpaque (true);
}

VkBrindle_KnobWithParamLabelUnit::~VkBrindle_KnobWithParamLabelUnit()
{
    stopTimer();
    // The looks are detached and the binding released before the base's look members are
    // destroyed.
    captionLabel.setLookAndFeel (nullptr);
    knobAttachment.reset();
    knob.setLookAndFeel (nullptr);
}

void VkBrindle_KnobWithParamLabelUnit::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (palette[70]));
    g.setColour (juce::Colour (frameColour));
    g.drawRect (getLocalBounds().toFloat(), 1.0f);
}

void VkBrindle_KnobWithParamLabelUnit::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();

    // Example with w = 100 and h = 150: the knob gets (8, 10, 84, 84) and the caption gets (12,
    // 103, 76, 26).
    const auto knobMargin = juce::roundToInt (0.08f * (float) w);
    const auto knobSize = juce::jmax (0, w - 2 * knobMargin);
    knob.setBounds (knobMargin, (int) (0.07f * (float) h), knobSize, knobSize);

    const auto captionMargin = (int) (0.12f * (float) w);
    captionLabel.setBounds (captionMargin, knob.getBottom() + juce::roundToInt (0.06f * (float) h),
                            juce::jmax (0, w - 2 * captionMargin), juce::roundToInt (0.173f * (float) h));
}

void VkBrindle_KnobWithParamLabelUnit::applyColours()
{
    setKnobColours();
}

void VkBrindle_KnobWithParamLabelUnit::setKnobColours()
{
    knob.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (palette[51]));
    knob.setColour (juce::Slider::thumbColourId, juce::Colour (palette[52]));
}
