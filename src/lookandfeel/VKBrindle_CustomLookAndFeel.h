#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** The editor's default look: installed as the framework's default, it draws
    every control that has no look of its own (plain text buttons, among them
    the buttons of message boxes), the message boxes themselves, menus opened
    without a look (such as the MIDI-learn menu) and the tooltips, and resolves
    every typeface name of the editor.

    Text buttons: a plain body in the button's own colour, a caption in this
    look's own caption colour that neither hover, press nor disabling change.
    Disabled menu items read like enabled ones (the MIDI-learn menu's
    information line). Message thread. */
class VKBrindle_CustomLookAndFeel : public VkBrindle_CLAF_Common
{
public:
    VKBrindle_CustomLookAndFeel() = default;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOverButton, bool isButtonDown) override;

    /** Alert fonts are fractions of the button height, so a look with taller
        buttons gets larger text. */
    juce::Font getAlertWindowTitleFont() override;
    juce::Font getAlertWindowMessageFont() override;
    juce::Font getAlertWindowFont() override;

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutKeyText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;
    void drawPopupMenuSectionHeader (juce::Graphics&, const juce::Rectangle<int>& area,
                                     const juce::String& sectionName) override;
    void drawPopupMenuUpDownArrow (juce::Graphics&, int width, int height, bool isScrollUpArrow) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VKBrindle_CustomLookAndFeel)
};
