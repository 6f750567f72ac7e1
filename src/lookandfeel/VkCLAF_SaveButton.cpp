#include "lookandfeel/VkCLAF_SaveButton.h"

#include "lookandfeel/ButtonLookDrawing.h"
#include "resources/SaveIconPathData.h"

void VkCLAF_SaveButton::drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool, bool)
{
}

void VkCLAF_SaveButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto w = (float) button.getWidth();
    const auto h = (float) button.getHeight();

    // Fitted into a square of side h, then drawn at 0.81 of that about the origin.
    ButtonLookDrawing::fillIconFitted (g, SaveIconPathData::create(), { 0.175f * w, 0.138f * h, h, h },
                                       button.isMouseButtonDown() ? juce::Colours::black : juce::Colours::white,
                                       juce::AffineTransform::scale (0.81f));
}
