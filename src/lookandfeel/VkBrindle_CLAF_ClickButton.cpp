#include "lookandfeel/VkBrindle_CLAF_ClickButton.h"

#include "lookandfeel/LookHelpers.h"
#include "lookandfeel/ToggleFaceParts.h"

VkBrindle_CLAF_ClickButton::VkBrindle_CLAF_ClickButton()
{
    // All but the tooltip text colour again, same values: the caption reads
    // this look's own table.
    setOwnColours (11);
}

void VkBrindle_CLAF_ClickButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                       bool isMouseOverButton, bool)
{
    // (w - 1, h - 1): the last column and row stay unpainted.
    juce::Path face;
    face.addRectangle (0.0f, 0.0f, (float) juce::jmax (0, button.getWidth() - 1),
                       (float) juce::jmax (0, button.getHeight() - 1));

    g.setColour (isMouseOverButton ? button.findColour (juce::TextButton::buttonOnColourId)
                                   : juce::Colour (0xFF262626u));
    g.fillPath (face);
}

void VkBrindle_CLAF_ClickButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto font = LookHelpers::fontFor ("Robot Bold", 0.83f * (float) button.getHeight(), true);

    // The caption follows a mouse button held on this button, from this
    // look's own table (the button's colours are the face's).
    const auto colour = findColour (button.isMouseButtonDown() ? juce::TextButton::buttonOnColourId
                                                                : juce::TextButton::buttonColourId);

    if (const auto area = LookHelpers::indentedCaptionArea (button, font.getHeight()))
        ToggleFaceParts::drawCaption (g, button.getButtonText(), font, colour, *area,
                                      juce::Justification::centred, 0.5f);
}
