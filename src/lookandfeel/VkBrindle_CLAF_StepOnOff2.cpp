/*
 * Draws a step on/off toggle by delegating to shared toggle-face helpers. The background uses the
 * lamp face with the hover flag, and the caption is "ON" or "OFF" as chosen by the toggle state.
 * The pressed argument is not used by either method.
 */
#include "lookandfeel/VkBrindle_CLAF_StepOnOff2.h"

#include "lookandfeel/LookHelpers.h"
#include "lookandfeel/ToggleFaceParts.h"

void VkBrindle_CLAF_StepOnOff2::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                      bool isMouseOverButton, bool)
{
    // Only the hover flag is passed on; the face gets no pressed state from here.
    ToggleFaceParts::drawLampFace (g, button, isMouseOverButton);
}

void VkBrindle_CLAF_StepOnOff2::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    // The state is the caption; the owner's text (a parameter name) is not shown.
    ToggleFaceParts::drawCaption (g, button.getToggleState() ? "ON" : "OFF",
                                  LookHelpers::fontFor ("Robot Bold", 0.72f * (float) button.getHeight(), true),
                                  ToggleFaceParts::toggleTextColour (button), button.getLocalBounds(),
                                  juce::Justification::centred, 0.3f);
}
