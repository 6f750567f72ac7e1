/*
 * Draws a tab-style text button as a rounded box with a vertical gradient, a light inner highlight
 * and a dark outline. Its corners are squared wherever the button is connected to a neighbour. The
 * base colour is derived from the passed background colour, adjusted for focus, enabled state,
 * pressing and hover in that order. The caption colour comes from this look's own table when on,
 * and from a fixed grey when off.
 */
#include "lookandfeel/VkBrindle_CLAF_TabButton.h"

#include "lookandfeel/LookHelpers.h"
#include "lookandfeel/TabButtonCaption.h"

VkBrindle_CLAF_TabButton::VkBrindle_CLAF_TabButton()
{
    // All but the tooltip text colour again, same values: this look's table
    // equals the base's.
    setOwnColours (11);
}

void VkBrindle_CLAF_TabButton::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                                     const juce::Colour& backgroundColour, bool isMouseOverButton,
                                                     bool isButtonDown)
{
    // Keyboard focus, including focus on a child, raises the saturation to 1.3 times, while
    // without focus it is 0.9 times. The alpha is 0.9 times when enabled and 0.5 times when
    // disabled.
    auto base = backgroundColour.withMultipliedSaturation (button.hasKeyboardFocus (true) ? 1.3f : 0.9f)
                    .withMultipliedAlpha (button.isEnabled() ? 0.9f : 0.5f);

    // Pressing contrasts twice as much as hovering, and pressing takes precedence.
    if (isButtonDown)
        base = base.contrasting (0.2f);
    else if (isMouseOverButton)
        base = base.contrasting (0.1f);

    // One pixel is taken off each size so the 1-px stroke at the 0.5 offset stays inside the
    // bounds. A button 1 pixel or smaller in either size draws nothing.
    const auto width = (float) button.getWidth() - 1.0f;
    const auto height = (float) button.getHeight() - 1.0f;

    if (width <= 0.0f || height <= 0.0f)
        return;

    const auto left = button.isConnectedOnLeft();
    const auto right = button.isConnectedOnRight();
    const auto top = button.isConnectedOnTop();
    const auto bottom = button.isConnectedOnBottom();

    juce::Path outline;
    // A corner is rounded only if neither of its sides is connected. For example, a button
    // connected on the left gets square top-left and bottom-left corners.
    outline.addRoundedRectangle (0.5f, 0.5f, width, height, 4.0f, 4.0f,
                                 ! (left || top), ! (right || top), ! (left || bottom), ! (right || bottom));

    g.setGradientFill (juce::ColourGradient::vertical (base.brighter (0.05f), 0.0f, base.darker (0.1f), height));
    g.fillPath (outline);

    const auto alpha = base.getFloatAlpha();
    const auto brightness = base.getBrightness();

    // The highlight alpha is 0.4 times alpha times brightness squared. With alpha 0.9 and
    // brightness 0.5, that gives 0.09, so dark tabs get almost no highlight.
    g.setColour (LookHelpers::withAlphaFraction (juce::Colours::white, 0.4f * alpha * brightness * brightness));
    // The highlight is shifted down 1 px and compressed vertically by (height - 1.6) / height, so
    // it stays inside the outline.
    g.strokePath (outline, juce::PathStrokeType (1.0f),
                  juce::AffineTransform::translation (0.0f, 1.0f).scaled (1.0f, (height - 1.6f) / height));

    // The dark outline is drawn last, on the unshifted path, so it sits over the highlight's
    // edges.
    g.setColour (LookHelpers::withAlphaFraction (juce::Colours::black, 0.4f * alpha));
    g.strokePath (outline, juce::PathStrokeType (1.0f));
}

void VkBrindle_CLAF_TabButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    // The qualified LookAndFeel::findColour reads this look's table, so a textColourOnId set on
    // the button itself is not used.
    const auto colour = button.getToggleState() ? juce::LookAndFeel::findColour (juce::TextButton::textColourOnId)
                                                : juce::Colour (captionOffColour);

    TabButtonCaption::draw (g, button, "Robot Bold", colour);
}
