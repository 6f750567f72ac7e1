/*
 * Draws a flat rectangular body and a caption. Both methods read the button's own down state
 * through the shared helper, so the body and caption switch together; the pressed argument is
 * ignored. A caption is drawn only when the area helper provides an area.
 */
#include "lookandfeel/VkBrindle_CLAF_RndRstButton.h"

#include "lookandfeel/ButtonLookDrawing.h"
#include "lookandfeel/LookHelpers.h"

namespace
{
// Compares the button's state with buttonDown rather than trusting the isButtonDown argument.
bool isDown (const juce::Button& button)
{
    return button.getState() == juce::Button::buttonDown;
}
} // namespace

void VkBrindle_CLAF_RndRstButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                        bool isMouseOverButton, bool)
{
    juce::Colour colour;

    if (isDown (button))
    {
        colour = button.findColour (juce::TextButton::buttonOnColourId);
    }
    else if (button.getName() == "RndRst Button Small")
    {
        colour = juce::Colours::transparentBlack;
    }
    else
    {
        // With an amount of 0, both contrasting and brighter leave the colour unchanged. Hover
        // moves it 0.15 towards its contrast and then brightens it by 0.15.
        const auto amount = isMouseOverButton ? 0.15f : 0.0f;
        colour = button.findColour (juce::TextButton::buttonColourId).contrasting (amount).brighter (amount);
    }

    juce::Path body;
    body.addRectangle (button.getLocalBounds().toFloat());
    g.setColour (colour);
    g.fillPath (body);
}

void VkBrindle_CLAF_RndRstButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    // The same 0.85 height is used both to ask the helper for an area and as the font height.
    const auto height = 0.85f * (float) button.getHeight();
    const auto area = LookHelpers::indentedCaptionArea (button, height);

    // When the helper gives no area, nothing is drawn, not even a clipped caption.
    if (! area)
        return;

    const auto colour = button.findColour (isDown (button) ? juce::TextButton::textColourOnId
                                                           : juce::TextButton::textColourOffId);
    ButtonLookDrawing::drawCaption (g, button, LookHelpers::fontFor ("Robot Bold", height, true), colour, *area,
                                    juce::Justification::centred, 0.3f);
}
