/*
 * Paints the whole Free/Sync slide switch as the button's background, in layers: hover frame,
 * rounded track, shadowed knob with its rim, then both captions. Sizes are fractions of the
 * button's width and height truncated to whole pixels, and colours come from the button's colour
 * ids. The text override draws nothing, and the two font and width overrides pass straight to the
 * classic framework rules.
 */
#include "lookandfeel/VkBrindle_CLAF_LfoRateSyncButton.h"

#include "lookandfeel/LookHelpers.h"
#include "lookandfeel/ToggleFaceParts.h"

void VkBrindle_CLAF_LfoRateSyncButton::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                                             const juce::Colour&, bool isMouseOverButton, bool)
{
    const auto w = button.getWidth();
    const auto h = button.getHeight();
    const auto fw = (float) w;
    const auto fh = (float) h;
    const auto knobColour = button.findColour (juce::TextButton::buttonOnColourId);

    if (isMouseOverButton)
        ToggleFaceParts::drawSwitchHoverFrame (g, w, h);

    // On a 100 × 40 button the track is (15, 18, 70, 20).
    const auto tx = (int) (0.15f * fw);
    const auto ty = (int) (0.465f * fh);
    const auto tw = juce::jmax (0, w - 2 * tx);
    const auto th = juce::jmax (0, (int) (0.5f * fh));

    juce::Path track;
    track.addRoundedRectangle ((float) tx, (float) ty, (float) tw, (float) th, 8.0f);
    g.setColour (button.findColour (juce::TextButton::buttonColourId));
    g.fillPath (track);
    g.setColour (LookHelpers::withAlphaByte (knobColour, ToggleFaceParts::onFrameAlpha));
    g.strokePath (track, juce::PathStrokeType (1.0f));

    // Knob positions are fractions of the track's width, measured from the button's left edge.
    const auto ftw = (float) tw;
    // With that track, d is 21 and x is 58 when on or 19 when off, so the on knob spans 58..79
    // inside a track spanning 15..85.
    const auto d = (int) (0.31f * ftw);
    const auto x = (int) ((button.getToggleState() ? 0.836f : 0.28f) * ftw);
    // This centres the knob vertically in the track using integer halves; for the example, 18 + 10
    // − 10 gives 18.
    const auto y = ty + th / 2 - d / 2;
    const juce::Rectangle<float> knob ((float) x, (float) y, (float) d, (float) d);

    // A knob under 2 px has no shadow: the framework's shadow needs a radius of at least 1.
    if (const auto radius = d / 2; radius >= 1)
    {
        juce::Path knobShape;
        knobShape.addEllipse (knob);
        const juce::DropShadow shadow (juce::Colours::black, radius,
                                       { (int) (0.08f * (float) d), (int) (0.15f * (float) d) });
        shadow.drawForPath (g, knobShape);
    }

    g.setColour (knobColour);
    g.fillEllipse (knob);
    g.setColour (LookHelpers::withAlphaByte (knobColour.brighter (0.1f), 0x4C));
    g.drawEllipse (knob, 0.02f * fw);

    // Both words always show, in one colour: the knob's side says which holds.
    const auto half = juce::jmin ((int) (0.5f * fw), w);
    const auto captionHeight = (int) (0.38f * fh);
    const auto font = LookHelpers::fontFor ("Robot Medium", 0.33f * fh, true);
    const auto colour = button.findColour (juce::TextButton::textColourOnId);

    ToggleFaceParts::drawCaption (g, "Free", font, colour, { 0, 0, w - half, captionHeight },
                                  juce::Justification::centredLeft, 0.5f);
    ToggleFaceParts::drawCaption (g, "Sync", font, colour, { w - half, 0, w - half, captionHeight },
                                  juce::Justification::centredRight, 0.5f);
}

juce::Font VkBrindle_CLAF_LfoRateSyncButton::getTextButtonFont (juce::TextButton& button, int buttonHeight)
{
    return LookAndFeel_V2::getTextButtonFont (button, buttonHeight);
}

void VkBrindle_CLAF_LfoRateSyncButton::drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool)
{
}

int VkBrindle_CLAF_LfoRateSyncButton::getTextButtonWidthToFitText (juce::TextButton& button, int buttonHeight)
{
    return LookAndFeel_V2::getTextButtonWidthToFitText (button, buttonHeight);
}
