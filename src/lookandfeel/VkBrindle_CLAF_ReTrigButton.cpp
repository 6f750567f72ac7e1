/*
 * Draws a rim-and-face button with a centred bold caption. Both methods check isMouseButtonDown
 * rather than the pressed argument, so the face and caption switch together while the mouse is
 * held. The caption size is picked by an exact text match.
 */
#include "lookandfeel/VkBrindle_CLAF_ReTrigButton.h"

#include "lookandfeel/ButtonLookDrawing.h"
#include "lookandfeel/LookHelpers.h"

void VkBrindle_CLAF_ReTrigButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                        bool, bool)
{
    // Held, the face takes the rim's colour: the whole body is one colour.
    const auto rim = button.findColour (juce::TextButton::buttonColourId);
    // While the mouse is held, the face is given the rim colour, so the rim and face read as a
    // single body.
    const auto face = button.isMouseButtonDown() ? rim : button.findColour (juce::TextButton::buttonOnColourId);
    ButtonLookDrawing::fillRimAndFace (g, button, rim, face);
}

void VkBrindle_CLAF_ReTrigButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto text = button.getButtonText();
    // The match is exact and case-sensitive. At a height of 30, "Save" or "Load" gets a 21.6-high
    // caption, and any other text gets 18.3.
    const auto share = (text == "Save" || text == "Load") ? 0.72f : 0.61f;

    // Against the face: textColourOffId while held, when the face is buttonColourId.
    const auto colour = button.findColour (button.isMouseButtonDown() ? juce::TextButton::textColourOffId
                                                                      : juce::TextButton::textColourOnId);
    // The caption colour is picked so it stays readable against whichever face colour was drawn.
    ButtonLookDrawing::drawCaption (g, button, LookHelpers::fontFor ("Robot Bold", share * (float) button.getHeight(), true),
                                    colour, button.getLocalBounds(), juce::Justification::centred, 0.3f);
}
