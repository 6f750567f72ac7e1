/*
 * Gives each look held by the object the colours that stay the same in every skin, and implements
 * the base's skin switch and its empty hooks. The constructor colours the button, popup-menu,
 * combo-box, tab, slider and label looks once and leaves colours that follow the skin to derived
 * classes. setColourTheme normalises a skin number, stores it as themeIdBase plus the number,
 * loads that palette and then calls the virtual applyColours, through which a derived class
 * recolours its controls and forwards the skin. wholeNumberWithin snaps a value to a bounded whole
 * number.
 */
#include "gui/elements/VkBrindle_GuiCommon.h"

namespace
{
// Sets the off and on body colours and the off and on text colours of a TextButton look in one
// call; each look passed to it below gets its own fixed values.
void setFourButtonColours (juce::LookAndFeel& look, juce::uint32 off, juce::uint32 on, juce::uint32 textOff,
                           juce::uint32 textOn)
{
    look.setColour (juce::TextButton::buttonColourId, juce::Colour (off));
    look.setColour (juce::TextButton::buttonOnColourId, juce::Colour (on));
    look.setColour (juce::TextButton::textColourOffId, juce::Colour (textOff));
    look.setColour (juce::TextButton::textColourOnId, juce::Colour (textOn));
}

// The two flat combo looks and the outlined combo look all share this one light popup-menu scheme.
void setPopupMenuColours (juce::LookAndFeel& look)
{
    look.setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xFEDDDDDDu));
    look.setColour (juce::PopupMenu::textColourId, juce::Colour (0xFF121212u));
    look.setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0x77000000u));
    look.setColour (juce::PopupMenu::highlightedTextColourId, juce::Colour (0xFFEEEEEEu));
    look.setColour (juce::PopupMenu::headerTextColourId, juce::Colour (0xDD121212u));
}

void setComboColours (juce::LookAndFeel& look, juce::uint32 background, juce::uint32 text, juce::uint32 button)
{
    look.setColour (juce::ComboBox::backgroundColourId, juce::Colour (background));
    look.setColour (juce::ComboBox::arrowColourId, juce::Colour (0xFF454545u));
    look.setColour (juce::ComboBox::textColourId, juce::Colour (text));
    look.setColour (juce::ComboBox::buttonColourId, juce::Colour (button));
}
} // namespace

VkBrindle_GuiCommon::VkBrindle_GuiCommon()
{
    // The looks' own colours, which the skins do not change (the mode page
    // sets its tab texts again itself); everything that follows the skin is
    // set on the controls by the colour hooks.
    setFourButtonColours (VkBrindle_CLAF_StepOnOff2, 0xFF252525u, 0xFFD0D0D0u, 0xFFBFBFBFu, 0xFF282828u);

    setPopupMenuColours (VkBrindle_CLAF_FlatComboBox);
    setComboColours (VkBrindle_CLAF_FlatComboBox, 0xFF9F9F9Fu, 0xFF363636u, 0xFFCCCCCCu);

    setPopupMenuColours (VkBrindle_CLAF_FlatComboBox2);
    setComboColours (VkBrindle_CLAF_FlatComboBox2, 0xFF121212u, 0xFFDDDDDDu, 0xFF303030u);

    // The outline takes palette word 1 from the palette the object holds at this point, the
    // construction column, and the base applyColours does not set it again.
    VkBrindle_CLAF_TabPanel.setColour (juce::TabbedComponent::outlineColourId, juce::Colour (palette[1]));
    VkBrindle_CLAF_TabPanel.setColour (juce::TabbedButtonBar::frontTextColourId, juce::Colour (0xFF181818u));
    VkBrindle_CLAF_TabPanel.setColour (juce::TabbedButtonBar::tabTextColourId, juce::Colour (0xFFC6C6C6u));

    // All five slider colours of this look become transparent black, so any part the look paints
    // from these IDs stays invisible.
    for (auto id : { juce::Slider::backgroundColourId, juce::Slider::thumbColourId, juce::Slider::trackColourId,
                     juce::Slider::rotarySliderFillColourId, juce::Slider::rotarySliderOutlineColourId })
        VkBrindle_CLAF_CtrlSlider.setColour (id, juce::Colours::transparentBlack);

    // The casts give the braced list a single element type, LookAndFeel*, which the three
    // different look classes would not otherwise share.
    for (juce::LookAndFeel* look : { static_cast<juce::LookAndFeel*> (&VkBrindle_CLAF_FlatButton2),
                                     static_cast<juce::LookAndFeel*> (&VkBrindle_CLAF_SlaveButton),
                                     static_cast<juce::LookAndFeel*> (&VkBrindle_CLAF_ReTrigButton) })
        setFourButtonColours (*look, 0xFF303030u, 0xFFD5D5D5u, 0xFF989898u, 0xFF121212u);

    setPopupMenuColours (VkCLAF_OutlinedComboBox);

    setFourButtonColours (VkCLAF_CircleButton, 0xFF404040u, 0xFFDDDDDDu, 0xFF9A9A9Au, 0xFF121212u);

    VkBrindle_PanelLabel.setColour (juce::Label::textColourId, juce::Colour (0xFF4C4C4Cu));
}

VkBrindle_GuiCommon::~VkBrindle_GuiCommon() = default;

void VkBrindle_GuiCommon::timerCallback() {}

void VkBrindle_GuiCommon::sliderValueChanged (juce::Slider*) {}

void VkBrindle_GuiCommon::setColourTheme (int skin)
{
    skin = PaletteTable::validSkin (skin);
    // Example: skin 2 gives colourThemeId 3002, and skinNumber() returns 2 again when a colour
    // hook forwards it to children.
    colourThemeId = themeIdBase + skin;
    palette = PaletteTable::skin (skin);
    applyColours();
}

void VkBrindle_GuiCommon::applyColours() {}

void VkBrindle_GuiCommon::handleAsyncUpdate() {}

// Returns the k with k <= value < k + 1 while k is below upperBound, and upperBound otherwise.
// Example: 2.7 with bound 4 stops at k = 2, and 9.0 gives 4. Negative values return 0, and NaN
// fails every comparison, so it falls through to upperBound.
double VkBrindle_GuiCommon::wholeNumberWithin (double value, int upperBound) noexcept
{
    if (value < 1.0)
        return 0.0;

    for (int k = 1; k < upperBound; ++k)
        if (value < k + 1)
            return k;

    return upperBound;
}
