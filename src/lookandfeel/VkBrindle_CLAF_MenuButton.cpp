/*
 * Paints the header menu buttons in fixed colours. The background fills the whole button and
 * frames it; the text step hands the caption or arrow to the shared button helper with a bold font
 * sized from the button's height.
 */
#include "lookandfeel/VkBrindle_CLAF_MenuButton.h"

#include "lookandfeel/ButtonLookDrawing.h"
#include "lookandfeel/LookHelpers.h"

void VkBrindle_CLAF_MenuButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                      bool isMouseOverButton, bool)
{
    g.fillAll (juce::Colour (isMouseOverButton ? 0xFF444444u : 0xFF323232u));
    ButtonLookDrawing::drawFrame (g, button, juce::Colour (0xFF121212u));
}

void VkBrindle_CLAF_MenuButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    // The height is truncated to whole pixels: a 25 px button gets a 17 px font.
    const auto height = (float) (int) (0.68f * (float) button.getHeight());
    ButtonLookDrawing::drawTextOrArrow (g, button, LookHelpers::fontFor ("Robot Bold", height, true),
                                        juce::Colour (0xFFCCCCCCu));
}
