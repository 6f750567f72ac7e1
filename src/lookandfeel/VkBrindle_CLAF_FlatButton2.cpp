#include "lookandfeel/VkBrindle_CLAF_FlatButton2.h"

#include "lookandfeel/LookHelpers.h"
#include "lookandfeel/ToggleFaceParts.h"

void VkBrindle_CLAF_FlatButton2::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                       bool, bool)
{
    const auto w = button.getWidth();
    const auto h = button.getHeight();
    const auto on = button.getToggleState();
    const auto off = button.findColour (juce::TextButton::buttonColourId);

    // The inset follows the width alone, so a strip of equal-width buttons
    // shows equal panels whatever its height.
    const auto inset = juce::jmax (2, (int) (0.1 * w));

    ToggleFaceParts::InsetFace face;
    face.face = off;
    face.inner = LookHelpers::reducedClamped (button.getLocalBounds(), inset, inset);
    face.innerColour = on ? button.findColour (juce::TextButton::buttonOnColourId) : off;
    face.frame = ToggleFaceParts::toggleFrameColour (button);
    ToggleFaceParts::drawInsetFace (g, w, h, face);

    ToggleFaceParts::drawCaption (g, button.getButtonText(), LookHelpers::fontFor ("Robot Bold", 0.61f * (float) h, true),
                                  ToggleFaceParts::toggleTextColour (button), button.getLocalBounds(),
                                  juce::Justification::centred, 0.1f);
}

void VkBrindle_CLAF_FlatButton2::drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool)
{
    // The caption is part of the background, so it is drawn once.
}
