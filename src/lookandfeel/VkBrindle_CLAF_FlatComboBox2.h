#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** Flat combo box: background, an inset panel in the button colour and a
    small arrow; its list in the plain menu style. Attached to most of the
    editor's drop-down menus. Message thread. */
class VkBrindle_CLAF_FlatComboBox2 : public VkBrindle_CLAF_Common
{
public:
    VkBrindle_CLAF_FlatComboBox2() = default;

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
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_CLAF_FlatComboBox2)
};
