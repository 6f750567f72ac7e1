/*
 * Passes each label's text to the shared label text step in a fixed face over the whole label,
 * border ignored. The text stays on one line and may squeeze to 0.3 of its width.
 */
#include "lookandfeel/VkBrindle_CLAF_BaseMidiNoteLabel.h"

#include "lookandfeel/LabelTextStep.h"

void VkBrindle_CLAF_BaseMidiNoteLabel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    LabelTextStep::draw (g, { label.getText(), "Robot Medium", 0.7f * (float) label.getHeight(),
                              LabelTextStep::textColour (label), label.getLocalBounds(),
                              juce::Justification::centred, 1, 0.3f });
}

juce::Font VkBrindle_CLAF_BaseMidiNoteLabel::getLabelFont (juce::Label& label)
{
    return label.getFont();
}
