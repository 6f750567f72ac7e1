/*
 * Draws a toggle button as a flat fill that depends on its toggle state, adds a frame on hover,
 * and then draws a bold caption.
 */
#include "lookandfeel/VkBrindle_CLAF_FlatButton.h"

#include "lookandfeel/LookHelpers.h"
#include "lookandfeel/ToggleFaceParts.h"

void VkBrindle_CLAF_FlatButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                      bool isMouseOverButton, bool)
{
    const auto on = button.getToggleState();
    // When off, only the hue and saturation of buttonColourId remain, because the brightness is
    // forced to 0.15.
    const auto fill = on ? button.findColour (juce::TextButton::buttonOnColourId)
                         : button.findColour (juce::TextButton::buttonColourId).withBrightness (0.15f);

    juce::Path face;
    face.addRectangle (button.getLocalBounds().toFloat());
    g.setColour (fill);
    g.fillPath (face);

    // The frame is passed the toggle state so it can draw differently on an "on" face.
    if (isMouseOverButton)
        ToggleFaceParts::drawHoverFrame (g, button.getWidth(), button.getHeight(), on);
}

void VkBrindle_CLAF_FlatButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    // The font height follows the button's height: a 24 px button gets a 19.92 px font.
    const auto font = LookHelpers::fontFor ("Robot Bold", 0.83f * (float) button.getHeight(), true);

    // Nothing is drawn when indentedCaptionArea returns no area.
    if (const auto area = LookHelpers::indentedCaptionArea (button, font.getHeight()))
        ToggleFaceParts::drawCaption (g, button.getButtonText(), font,
                                      ToggleFaceParts::toggleTextColour (*this, button.getToggleState()), *area,
                                      juce::Justification::centred, 0.0f);
}
