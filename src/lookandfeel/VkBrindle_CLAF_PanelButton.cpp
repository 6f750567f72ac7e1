/*
 * Draws a two-layer toggle panel and a state-coloured caption. The background is repainted from
 * scratch on each call, and hover and pressed arguments are ignored by both methods. The caption
 * colour comes from this look's own colour table rather than from the button's colours.
 */
#include "lookandfeel/VkBrindle_CLAF_PanelButton.h"

#include "lookandfeel/LookHelpers.h"
#include "lookandfeel/ToggleFaceParts.h"

void VkBrindle_CLAF_PanelButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                       bool, bool)
{
    const auto w = button.getWidth();
    const auto h = button.getHeight();

    juce::Path panel;
    // All four corners are rounded with radius 2. The same path is reused below, shrunk, for the
    // inner panel.
    panel.addRoundedRectangle (0.0f, 0.0f, (float) w, (float) h, 2.0f, 2.0f, true, true, true, true);
    g.setColour (juce::Colours::black);
    g.fillPath (panel);

    // When the button is off, only the black panel shows; the light inner panel is the on
    // indicator.
    if (! button.getToggleState())
        return;

    // Scaled about the integer centre, so an odd size leaves one more dark
    // pixel at the right and bottom than at the left and top.
    panel.applyTransform (juce::AffineTransform::scale (0.9f, 0.9f, (float) (w / 2), (float) (h / 2)));
    g.setColour (juce::Colour (0xFFCFCFCFu));
    g.fillPath (panel);
}

void VkBrindle_CLAF_PanelButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto on = button.getToggleState();

    // findColour is this look's own, so a textColourOnId set on the button itself has no effect
    // here.
    ToggleFaceParts::drawCaption (g, button.getButtonText(),
                                  LookHelpers::fontFor ("Robot Bold", 0.83f * (float) button.getHeight(), true),
                                  on ? findColour (juce::TextButton::textColourOnId) : juce::Colour (0xFF777777u),
                                  button.getLocalBounds(), juce::Justification::centred, 0.3f);
}
