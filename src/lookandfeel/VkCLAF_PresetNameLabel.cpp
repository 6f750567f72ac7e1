/*
 * Draws the label's text through LabelTextStep, centred inside its border at 0.8 of the label's
 * height (a 40-px label gives 32), in the label's text colour.
 */
#include "lookandfeel/VkCLAF_PresetNameLabel.h"

#include "lookandfeel/LabelTextStep.h"

void VkCLAF_PresetNameLabel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    LabelTextStep::draw (g, { label.getText(), "Robot Bold", 0.8f * (float) label.getHeight(),
                              LabelTextStep::textColour (label), LabelTextStep::areaInsideBorder (label),
                              juce::Justification::centred, 1, 0.5f });
}

juce::Font VkCLAF_PresetNameLabel::getLabelFont (juce::Label& label)
{
    return label.getFont();
}
