/*
 * Holds drawing steps the toggle looks share. drawInsetFace paints the face, the optional outline,
 * the inner panel and the square frame, in that order. drawLampFace builds an InsetFace from a
 * button's colours and state and hands it over. The frame and text colour helpers choose by toggle
 * state. The hover frames draw over a finished face, and drawCaption fits one line of text.
 */
#include "lookandfeel/ToggleFaceParts.h"

#include "lookandfeel/LookHelpers.h"

namespace ToggleFaceParts
{
void drawInsetFace (juce::Graphics& g, int w, int h, const InsetFace& face)
{
    const juce::Rectangle<float> bounds (0.0f, 0.0f, (float) w, (float) h);

    g.setColour (face.face);
    g.fillRoundedRectangle (bounds, 0.4f);

    if (face.outline.has_value())
    {
        g.setColour (*face.outline);
        g.drawRoundedRectangle (bounds, 0.4f, 1.0f);
    }

    g.setColour (face.innerColour);
    g.fillRoundedRectangle (face.inner.toFloat(), 0.9f);

    g.setColour (face.frame);
    // The square frame comes last, so it covers the corners of the rounded outline.
    g.drawRect (0, 0, w, h, 1);
}

juce::Colour toggleFrameColour (const juce::Button& button)
{
    return button.getToggleState()
               ? LookHelpers::withAlphaByte (button.findColour (juce::TextButton::textColourOnId), onFrameAlpha)
               : button.findColour (juce::TextButton::buttonColourId);
}

void drawLampFace (juce::Graphics& g, const juce::Button& button, bool isMouseOverButton)
{
    const auto w = button.getWidth();
    const auto h = button.getHeight();
    const auto off = button.findColour (juce::TextButton::buttonColourId);
    const auto lit = button.findColour (juce::TextButton::buttonOnColourId);

    // The insets never fall below 2 px: a 30 x 15 button gets 2 and 2, and a 100 x 40 one gets 5
    // and 4.
    const auto dx = juce::jmax (2, (int) (0.05 * w));
    const auto dy = juce::jmax (2, (int) (0.1 * h));

    InsetFace face;
    face.face = off;
    face.outline = juce::Colour (0xFF030303u);
    face.inner = LookHelpers::reducedClamped (juce::Rectangle<int> (w, h), dx, dy);
    // An off button fills the panel with the face colour, so the panel merges into the face.
    face.innerColour = button.getToggleState() ? (isMouseOverButton ? lit.darker (0.12f) : lit) : off;
    face.frame = toggleFrameColour (button);
    drawInsetFace (g, w, h, face);
}

void drawHoverFrame (juce::Graphics& g, int w, int h, bool on)
{
    // The thickness truncates: a 50-px button gets 1 px and a 100-px one gets 3 px.
    const auto thickness = (int) (0.03f * (float) w);

    if (thickness <= 0)
        return;

    g.setColour (juce::Colour (on ? 0xCC000000u : 0xCCFFFFFFu));
    g.drawRect (0, 0, w, h, thickness);
}

void drawSwitchHoverFrame (juce::Graphics& g, int w, int h)
{
    g.setColour (juce::Colour (0x44000000u));
    g.drawRect (0, 0, w, h, 1);
}

juce::Colour toggleTextColour (const juce::Button& button)
{
    return button.findColour (button.getToggleState() ? juce::TextButton::textColourOnId
                                                      : juce::TextButton::textColourOffId);
}

juce::Colour toggleTextColour (const juce::LookAndFeel& look, bool on)
{
    return look.findColour (on ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId);
}

void drawCaption (juce::Graphics& g, const juce::String& text, const juce::Font& font, juce::Colour colour,
                  juce::Rectangle<int> area, juce::Justification justification, float minimumHorizontalScale)
{
    // The early return also skips setting the font and colour, so the context keeps whatever the
    // caller last set.
    if (text.isEmpty() || area.isEmpty())
        return;

    g.setFont (font);
    g.setColour (colour);
    g.drawFittedText (text, area, justification, 1, minimumHorizontalScale);
}
} // namespace ToggleFaceParts
