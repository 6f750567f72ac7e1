/*
 * Combo box look. The four popup-menu hooks pass straight to the shared PopupMenuDrawing routines,
 * with items in the shaded combo-list style. drawComboBox paints a dark rounded body, a gradient
 * face one pixel in, a white highlight stroke and a black outline stroke, then the arrow.
 * getComboBoxFont sizes the text from the box height.
 */
#include "lookandfeel/CustomLookAndFeel_VkComboBox.h"

#include "lookandfeel/ComboBoxDrawing.h"
#include "lookandfeel/LookHelpers.h"
#include "lookandfeel/PopupMenuDrawing.h"

void CustomLookAndFeel_VkComboBox::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    PopupMenuDrawing::fillBackground (*this, g);
}

void CustomLookAndFeel_VkComboBox::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                const juce::String& text, const juce::String& shortcutKeyText,
                                const juce::Drawable* icon, const juce::Colour* textColour)
{
    PopupMenuDrawing::drawItem (*this, PopupMenuDrawing::shadedComboListStyle, g, area, isSeparator, isActive, isHighlighted,
                                isTicked, hasSubMenu, text, shortcutKeyText, icon, textColour);
}

void CustomLookAndFeel_VkComboBox::drawPopupMenuSectionHeader (juce::Graphics& g, const juce::Rectangle<int>& area,
                                         const juce::String& sectionName)
{
    PopupMenuDrawing::drawSectionHeader (*this, g, area, sectionName);
}

void CustomLookAndFeel_VkComboBox::drawPopupMenuUpDownArrow (juce::Graphics& g, int width, int height, bool isScrollUpArrow)
{
    PopupMenuDrawing::drawScrollArrow (*this, g, width, height, isScrollUpArrow);
}

void CustomLookAndFeel_VkComboBox::drawComboBox (juce::Graphics& g, int width, int height, bool, int buttonX, int buttonY,
                           int buttonW, int buttonH, juce::ComboBox& box)
{
    using namespace juce;

    g.setColour (Colour (body));
    // The full-size body in the body colour, with a corner of 4.2, frames the inner face.
    g.fillRoundedRectangle (Rectangle<float> ((float) width, (float) height), 4.2f);

    // Clamped at zero, so a box 2 pixels or smaller has an empty inside.
    const auto innerW = (float) jmax (0, width - 2), innerH = (float) jmax (0, height - 2);
    Path outline;
    outline.addRectangle (1.0f, 1.0f, innerW, innerH);

    const auto base = box.findColour (ComboBox::buttonColourId);
    const auto alpha = base.getFloatAlpha();
    // Brightness is the largest channel over 255; a largest channel of 128 gives about 0.5, so the
    // highlight's alpha becomes 0.4 * alpha * 0.25.
    const auto brightness = (float) jmax (base.getRed(), base.getGreen(), base.getBlue()) / 255.0f;

    // The gradient runs from 20 % brighter at the top to 25 % darker at innerH.
    g.setGradientFill (ColourGradient (base.brighter (0.2f), 0.0f, 0.0f, base.darker (0.25f), 0.0f, innerH, false));
    g.fillPath (outline);

    const PathStrokeType line (1.0f, PathStrokeType::mitered, PathStrokeType::butt);

    // The highlight is the outline squeezed towards the top; a box too low to
    // have an inside has nothing to squeeze.
    if (innerH > 0.0f)
    {
        g.setColour (LookHelpers::withAlphaFraction (Colours::white, 0.4f * alpha * brightness * brightness));
        // Each point becomes y' = (y + 1) * s. With innerH = 20, s = 0.92, so the outline's top at
        // 1 moves to 1.84 and its bottom at 21 moves to 20.24, just inside the black stroke.
        g.strokePath (outline, line,
                      AffineTransform::translation (0.0f, 1.0f).scaled (1.0f, (innerH - 1.6f) / innerH));
    }

    g.setColour (LookHelpers::withAlphaFraction (Colours::black, 0.4f * alpha));
    g.strokePath (outline, line);

    const auto x = (float) buttonX, y = (float) buttonY, w = (float) buttonW, h = (float) buttonH;
    Path arrow;
    // This arrow sits lower than fillSmallArrow's: flat top at 0.55 and tip at 0.75 of the button
    // height, versus 0.45 and 0.65.
    arrow.addTriangle (x + 0.5f * w, y + 0.75f * h, x + 0.7f * w, y + 0.55f * h, x + 0.3f * w, y + 0.55f * h);
    // Uses the arrow colour id rather than the text colour, dimmed to 0.3 alpha when disabled.
    g.setColour (ComboBoxDrawing::arrowColour (box, ComboBox::arrowColourId));
    g.fillPath (arrow);
}

juce::Font CustomLookAndFeel_VkComboBox::getComboBoxFont (juce::ComboBox& box)
{
    // A 25-pixel box gives a 17-pixel font.
    return LookHelpers::fontFor ("Robot Medium", 0.68f * (float) box.getHeight(), true);
}
