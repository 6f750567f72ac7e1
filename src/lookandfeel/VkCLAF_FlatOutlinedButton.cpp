/*
 * Draws a flat button as a face 2 px in from each side, in the button's off colour and framed in a
 * fixed dark grey. The caption is centred in medium weight, and its colour comes from this look's
 * own colour table by toggle state.
 */
#include "lookandfeel/VkCLAF_FlatOutlinedButton.h"

#include "lookandfeel/LookHelpers.h"
#include "lookandfeel/ToggleFaceParts.h"

void VkCLAF_FlatOutlinedButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                      bool, bool)
{
    const auto face = LookHelpers::reducedClamped (button.getLocalBounds(), 2, 0);

    g.setColour (button.findColour (juce::TextButton::buttonColourId));
    g.fillRect (face);
    g.setColour (juce::Colour (0xFF242424u));
    g.drawRect (face, 1);
}

void VkCLAF_FlatOutlinedButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto& text = button.getButtonText();

    // The arrow captions are single narrow characters: drawn larger to read as well.
    const auto scale = (text == "<" || text == ">") ? 0.68f : 0.6f;

    // For a 30 px button the arrow captions are 20.4 px high and the others 18 px. Colours set on
    // the button itself are not read here.
    ToggleFaceParts::drawCaption (g, text, LookHelpers::fontFor ("Robot Medium", scale * (float) button.getHeight(), true),
                                  ToggleFaceParts::toggleTextColour (*this, button.getToggleState()),
                                  button.getLocalBounds(), juce::Justification::centred, 0.3f);
}
