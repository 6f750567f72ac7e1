/*
 * Draws a push button as a frame in its off colour. While the pressed flag is set, the frame and a
 * solid fill use its on colour instead. The caption is centred in medium weight within an area
 * from LookHelpers::indentedCaptionArea.
 */
#include "lookandfeel/VkCLAF_CopyPastePushButton.h"

#include "lookandfeel/ButtonLookDrawing.h"
#include "lookandfeel/LookHelpers.h"

void VkCLAF_CopyPastePushButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                       bool, bool isButtonDown)
{
    const auto colour = button.findColour (isButtonDown ? juce::TextButton::buttonOnColourId
                                                        : juce::TextButton::buttonColourId);
    ButtonLookDrawing::drawFrame (g, button, colour);

    // The fill comes after the frame and covers the whole button in the frame's colour.
    if (isButtonDown)
        g.fillAll (colour);
}

void VkCLAF_CopyPastePushButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    // Whole pixels, the product in single precision (20 px high gives 14, not 13).
    const auto height = (float) (int) (0.7f * (float) button.getHeight());
    const auto font = LookHelpers::fontFor ("Robot Medium", height, true);
    const auto area = LookHelpers::indentedCaptionArea (button, height);

    // With no caption area there is nothing to draw.
    if (! area)
        return;

    // The text colour follows the button's own mouse-down state, not the isButtonDown argument
    // given to the background.
    const auto colour = button.findColour (button.isMouseButtonDown() ? juce::TextButton::textColourOnId
                                                                      : juce::TextButton::textColourOffId);
    ButtonLookDrawing::drawCaption (g, button, font, colour, *area, juce::Justification::centred, 0.1f);
}
