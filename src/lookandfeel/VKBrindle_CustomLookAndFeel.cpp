/*
 * Implements the default look's overrides. Text buttons get a flat body and a fixed-face caption.
 * The alert fonts derive from the alert button height. All four popup-menu hooks forward to
 * PopupMenuDrawing, with this look as the colour source and the default item style. A button's
 * body colour comes from the button (its own, else this look's), while caption and menu colours
 * come only from this look's table. So a colour set on one button changes its body but not its
 * text.
 */
#include "lookandfeel/VKBrindle_CustomLookAndFeel.h"

#include "lookandfeel/LookHelpers.h"
#include "lookandfeel/PopupMenuDrawing.h"

void VKBrindle_CustomLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                        bool, bool)
{
    // The button's own colour (else this look's), not a parent's.
    const auto colourId = button.getToggleState() ? juce::TextButton::buttonOnColourId
                                                  : juce::TextButton::buttonColourId;
    // The passed colour and the hover and press flags are ignored, so the body changes only with
    // the toggle state.
    g.setColour (button.findColour (colourId, false));
    g.fillRect (button.getLocalBounds());
}

void VKBrindle_CustomLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    // A 24-px button gets an 18-px bold face; that height also sets the caption area's indents.
    const auto font = LookHelpers::fontFor ("Robot Medium", 0.75f * (float) button.getHeight(), true);
    g.setFont (font);

    // The caption colour belongs to the look (one per skin), never to a button.
    g.setColour (juce::LookAndFeel::findColour (button.getToggleState() ? juce::TextButton::textColourOnId
                                                                        : juce::TextButton::textColourOffId));

    // With no area the indents have used up the width and the caption is skipped.
    if (const auto area = LookHelpers::indentedCaptionArea (button, font.getHeight()))
        g.drawFittedText (button.getButtonText(), *area, juce::Justification::centred, 1);
}

juce::Font VKBrindle_CustomLookAndFeel::getAlertWindowTitleFont()
{
    // At an alert button height of 28 the title is 11.2 px, the message 19.6 px and the other
    // alert text 14 px.
    return LookHelpers::fontFor ("Robot Medium", 0.4f * (float) getAlertWindowButtonHeight(), true);
}

juce::Font VKBrindle_CustomLookAndFeel::getAlertWindowMessageFont()
{
    return LookHelpers::fontFor ("Robot Medium", 0.7f * (float) getAlertWindowButtonHeight(), true);
}

juce::Font VKBrindle_CustomLookAndFeel::getAlertWindowFont()
{
    return LookHelpers::fontFor ("Robot Medium", 0.5f * (float) getAlertWindowButtonHeight(), true);
}

void VKBrindle_CustomLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int, int)
{
    PopupMenuDrawing::fillBackground (*this, g);
}

void VKBrindle_CustomLookAndFeel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area,
                                                     bool isSeparator, bool isActive, bool isHighlighted,
                                                     bool isTicked, bool hasSubMenu, const juce::String& text,
                                                     const juce::String& shortcutKeyText, const juce::Drawable* icon,
                                                     const juce::Colour* textColour)
{
    // defaultMenuStyle's disabled opacity of 1.0 becomes alpha 255, so the dimming step leaves
    // disabled items unchanged.
    PopupMenuDrawing::drawItem (*this, PopupMenuDrawing::defaultMenuStyle, g, area, isSeparator, isActive,
                                isHighlighted, isTicked, hasSubMenu, text, shortcutKeyText, icon, textColour);
}

void VKBrindle_CustomLookAndFeel::drawPopupMenuSectionHeader (juce::Graphics& g, const juce::Rectangle<int>& area,
                                                              const juce::String& sectionName)
{
    PopupMenuDrawing::drawSectionHeader (*this, g, area, sectionName);
}

void VKBrindle_CustomLookAndFeel::drawPopupMenuUpDownArrow (juce::Graphics& g, int width, int height,
                                                            bool isScrollUpArrow)
{
    PopupMenuDrawing::drawScrollArrow (*this, g, width, height, isScrollUpArrow);
}
