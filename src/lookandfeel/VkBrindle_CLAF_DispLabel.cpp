/*
 * Draws a label's text in a fixed dark colour, sized from the label's height and fitted inside its
 * border.
 */
#include "lookandfeel/VkBrindle_CLAF_DispLabel.h"

#include "lookandfeel/LabelTextStep.h"

void VkBrindle_CLAF_DispLabel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    const auto area = LabelTextStep::areaInsideBorder (label);
    const auto fontHeight = 0.78f * (float) label.getHeight();
    // Example: a label 20 px high gives a 15.6 px font. An area 40 px high then fits 2 lines, and
    // the jmax still gives one line when the area is shorter than the font.
    const auto lines = juce::jmax (1, (int) ((float) area.getHeight() / fontHeight));

    LabelTextStep::draw (g, { label.getText(), "Robot Bold", fontHeight, juce::Colour (0xFF2A2A2Au), area,
                              juce::Justification::centred, lines, label.getMinimumHorizontalScale() });
}

juce::Font VkBrindle_CLAF_DispLabel::getLabelFont (juce::Label& label)
{
    return label.getFont();
}
