/*
 * Draws a flat combo box and routes every popup-menu hook through PopupMenuDrawing with this look.
 * As a result, any menu opened with this look gets the rounded background and the header item
 * style, not only this box's list. The box itself is a background fill with a darker bottom row,
 * plus a small arrow in the button area the framework passes in.
 */
#include "lookandfeel/VkBrindle_CLAF_FlatComboBox.h"

#include "lookandfeel/ComboBoxDrawing.h"
#include "lookandfeel/LookHelpers.h"
#include "lookandfeel/PopupMenuDrawing.h"

void VkBrindle_CLAF_FlatComboBox::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    PopupMenuDrawing::fillRoundedBackground (*this, g, width, height);
}

void VkBrindle_CLAF_FlatComboBox::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                const juce::String& text, const juce::String& shortcutKeyText,
                                const juce::Drawable* icon, const juce::Colour* textColour)
{
    // headerMenuStyle is what sets these items apart from the combo-list style in FlatComboBox2.
    PopupMenuDrawing::drawItem (*this, PopupMenuDrawing::headerMenuStyle, g, area, isSeparator, isActive, isHighlighted,
                                isTicked, hasSubMenu, text, shortcutKeyText, icon, textColour);
}

void VkBrindle_CLAF_FlatComboBox::drawPopupMenuSectionHeader (juce::Graphics& g, const juce::Rectangle<int>& area,
                                         const juce::String& sectionName)
{
    PopupMenuDrawing::drawSectionHeader (*this, g, area, sectionName);
}

void VkBrindle_CLAF_FlatComboBox::drawPopupMenuUpDownArrow (juce::Graphics& g, int width, int height, bool isScrollUpArrow)
{
    PopupMenuDrawing::drawScrollArrow (*this, g, width, height, isScrollUpArrow);
}

void VkBrindle_CLAF_FlatComboBox::drawComboBox (juce::Graphics& g, int width, int height, bool, int buttonX, int buttonY,
                           int buttonW, int buttonH, juce::ComboBox& box)
{
    const auto background = box.findColour (juce::ComboBox::backgroundColourId);

    // The whole box is filled darker first and then painted over on every row but the last.
    // Example: at height 24, rows 0–22 get the background colour and row 23 stays darker. The jmax
    // keeps the height from going negative when the box has zero height.
    g.fillAll (background.darker (0.5f));
    g.setColour (background);
    g.fillRect (0, 0, width, juce::jmax (0, height - 1));

    ComboBoxDrawing::fillSmallArrow (g, box, buttonX, buttonY, buttonW, buttonH);
}

juce::Font VkBrindle_CLAF_FlatComboBox::getComboBoxFont (juce::ComboBox& box)
{
    // The font height follows the box's height: a 25 px box gets a 17 px font.
    return LookHelpers::fontFor ("Robot Medium", 0.68f * (float) box.getHeight(), true);
}
