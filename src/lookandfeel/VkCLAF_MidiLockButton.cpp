/*
 * Draws a channel-lock toggle by handing the face to ToggleFaceParts::drawLampFace with the hover
 * flag, and the caption to ToggleFaceParts::drawCaption.
 */
#include "lookandfeel/VkCLAF_MidiLockButton.h"

#include "lookandfeel/LookHelpers.h"
#include "lookandfeel/ToggleFaceParts.h"

void VkCLAF_MidiLockButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                  bool isMouseOverButton, bool)
{
    ToggleFaceParts::drawLampFace (g, button, isMouseOverButton);
}

void VkCLAF_MidiLockButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    // The caption is bold at 0.78 of the button's height, in the toggle text colour found through
    // the button.
    ToggleFaceParts::drawCaption (g, button.getButtonText(),
                                  LookHelpers::fontFor ("Robot Bold", 0.78f * (float) button.getHeight(), true),
                                  ToggleFaceParts::toggleTextColour (button), button.getLocalBounds(),
                                  juce::Justification::centred, 0.3f);
}
