/*
 * Draws a power button as a faint wash plus a fixed-size icon path, whose colour depends only on
 * the toggle state. Hover and pressed arguments are ignored.
 */
#include "lookandfeel/VkBrindle_CLAF_PowerButton.h"

#include "resources/PowerIconPathData.h"

void VkBrindle_CLAF_PowerButton::drawButtonBackground (juce::Graphics& g, juce::Button&, const juce::Colour&, bool, bool)
{
    // This is a mostly transparent dark wash over the whole bounds, the same in every state.
    g.fillAll (juce::Colour (0x31121212u));
}

void VkBrindle_CLAF_PowerButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    // A fixed size whatever the button's: about 20 px from (3.5, 3.4).
    g.setColour (juce::Colour (button.getToggleState() ? 0xCCFFFFFFu : 0xEE212121u));
    // The path is scaled first and then translated, so the offset is in pixels, not in path units.
    g.fillPath (PowerIconPathData::create(), juce::AffineTransform::scale (0.04f).translated (3.0f, 3.4f));
}
