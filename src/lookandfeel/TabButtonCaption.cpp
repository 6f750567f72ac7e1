/*
 * Chooses the caption height by whether the text is an arrow, sets that font and the caller's
 * colour, then fits the text only when the layout leaves room.
 */
#include "lookandfeel/TabButtonCaption.h"

#include "lookandfeel/LookHelpers.h"

namespace TabButtonCaption
{
void draw (juce::Graphics& g, const juce::TextButton& button, const juce::String& typefaceKey, juce::Colour colour)
{
    const auto& text = button.getButtonText();
    const auto isArrow = text == ">" || text == "<";
    // On a 25-px button an arrow gets 17 px and other text 15 px.
    const auto font = LookHelpers::fontFor (typefaceKey, (isArrow ? 0.68f : 0.6f) * (float) button.getHeight(), true);

    g.setFont (font);
    g.setColour (colour);

    if (const auto area = LookHelpers::indentedCaptionArea (button, font.getHeight()))
        g.drawFittedText (text, *area, juce::Justification::centred, 1, 0.5f);
}
} // namespace TabButtonCaption
