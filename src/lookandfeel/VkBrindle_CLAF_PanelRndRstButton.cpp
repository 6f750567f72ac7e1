/*
 * Draws a rounded face, inset on a dark ground, and a caption. The face colour follows the
 * isButtonDown argument and hover, while the caption colour follows the button's own state.
 * Neither method keeps anything between calls.
 */
#include "lookandfeel/VkBrindle_CLAF_PanelRndRstButton.h"

#include "lookandfeel/ButtonLookDrawing.h"
#include "lookandfeel/LookHelpers.h"

namespace
{
// Painted over the whole bounds first, so the inset margin around the face shows this colour.
constexpr juce::uint32 groundColour = 0xFF121212;
} // namespace

void VkBrindle_CLAF_PanelRndRstButton::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                                             const juce::Colour&, bool, bool isButtonDown)
{
    g.fillAll (juce::Colour (groundColour));

    // Products in single precision: 50 px high gives an inset of 4, not 3.
    const auto dx = juce::jmax (2, (int) (0.05f * (float) button.getWidth()));
    // Both insets are at least 2. A width of 100 gives dx 5, while a width of 30 gives 1.5, which
    // truncates to 1 and is raised to 2.
    const auto dy = juce::jmax (2, (int) (0.08f * (float) button.getHeight()));

    // When pressed, the face uses buttonOnColourId. Otherwise it uses buttonColourId, darkened by
    // 0.2 only while the pointer is over the button.
    auto colour = button.findColour (isButtonDown ? juce::TextButton::buttonOnColourId : juce::TextButton::buttonColourId);

    if (! isButtonDown && button.isMouseOver (false))
        colour = colour.darker (0.2f);

    ButtonLookDrawing::fillRounded (g, LookHelpers::reducedClamped (button.getLocalBounds(), dx, dy).toFloat(), 1.0f, colour);
}

void VkBrindle_CLAF_PanelRndRstButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    // The caption checks getState rather than the isButtonDown flag that the face used, so each
    // follows its own source.
    const auto colour = button.findColour (button.getState() == juce::Button::buttonDown ? juce::TextButton::textColourOnId
                                                                                          : juce::TextButton::textColourOffId);
    ButtonLookDrawing::drawCaption (g, button, LookHelpers::fontFor ("Robot Bold", 0.7f * (float) button.getHeight(), true),
                                    colour, button.getLocalBounds(), juce::Justification::centred, 0.3f);
}
