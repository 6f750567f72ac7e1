/*
 * Draws a toggle as a flat grey fill chosen by toggle state and hover, with a black frame on top.
 * The caption is medium weight in one fixed colour per toggle state, passed to
 * ButtonLookDrawing::drawTextOrArrow.
 */
#include "lookandfeel/VkCLAF_MidiMuteButton.h"

#include "lookandfeel/ButtonLookDrawing.h"
#include "lookandfeel/LookHelpers.h"

void VkCLAF_MidiMuteButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                  bool isMouseOverButton, bool)
{
    const auto on = button.getToggleState();
    // On fills are light greys and off fills dark ones; hovering picks the lighter of each pair.
    const juce::uint32 fill = on ? (isMouseOverButton ? 0xFFD0D0D0 : 0xFFCCCCCC)
                                 : (isMouseOverButton ? 0xFF2B2B2B : 0xFF161616);
    g.fillAll (juce::Colour (fill));
    ButtonLookDrawing::drawFrame (g, button, juce::Colours::black);
}

void VkCLAF_MidiMuteButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    // The font height is truncated to whole pixels: a 30 px button gives 0.72 × 30 = 21.6, so 21.
    const auto height = (float) (int) (0.72f * (float) button.getHeight());
    const juce::uint32 colour = button.getToggleState() ? 0xFF121212 : 0xFF9F9F9F;
    ButtonLookDrawing::drawTextOrArrow (g, button, LookHelpers::fontFor ("Robot Medium", height, true), juce::Colour (colour));
}
