/*
 * Draws a flat combo box with an inset panel and routes the popup-menu hooks through
 * PopupMenuDrawing. Those hooks use the plain background and the combo-list item style, unlike the
 * rounded header style of FlatComboBox. The box is a background fill with a panel in
 * buttonColourId inset by a margin that scales with its size, plus a small arrow.
 */
#include "lookandfeel/VkBrindle_CLAF_FlatComboBox2.h"

#include "lookandfeel/ComboBoxDrawing.h"
#include "lookandfeel/LookHelpers.h"
#include "lookandfeel/PopupMenuDrawing.h"

void VkBrindle_CLAF_FlatComboBox2::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    PopupMenuDrawing::fillBackground (*this, g);
}

void VkBrindle_CLAF_FlatComboBox2::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                const juce::String& text, const juce::String& shortcutKeyText,
                                const juce::Drawable* icon, const juce::Colour* textColour)
{
    // comboListStyle is what sets these items apart from the header style in FlatComboBox.
    PopupMenuDrawing::drawItem (*this, PopupMenuDrawing::comboListStyle, g, area, isSeparator, isActive, isHighlighted,
                                isTicked, hasSubMenu, text, shortcutKeyText, icon, textColour);
}

void VkBrindle_CLAF_FlatComboBox2::drawPopupMenuSectionHeader (juce::Graphics& g, const juce::Rectangle<int>& area,
                                         const juce::String& sectionName)
{
    PopupMenuDrawing::drawSectionHeader (*this, g, area, sectionName);
}

void VkBrindle_CLAF_FlatComboBox2::drawPopupMenuUpDownArrow (juce::Graphics& g, int width, int height, bool isScrollUpArrow)
{
    PopupMenuDrawing::drawScrollArrow (*this, g, width, height, isScrollUpArrow);
}

void VkBrindle_CLAF_FlatComboBox2::drawComboBox (juce::Graphics& g, int width, int height, bool, int buttonX, int buttonY,
                           int buttonW, int buttonH, juce::ComboBox& box)
{
    g.fillAll (box.findColour (juce::ComboBox::backgroundColourId));

    // Each margin is a fraction of its side with a floor of 2 px. Example: a 200 × 30 box gives dx
    // = 4 and dy = 3, so the panel is (4, 3, 192, 24). A 50 px wide box gets dx = 2, because the 2
    // % of its width truncates to 1.
    const auto dx = juce::jmax (2, (int) (0.02f * (float) width));
    const auto dy = juce::jmax (2, (int) (0.1f * (float) height));
    g.setColour (box.findColour (juce::ComboBox::buttonColourId));
    // reducedClamped is used for the inset rather than a plain reduce.
    g.fillRect (LookHelpers::reducedClamped (juce::Rectangle<int> (width, height), dx, dy));

    // The arrow is drawn last, so it sits over the panel.
    ComboBoxDrawing::fillSmallArrow (g, box, buttonX, buttonY, buttonW, buttonH);
}

juce::Font VkBrindle_CLAF_FlatComboBox2::getComboBoxFont (juce::ComboBox& box)
{
    // The font height follows the box's height: a 30 px box gets a 19.5 px font.
    return LookHelpers::fontFor ("Robot Bold", 0.65f * (float) box.getHeight(), true);
}
