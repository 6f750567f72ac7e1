/*
 * Draws a flat, outlined combo box and its drop-down list. The four list methods pass straight to
 * the shared PopupMenuDrawing helpers, with this look as the colour source and, for items, the
 * comboListStyle. The box is filled and outlined with colours looked up on the look itself, then
 * ComboBoxDrawing draws the small arrow in the button area the framework passes.
 */
#include "lookandfeel/VkCLAF_OutlinedComboBox.h"

#include "lookandfeel/ComboBoxDrawing.h"
#include "lookandfeel/LookHelpers.h"
#include "lookandfeel/PopupMenuDrawing.h"

// The width and height are not passed on; the helper gets only the look and the graphics context.
void VkCLAF_OutlinedComboBox::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    PopupMenuDrawing::fillBackground (*this, g);
}

void VkCLAF_OutlinedComboBox::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                const juce::String& text, const juce::String& shortcutKeyText,
                                const juce::Drawable* icon, const juce::Colour* textColour)
{
    PopupMenuDrawing::drawItem (*this, PopupMenuDrawing::comboListStyle, g, area, isSeparator, isActive, isHighlighted,
                                isTicked, hasSubMenu, text, shortcutKeyText, icon, textColour);
}

void VkCLAF_OutlinedComboBox::drawPopupMenuSectionHeader (juce::Graphics& g, const juce::Rectangle<int>& area,
                                         const juce::String& sectionName)
{
    PopupMenuDrawing::drawSectionHeader (*this, g, area, sectionName);
}

void VkCLAF_OutlinedComboBox::drawPopupMenuUpDownArrow (juce::Graphics& g, int width, int height, bool isScrollUpArrow)
{
    PopupMenuDrawing::drawScrollArrow (*this, g, width, height, isScrollUpArrow);
}

void VkCLAF_OutlinedComboBox::drawComboBox (juce::Graphics& g, int width, int height, bool, int buttonX, int buttonY,
                           int buttonW, int buttonH, juce::ComboBox& box)
{
    // The look's own colours: the owner styles these boxes through the look.
    g.fillAll (juce::LookAndFeel::findColour (juce::ComboBox::backgroundColourId));
    g.setColour (juce::LookAndFeel::findColour (juce::ComboBox::outlineColourId));
    // The outline spans the whole box from the origin, with the 1-px line drawn inside the
    // rectangle's edges.
    g.drawRect (juce::Rectangle<float> ((float) width, (float) height), 1.0f);

    ComboBoxDrawing::fillSmallArrow (g, box, buttonX, buttonY, buttonW, buttonH);
}

juce::Font VkCLAF_OutlinedComboBox::getComboBoxFont (juce::ComboBox& box)
{
    // The font height follows the box: 0.68 of its height, so a 25-px box gets a 17-px font.
    return LookHelpers::fontFor ("Robot Medium", 0.68f * (float) box.getHeight(), true);
}
