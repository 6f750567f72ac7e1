/*
 * Draws snapshot buttons as a flat face shrunk by reducedClamped, in the button's on or off colour
 * by toggle state. The caption is centred in bold Nevis at a fixed size.
 */
#include "lookandfeel/VkCLAF_CircleButton.h"

#include "lookandfeel/LookHelpers.h"
#include "lookandfeel/ToggleFaceParts.h"

void VkCLAF_CircleButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool, bool)
{
    // The colour is found through the button, so a colour set on the button itself is preferred to
    // the look's. Hover and the pressed flag change nothing.
    g.setColour (button.findColour (button.getToggleState() ? juce::TextButton::buttonOnColourId
                                                            : juce::TextButton::buttonColourId));
    g.fillRect (LookHelpers::reducedClamped (button.getLocalBounds(), 1, 1));
}

void VkCLAF_CircleButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    // A fixed size: the eight snapshot digits stay alike whatever the header's height.
    ToggleFaceParts::drawCaption (g, button.getButtonText(), LookHelpers::fontFor ("Nevis", 13.0f, true),
                                  ToggleFaceParts::toggleTextColour (button), button.getLocalBounds(),
                                  juce::Justification::centred, 0.3f);
}
