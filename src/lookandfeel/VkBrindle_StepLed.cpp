/*
 * Draws a step LED as a dark rounded box with a smaller rounded inset whose colour follows the
 * button's toggle state. rebuild makes both paths and caches the size. drawButtonBackground calls
 * it again only when the button's size differs from the cached one.
 */
#include "lookandfeel/VkBrindle_StepLed.h"

namespace
{
constexpr juce::uint32 boxColour = 0xFF101010;
constexpr juce::uint8 insetAlpha = 0xFD;
constexpr float cornerSize = 4.0f;
} // namespace

void VkBrindle_StepLed::rebuild (int width, int height)
{
    cachedBounds = { width, height };

    outerPath.clear();
    outerPath.addRoundedRectangle (0.0f, 0.0f, (float) width, (float) height, cornerSize);

    // Scaled about the whole-pixel centre, corners included.
    innerPath = outerPath;
    // The scale centre is truncated to whole pixels: width 25 scales about x 12 and height 15
    // about y 7.
    innerPath.applyTransform (juce::AffineTransform::scale (0.86f, 0.7f, (float) (int) ((float) width * 0.5f),
                                                            (float) (int) ((float) height * 0.5f)));
}

void VkBrindle_StepLed::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                              bool, bool)
{
    const auto width = button.getWidth();
    const auto height = button.getHeight();

    // A zero-width button returns before anything is built, so cachedBounds keeps its empty state.
    if (width <= 0)
        return;

    // Paths are rebuilt only on a size change; repeated paints at one size reuse them.
    if (cachedBounds.getWidth() != width || cachedBounds.getHeight() != height)
        rebuild (width, height);

    g.setColour (juce::Colour (boxColour));
    g.fillPath (outerPath);

    const auto colourId = button.getToggleState() ? juce::TextButton::buttonOnColourId
                                                  : juce::TextButton::buttonColourId;
    g.setColour (button.findColour (colourId).withAlpha (insetAlpha));
    g.fillPath (innerPath);
}

void VkBrindle_StepLed::drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool)
{
}
