/*
 * Draws a parameter name across the whole label in medium weight at 0.6 of its height, using the
 * label's text colour and justification.
 */
#include "lookandfeel/VkBrindle_ParamNameLabel.h"

#include "lookandfeel/LabelTextStep.h"

void VkBrindle_ParamNameLabel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    LabelTextStep::draw (g, { label.getText(), "Robot Medium", 0.6f * (float) label.getHeight(),
                              LabelTextStep::textColour (label), label.getLocalBounds(),
                              label.getJustificationType(), 1, 0.5f });
}

juce::Font VkBrindle_ParamNameLabel::getLabelFont (juce::Label& label)
{
    return label.getFont();
}
