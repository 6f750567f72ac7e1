/*
 * Drawing helpers shared by button looks. fillRimAndFace layers two rounded fills through
 * fillRounded. drawTextOrArrow chooses font and justification, then draws through drawCaption.
 * fillIconFitted scales a path into an area. The fill, caption and icon helpers return without
 * drawing when their area is empty.
 */
#include "lookandfeel/ButtonLookDrawing.h"

#include "lookandfeel/LookHelpers.h"

namespace ButtonLookDrawing
{
int faceInset (int width) noexcept
{
    // Width 30 gives trunc(1.5) = 1, raised to 2; width 100 gives 5.
    return juce::jmax (2, (int) (0.05 * width));
}

void fillRimAndFace (juce::Graphics& g, const juce::Button& button, juce::Colour rim, juce::Colour face)
{
    const auto bounds = button.getLocalBounds();
    const auto d = faceInset (button.getWidth());

    fillRounded (g, bounds.toFloat(), 0.4f, rim);
    // The face is inset by d on every side, so the rim shows as a band about d wide around it.
    fillRounded (g, LookHelpers::reducedClamped (bounds, d, d).toFloat(), 1.5f, face);
}

void fillRounded (juce::Graphics& g, juce::Rectangle<float> area, float cornerSize, juce::Colour colour)
{
    if (area.isEmpty())
        return;

    g.setColour (colour);
    g.fillRoundedRectangle (area, cornerSize);
}

void drawFrame (juce::Graphics& g, const juce::Button& button, juce::Colour colour)
{
    g.setColour (colour);
    g.drawRect (button.getLocalBounds().toFloat(), 1.0f);
}

void drawCaption (juce::Graphics& g, const juce::TextButton& button, const juce::Font& font, juce::Colour colour,
                  juce::Rectangle<int> area, juce::Justification justification, float minimumHorizontalScale)
{
    if (area.isEmpty())
        return;

    g.setFont (font);
    g.setColour (colour);
    g.drawFittedText (button.getButtonText(), area, justification, 1, minimumHorizontalScale);
}

void drawTextOrArrow (juce::Graphics& g, const juce::TextButton& button, const juce::Font& baseFont, juce::Colour colour)
{
    const auto area = LookHelpers::indentedCaptionArea (button, baseFont.getHeight());

    // With no caption area, nothing is drawn.
    if (! area)
        return;

    const auto text = button.getButtonText();

    if (text == "Q" || text == "R")
        drawCaption (g, button, LookHelpers::fontFor ("Arrows", 0.95f * (float) button.getHeight(), true), colour,
                     *area, juce::Justification::centredTop, 0.5f);
    else
        drawCaption (g, button, baseFont, colour, *area, juce::Justification::centred, 0.5f);
}

void fillIconFitted (juce::Graphics& g, const juce::Path& icon, juce::Rectangle<float> area, juce::Colour colour,
                     const juce::AffineTransform& afterFit)
{
    if (area.isEmpty() || icon.isEmpty())
        return;

    g.setColour (colour);
    // followedBy applies afterFit after the fit, so afterFit works in the area's coordinates
    // rather than the icon's design coordinates.
    g.fillPath (icon, icon.getTransformToScaleToFit (area, true, juce::Justification::centred).followedBy (afterFit));
}
} // namespace ButtonLookDrawing
