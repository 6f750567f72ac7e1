/*
 * Draws a rim-and-face toggle with a state frame, a hover frame and a caption. The background is
 * built in layers, and later layers paint over earlier ones: face, state frame, then hover frame.
 * The caption size is picked by an exact text match.
 */
#include "lookandfeel/VkBrindle_CLAF_SlaveButton.h"

#include "lookandfeel/ButtonLookDrawing.h"
#include "lookandfeel/LookHelpers.h"

namespace
{
constexpr juce::uint32 slaveHoverFrameColour = 0x99DDDDDD;
constexpr juce::uint8 onFrameAlpha = 0xB3;
} // namespace

void VkBrindle_CLAF_SlaveButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                       bool isMouseOverButton, bool)
{
    const auto on = button.getToggleState();
    const auto rim = button.findColour (juce::TextButton::buttonColourId);

    // When off, the face uses the rim colour, so the body is a single colour.
    ButtonLookDrawing::fillRimAndFace (g, button, rim, on ? button.findColour (juce::TextButton::buttonOnColourId) : rim);
    // When off, the frame is drawn in the rim colour and blends in. When on, it takes
    // textColourOnId with its alpha replaced by 0xB3.
    ButtonLookDrawing::drawFrame (g, button, on ? LookHelpers::withAlphaByte (button.findColour (juce::TextButton::textColourOnId),
                                                                               onFrameAlpha)
                                                : rim);

    // The hover frame is drawn last, over the state frame.
    if (isMouseOverButton)
        ButtonLookDrawing::drawFrame (g, button, juce::Colour (slaveHoverFrameColour));
}

void VkBrindle_CLAF_SlaveButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto share = button.getButtonText() == "Custom" ? 0.85f : 0.68f;
    // The height is rounded to whole pixels. At a height of 25, "Custom" gets 21, from 21.25, and
    // any other text gets 17.
    const auto height = (float) juce::roundToInt (share * (float) button.getHeight());
    const auto colour = button.findColour (button.getToggleState() ? juce::TextButton::textColourOnId
                                                                   : juce::TextButton::textColourOffId);
    ButtonLookDrawing::drawCaption (g, button, LookHelpers::fontFor ("Robot Bold", height, true), colour,
                                    button.getLocalBounds(), juce::Justification::centred, 0.3f);
}
