/*
 * Draws a two-position polarity bar with a "+" and "-" caption over its halves. The toggle state
 * alone decides both the position of the lit block and which sign is dark. The button's text,
 * hover and pressed arguments are ignored.
 */
#include "lookandfeel/VkBrindle_CLAF_PolarityButton.h"

#include "lookandfeel/LookHelpers.h"
#include "lookandfeel/ToggleFaceParts.h"

void VkBrindle_CLAF_PolarityButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                          bool, bool)
{
    const auto w = button.getWidth();
    const auto h = button.getHeight();

    g.setColour (button.findColour (juce::TextButton::buttonColourId));
    g.fillRect (button.getLocalBounds());

    // The block is a little narrower than half, so its two positions leave a gap.
    const auto margin = juce::jmax (1, (int) (0.05f * (float) h));
    const auto innerWidth = juce::jmax (0, w - 2 * margin);
    const auto innerHeight = juce::jmax (0, h - 2 * margin);
    // With w = 40 and h = 20, the margin is 1, the inner size is 38 by 18, and rest is 20. The
    // block is then 18 wide, spanning x 1 to 19 when off and 20 to 38 when on.
    const auto rest = juce::jmin ((int) (0.51f * (float) w), innerWidth);
    // The on position starts at the truncated half width, while the off position starts at the
    // margin.
    const auto x = button.getToggleState() ? (int) (0.5f * (float) w) : margin;

    g.setColour (button.findColour (juce::TextButton::buttonOnColourId));
    g.fillRect (x, margin, innerWidth - rest, innerHeight);
}

void VkBrindle_CLAF_PolarityButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto w = button.getWidth();
    const auto h = button.getHeight();
    // The font height is truncated to whole pixels, so h = 20 gives 19 rather than 19.2.
    const auto font = LookHelpers::fontFor ("Robot Bold", (float) (int) (0.96f * (float) h), true);
    // The plus area runs from 0 to w - half and the minus area starts at w - half, so with w = 40
    // each half is 20 wide.
    const auto half = juce::jmin ((int) (0.5f * (float) w), w);
    const juce::Rectangle<int> plusArea (0, 0, w - half, h);
    const juce::Rectangle<int> minusArea (w - half, 0, w - half, h);

    // Dark over the lit block ("-" when on), grey over the unlit half.
    const juce::Colour litSign (0xFF020202u), unlitSign (0xFF959595u);
    const auto on = button.getToggleState();

    // The two signs take opposite colours, so exactly one of them is dark, the one over the lit
    // block.
    ToggleFaceParts::drawCaption (g, "+", font, on ? unlitSign : litSign, plusArea, juce::Justification::centred, 0.5f);
    ToggleFaceParts::drawCaption (g, "-", font, on ? litSign : unlitSign, minusArea, juce::Justification::centred, 0.5f);
}
