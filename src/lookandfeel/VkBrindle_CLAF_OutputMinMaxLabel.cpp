/*
 * Draws a fixed caption with a thin underline. The label's text only chooses which caption is
 * shown, and the label's own font is not used; sizes come from the label's width and height.
 */
#include "lookandfeel/VkBrindle_CLAF_OutputMinMaxLabel.h"

#include "lookandfeel/LabelTextStep.h"

void VkBrindle_CLAF_OutputMinMaxLabel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    const auto w = label.getWidth();
    const auto h = label.getHeight();
    const auto textHeight = (int) (0.98f * (float) h);
    const auto colour = LabelTextStep::textColour (label);

    LabelTextStep::draw (g, { label.getText() == "rnd" ? "RND" : "Output", "Robot Medium", (float) textHeight, colour,
                              { 0, 0, w, textHeight }, juce::Justification::centred, 1, 0.5f });

    // The 1-px bar runs from 16% to 84% of the width, just below the text. With w = 100 and h =
    // 20, the text is 19 high and the bar is at y 19, from x 16, 68 wide.
    const auto barX = (int) (0.16f * (float) w);
    g.setColour (colour);
    g.fillRect (barX, textHeight + (int) (0.01f * (float) h), juce::jmax (0, w - 2 * barX), 1);
}

juce::Font VkBrindle_CLAF_OutputMinMaxLabel::getLabelFont (juce::Label& label)
{
    return label.getFont();
}
