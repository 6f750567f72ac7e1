#include "lookandfeel/VkCLAF_MidiPanicButton.h"

#include "lookandfeel/ButtonLookDrawing.h"
#include "lookandfeel/LookHelpers.h"

namespace
{
constexpr juce::uint32 panicBodyColour = 0xFF2B2B2B;

// The face: the whole width, less a dark strip at the bottom of at least 2
// pixels, 3 % of the height in single precision (100 px high gives 3).
juce::Rectangle<int> faceArea (const juce::Button& button)
{
    const auto h = button.getHeight();
    const auto strip = juce::jmin (h, juce::jmax (2, (int) (0.03f * (float) h)));
    return { 0, 0, button.getWidth(), h - strip };
}
} // namespace

void VkCLAF_MidiPanicButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                   bool, bool isButtonDown)
{
    ButtonLookDrawing::fillRounded (g, button.getLocalBounds().toFloat(), 1.0f, juce::Colour (panicBodyColour));
    ButtonLookDrawing::fillRounded (g, faceArea (button).toFloat(), 1.0f,
                                    button.findColour (isButtonDown ? juce::TextButton::buttonOnColourId
                                                                    : juce::TextButton::buttonColourId));
}

void VkCLAF_MidiPanicButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    // The look's own colours: the owner sets them on the look.
    const auto colour = juce::LookAndFeel::findColour (button.isMouseButtonDown() ? juce::TextButton::textColourOnId
                                                                                  : juce::TextButton::textColourOffId);
    ButtonLookDrawing::drawCaption (g, button, LookHelpers::fontFor ("Robot Bold", 0.7f * (float) button.getHeight(), true),
                                    colour, faceArea (button), juce::Justification::centred, 0.5f);
}
