#include "lookandfeel/VkCLAF_CustomKeyCompKeyButton.h"

#include "lookandfeel/LookHelpers.h"
#include "lookandfeel/ToggleFaceParts.h"

void VkCLAF_CustomKeyCompKeyButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                          bool isMouseOverButton, bool)
{
    const auto key = LookHelpers::reducedClamped (button.getLocalBounds(), 1, 1);
    const auto off = button.findColour (juce::TextButton::buttonColourId);

    if (button.getToggleState())
    {
        // The on colour at 70 % over the key's off colour, so a lit key keeps a trace of it.
        const auto lit = button.findColour (juce::TextButton::buttonOnColourId)
                             .brighter (isMouseOverButton ? 0.8f : 0.3f);
        g.setColour (off);
        g.fillRect (key);
        g.setColour (LookHelpers::withAlphaByte (lit, ToggleFaceParts::onFrameAlpha));
        g.fillRect (key);
    }
    else
    {
        g.setColour (isMouseOverButton ? off.brighter (0.6f) : off);
        g.fillRect (key);
    }

    g.setColour (juce::Colour (0xFF040404u));
    g.drawRect (key, 1);
}

void VkCLAF_CustomKeyCompKeyButton::drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool)
{
    // A key shows its state by colour alone.
}
