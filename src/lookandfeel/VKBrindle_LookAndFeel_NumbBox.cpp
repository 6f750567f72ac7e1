/*
 * Draws a step box label in one pass: the background, then the text at 0.84 of the height, then a
 * frame whose thickness follows the pointer.
 */
#include "lookandfeel/VKBrindle_LookAndFeel_NumbBox.h"

#include "lookandfeel/LookHelpers.h"

void VKBrindle_LookAndFeel_NumbBox::drawLabel (juce::Graphics& g, juce::Label& label)
{
    const auto bounds = label.getLocalBounds();

    g.fillAll (label.findColour (juce::Label::backgroundColourId));

    // Text and frame multiply their existing alpha by this factor, so a colour already at half
    // alpha ends at a quarter on a disabled label.
    const auto alpha = label.isEnabled() ? 1.0f : 0.5f;

    g.setColour (label.findColour (juce::Label::textColourId).withMultipliedAlpha (alpha));
    g.setFont (LookHelpers::fontFor ("Robot Medium", 0.84f * (float) label.getHeight(), true));
    g.drawFittedText (label.getText(), bounds, label.getJustificationType(), 1, 0.3f);

    // The thick frame marks the box the pointer is on, not an editor inside it.
    g.setColour (label.findColour (juce::Label::outlineColourId).withMultipliedAlpha (alpha));
    g.drawRect (bounds, label.isMouseOver (false) ? 4 : 1);
}

juce::Font VKBrindle_LookAndFeel_NumbBox::getLabelFont (juce::Label& label)
{
    return label.getFont();
}
