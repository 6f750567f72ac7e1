/*
 * Draws the whole on/off switch inside drawButtonBackground, in this order: hover frame, track,
 * knob and caption. drawButtonText is empty, and the font and width queries return
 * LookAndFeel_V2's results, so of these overrides only the background paints anything.
 */
#include "lookandfeel/vkCLAF_OnOffSwitch.h"

#include "lookandfeel/LookHelpers.h"
#include "lookandfeel/ToggleFaceParts.h"

void vkCLAF_OnOffSwitch::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                               bool isMouseOverButton, bool)
{
    const auto w = button.getWidth();
    const auto h = button.getHeight();
    const auto fw = (float) w;
    const auto on = button.getToggleState();

    // Drawn first: the track covers it except outside its rounded corners.
    if (isMouseOverButton)
        ToggleFaceParts::drawSwitchHoverFrame (g, w, h);

    g.setColour (juce::Colour (0xFF222222u));
    g.fillRoundedRectangle (button.getLocalBounds().toFloat(), 4.2f);

    // For a 100 x 40 switch: d = 31, the knob's x is 63 when on and 10 when off, its y is 20 - 15
    // = 5 by integer division, and its rim is 2 px wide.
    const auto d = (int) (0.31f * fw);
    const juce::Rectangle<float> knob ((float) (int) ((on ? 0.635f : 0.103f) * fw), (float) (h / 2 - d / 2),
                                       (float) d, (float) d);
    g.setColour (juce::Colour (0xFFDCDCDCu));
    g.fillEllipse (knob);
    g.setColour (juce::Colour (0x66C4C4C4u));
    g.drawEllipse (knob, 0.02f * fw);

    // The caption stands on the side away from the knob.
    const auto area = LookHelpers::reducedClamped (button.getLocalBounds(), (int) (0.15f * fw), (int) (0.1f * (float) h));
    // With insets of trunc (0.15 w) and trunc (0.1 h), a 100 x 40 switch leaves an area 32 high,
    // so the font is trunc 22.08 = 22.
    ToggleFaceParts::drawCaption (g, on ? "ON" : "OFF",
                                  LookHelpers::fontFor ("Robot Medium", (float) (int) (0.69f * (float) area.getHeight()), true),
                                  juce::Colour (0xFFEEEEEEu), area,
                                  on ? juce::Justification::centredLeft : juce::Justification::centredRight, 0.5f);
}

juce::Font vkCLAF_OnOffSwitch::getTextButtonFont (juce::TextButton& button, int buttonHeight)
{
    return LookAndFeel_V2::getTextButtonFont (button, buttonHeight);
}

void vkCLAF_OnOffSwitch::drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool)
{
}

int vkCLAF_OnOffSwitch::getTextButtonWidthToFitText (juce::TextButton& button, int buttonHeight)
{
    return LookAndFeel_V2::getTextButtonWidthToFitText (button, buttonHeight);
}
