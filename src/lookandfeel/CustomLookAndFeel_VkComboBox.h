/*
 * Declares the combo-box look on the shared look base. It overrides the popup-menu drawing, the
 * box body and the box font, and exposes the body's fill as a constant.
 */
#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** Shaded, button-like combo box on a dark rounded body; its list in the plain
    menu style with a stronger minimum squeeze. Message thread. */
class CustomLookAndFeel_VkComboBox : public VkBrindle_CLAF_Common
{
public:
    CustomLookAndFeel_VkComboBox() = default;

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

    /* ARGB fill that drawComboBox passes to juce::Colour for the rounded body. */
    static constexpr juce::uint32 body = 0xF9040404;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CustomLookAndFeel_VkComboBox)
};
