/*
 * Draws a panel title as bold text 0.8 of the label's height, placed by the label's justification,
 * above a faint 1-px underline.
 */
#include "lookandfeel/VkBrindle_PanelLabel.h"

#include "lookandfeel/LabelTextStep.h"

void VkBrindle_PanelLabel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    const auto w = label.getWidth();
    const auto h = label.getHeight();
    const auto barX = (int) (0.03f * (float) w);

    g.setColour (juce::Colour (0x59000000u));
    // For a label 100 × 40, barX is 3 and the bar runs 94 px from x 3 at y 38; jmax keeps the
    // width at zero on very narrow labels.
    g.fillRect (barX, h - 2, juce::jmax (0, w - 2 * barX), 1);

    const auto textHeight = h - juce::jmin (h, (int) (0.03f * (float) h));

    LabelTextStep::draw (g, { label.getText(), "Robot Bold", 0.8f * (float) h, LabelTextStep::textColour (label),
                              { 0, 0, w, textHeight }, label.getJustificationType(), 1, 0.5f });
}

juce::Font VkBrindle_PanelLabel::getLabelFont (juce::Label& label)
{
    return label.getFont();
}
