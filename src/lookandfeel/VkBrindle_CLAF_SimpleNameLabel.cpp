/*
 * Draws a framed, bold, centred caption. The colour is read through the label once and used for
 * both the frame and the text, and the label's own font is ignored.
 */
#include "lookandfeel/VkBrindle_CLAF_SimpleNameLabel.h"

#include "lookandfeel/LabelTextStep.h"

void VkBrindle_CLAF_SimpleNameLabel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    const auto colour = LabelTextStep::textColour (label);

    // The frame is drawn first, at alpha 0x99 of the text colour, so the text lies on top of it.
    g.setColour (colour.withAlpha ((juce::uint8) 0x99));
    g.drawRect (label.getLocalBounds());

    LabelTextStep::draw (g, { label.getText(), "Robot Bold", 0.7f * (float) label.getHeight(), colour,
                              label.getLocalBounds(), juce::Justification::centred, 1, 0.3f });
}

juce::Font VkBrindle_CLAF_SimpleNameLabel::getLabelFont (juce::Label& label)
{
    return label.getFont();
}
