#include "lookandfeel/VkBrindle_CLAF_TieMuteButton.h"

#include "lookandfeel/LookHelpers.h"
#include "lookandfeel/ToggleFaceParts.h"

void VkBrindle_CLAF_TieMuteButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                         bool isMouseOverButton, bool)
{
    const auto on = button.getToggleState();

    g.setColour (juce::Colour (on ? 0xDDFFFFFFu : 0xFF393939u));
    g.fillRect (button.getLocalBounds());

    if (isMouseOverButton)
        ToggleFaceParts::drawHoverFrame (g, button.getWidth(), button.getHeight(), on);
}

void VkBrindle_CLAF_TieMuteButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    // Sixteen step columns share one look: their owner sets the text colours
    // once on it, so a colour on a single button is not read.
    ToggleFaceParts::drawCaption (g, button.getButtonText(),
                                  LookHelpers::fontFor ("Robot Medium", 0.83f * (float) button.getHeight(), true),
                                  ToggleFaceParts::toggleTextColour (*this, button.getToggleState()),
                                  button.getLocalBounds(), juce::Justification::centred, 0.3f);
}
