/*
 * Draws a fixed caption string in bold italic light grey, ignoring the label's own text and
 * colours.
 */
#include "lookandfeel/VkCLAF_CompanyLabel.h"

#include "lookandfeel/LabelTextStep.h"

void VkCLAF_CompanyLabel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    const auto w = label.getWidth();
    const auto h = label.getHeight();
    const auto x = (int) (0.05f * (float) w);

    // The text box is inset by 5 % of the width at each side and loses up to 2 px at the bottom;
    // jmax keeps both sizes non-negative.
    LabelTextStep::draw (g, { "Velkor", "Robot Bold Italic", 0.8f * (float) h, juce::Colour (0xFFD0D0D0u),
                              { x, 0, juce::jmax (0, w - 2 * x), juce::jmax (0, h - juce::jmin (2, h)) },
                              juce::Justification::centred, 1, 0.5f });
}

juce::Font VkCLAF_CompanyLabel::getLabelFont (juce::Label& label)
{
    return label.getFont();
}
