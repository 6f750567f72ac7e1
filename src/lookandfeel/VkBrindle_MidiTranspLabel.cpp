/*
 * Draws a label as centred medium-weight text 0.7 of its height inside a 1-px frame. Both come
 * from the label's text colour through LabelTextStep, with the frame a shade darker.
 */
#include "lookandfeel/VkBrindle_MidiTranspLabel.h"

#include "lookandfeel/LabelTextStep.h"

void VkBrindle_MidiTranspLabel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    const auto colour = LabelTextStep::textColour (label);

    g.setColour (colour.darker (0.3f));
    g.drawRect (label.getLocalBounds());

    LabelTextStep::draw (g, { label.getText(), "Robot Medium", 0.7f * (float) label.getHeight(), colour,
                              label.getLocalBounds(), juce::Justification::centred, 1, 0.3f });
}

juce::Font VkBrindle_MidiTranspLabel::getLabelFont (juce::Label& label)
{
    return label.getFont();
}
