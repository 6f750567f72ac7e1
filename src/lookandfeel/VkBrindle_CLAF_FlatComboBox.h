#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** Flat combo box with a darker line along its bottom edge. Its menus (the
    lists of its boxes, and every menu opened with this look, such as the
    plug-in and preset menus) are rounded with a light edge and use the
    regular face. Message thread. */
class VkBrindle_CLAF_FlatComboBox : public VkBrindle_CLAF_Common
{
public:
    VkBrindle_CLAF_FlatComboBox() = default;

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutKeyText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;
    void drawPopupMenuSectionHeader (juce::Graphics&, const juce::Rectangle<int>& area,
                                     const juce::String& sectionName) override;
    void drawPopupMenuUpDownArrow (juce::Graphics&, int width, int height, bool isScrollUpArrow) override;

    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY,
                       int buttonW, int buttonH, juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_CLAF_FlatComboBox)
};
