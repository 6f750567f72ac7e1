#include "lookandfeel/VkBrindle_CLAF_FlatTabButton.h"

#include "lookandfeel/TabButtonCaption.h"

void VkBrindle_CLAF_FlatTabButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                         bool, bool)
{
    const auto w = button.getWidth();
    const auto h = button.getHeight();
    const auto bodyWidth = juce::jmax (0, w - 4);

    g.setColour (button.findColour (button.getToggleState() ? juce::TextButton::buttonOnColourId
                                                            : juce::TextButton::buttonColourId));
    g.fillRect (2, 0, bodyWidth, juce::jmax (0, h));

    // On the row just below the button's own (y = h): it shows only where the
    // parent lets the button paint beyond its bounds.
    g.setColour (juce::Colour (lineColour));
    g.fillRect (2, juce::jmax (0, h), bodyWidth, 1);
}

void VkBrindle_CLAF_FlatTabButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto id = button.getToggleState() ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId;

    TabButtonCaption::draw (g, button, "Robot Medium", juce::LookAndFeel::findColour (id));
}
