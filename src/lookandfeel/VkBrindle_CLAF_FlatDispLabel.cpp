/*
 * Draws a label's text in a fixed light colour on one line, squeezed to at most half width when
 * needed, starting a tenth of the way down.
 */
#include "lookandfeel/VkBrindle_CLAF_FlatDispLabel.h"

#include "lookandfeel/LabelTextStep.h"

void VkBrindle_CLAF_FlatDispLabel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    const auto h = label.getHeight();
    // Example: h = 30 gives top = 3, an area of (0, 3, w, 27) and a 28.5 px font. The jmin keeps
    // top inside the height.
    const auto top = juce::jmin (h, (int) (0.1f * (float) h));

    LabelTextStep::draw (g, { label.getText(), "Robot Bold", 0.95f * (float) h, juce::Colour (0xFFD4D4D4u),
                              { 0, top, label.getWidth(), h - top }, juce::Justification::centred, 1, 0.5f });
}

juce::Font VkBrindle_CLAF_FlatDispLabel::getLabelFont (juce::Label& label)
{
    return label.getFont();
}
