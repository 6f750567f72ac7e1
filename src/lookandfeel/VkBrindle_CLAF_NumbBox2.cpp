/*
 * Draws a number box from the label's own colours, justification and minimum horizontal scale,
 * with a bold font at 60% of the label's height, and outlines it last.
 */
#include "lookandfeel/VkBrindle_CLAF_NumbBox2.h"

#include "lookandfeel/LookHelpers.h"

void VkBrindle_CLAF_NumbBox2::drawLabel (juce::Graphics& g, juce::Label& label)
{
    g.fillAll (label.findColour (juce::Label::backgroundColourId));

    const auto font = LookHelpers::fontFor ("Robot Medium", 0.6f * (float) label.getHeight(), true);
    g.setFont (font);

    const auto textArea = label.getBorderSize().subtractedFrom (label.getLocalBounds());
    // As many lines as whole font heights fit in the text area, with at least one: a 30 px area
    // with an 18 px font gives one line.
    const auto lines = juce::jmax (1, (int) ((float) textArea.getHeight() / font.getHeight()));

    g.setColour (label.findColour (juce::Label::textColourId));
    g.drawFittedText (label.getText(), textArea, label.getJustificationType(), lines,
                      label.getMinimumHorizontalScale());

    // The outline is drawn after the text so that text reaching the edge cannot cover it.
    g.setColour (label.findColour (juce::Label::outlineColourId));
    g.drawRect (label.getLocalBounds());
}

juce::Font VkBrindle_CLAF_NumbBox2::getLabelFont (juce::Label& label)
{
    return label.getFont();
}
