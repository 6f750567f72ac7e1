/*
 * Checks the shared panel's looks-and-feel members. Each one must hold its set colour for each
 * listed colour id. Two panels must not share looks, and a skin load must not change those
 * colours. A panel whose controls use its looks must be destroyable while its timer runs and an
 * async update is pending. Colours are compared as hex strings so a failure prints both values
 * readably.
 */
#include <gtest/gtest.h>

#include "gui/elements/VkBrindle_GuiCommon.h"
#include "support/gui/AssertionCheckedTest.h"
#include "support/gui/PixelProbe.h"

namespace
{
using juce::ComboBox;
using juce::Label;
using juce::PopupMenu;
using juce::Slider;
using juce::TabbedButtonBar;
using juce::TabbedComponent;
using juce::TextButton;

using GuiCommonLooks = AssertionCheckedTest;

TEST_F (GuiCommonLooks, LooksCarryTheirConstructionColours)
{
    VkBrindle_GuiCommon panel;
    VkBrindle_GuiCommon& p = panel;

    // Each row names a look, the look object, a colour id, and the ARGB word that look must return
    // from findColour.
    const struct { const char* look; juce::LookAndFeel& laf; int id; juce::uint32 argb; } cases[] = {
        { "StepOnOff2", p.VkBrindle_CLAF_StepOnOff2, TextButton::buttonColourId, 0xFF252525 },
        { "StepOnOff2", p.VkBrindle_CLAF_StepOnOff2, TextButton::buttonOnColourId, 0xFFD0D0D0 },
        { "StepOnOff2", p.VkBrindle_CLAF_StepOnOff2, TextButton::textColourOffId, 0xFFBFBFBF },
        { "StepOnOff2", p.VkBrindle_CLAF_StepOnOff2, TextButton::textColourOnId, 0xFF282828 },
        { "FlatComboBox", p.VkBrindle_CLAF_FlatComboBox, PopupMenu::backgroundColourId, 0xFEDDDDDD },
        { "FlatComboBox", p.VkBrindle_CLAF_FlatComboBox, PopupMenu::textColourId, 0xFF121212 },
        { "FlatComboBox", p.VkBrindle_CLAF_FlatComboBox, PopupMenu::highlightedBackgroundColourId, 0x77000000 },
        { "FlatComboBox", p.VkBrindle_CLAF_FlatComboBox, PopupMenu::highlightedTextColourId, 0xFFEEEEEE },
        { "FlatComboBox", p.VkBrindle_CLAF_FlatComboBox, PopupMenu::headerTextColourId, 0xDD121212 },
        { "FlatComboBox", p.VkBrindle_CLAF_FlatComboBox, ComboBox::backgroundColourId, 0xFF9F9F9F },
        { "FlatComboBox", p.VkBrindle_CLAF_FlatComboBox, ComboBox::arrowColourId, 0xFF454545 },
        { "FlatComboBox", p.VkBrindle_CLAF_FlatComboBox, ComboBox::textColourId, 0xFF363636 },
        { "FlatComboBox", p.VkBrindle_CLAF_FlatComboBox, ComboBox::buttonColourId, 0xFFCCCCCC },
        { "FlatComboBox2", p.VkBrindle_CLAF_FlatComboBox2, PopupMenu::backgroundColourId, 0xFEDDDDDD },
        { "FlatComboBox2", p.VkBrindle_CLAF_FlatComboBox2, PopupMenu::textColourId, 0xFF121212 },
        { "FlatComboBox2", p.VkBrindle_CLAF_FlatComboBox2, PopupMenu::highlightedBackgroundColourId, 0x77000000 },
        { "FlatComboBox2", p.VkBrindle_CLAF_FlatComboBox2, PopupMenu::highlightedTextColourId, 0xFFEEEEEE },
        { "FlatComboBox2", p.VkBrindle_CLAF_FlatComboBox2, PopupMenu::headerTextColourId, 0xDD121212 },
        { "FlatComboBox2", p.VkBrindle_CLAF_FlatComboBox2, ComboBox::backgroundColourId, 0xFF121212 },
        { "FlatComboBox2", p.VkBrindle_CLAF_FlatComboBox2, ComboBox::arrowColourId, 0xFF454545 },
        { "FlatComboBox2", p.VkBrindle_CLAF_FlatComboBox2, ComboBox::textColourId, 0xFFDDDDDD },
        { "FlatComboBox2", p.VkBrindle_CLAF_FlatComboBox2, ComboBox::buttonColourId, 0xFF303030 },
        { "TabPanel", p.VkBrindle_CLAF_TabPanel, TabbedComponent::outlineColourId, 0xFFCFCFCF },
        { "TabPanel", p.VkBrindle_CLAF_TabPanel, TabbedButtonBar::frontTextColourId, 0xFF181818 },
        { "TabPanel", p.VkBrindle_CLAF_TabPanel, TabbedButtonBar::tabTextColourId, 0xFFC6C6C6 },
        { "CtrlSlider", p.VkBrindle_CLAF_CtrlSlider, Slider::backgroundColourId, 0x00000000 },
        { "CtrlSlider", p.VkBrindle_CLAF_CtrlSlider, Slider::thumbColourId, 0x00000000 },
        { "CtrlSlider", p.VkBrindle_CLAF_CtrlSlider, Slider::trackColourId, 0x00000000 },
        { "CtrlSlider", p.VkBrindle_CLAF_CtrlSlider, Slider::rotarySliderFillColourId, 0x00000000 },
        { "CtrlSlider", p.VkBrindle_CLAF_CtrlSlider, Slider::rotarySliderOutlineColourId, 0x00000000 },
        { "FlatButton2", p.VkBrindle_CLAF_FlatButton2, TextButton::buttonColourId, 0xFF303030 },
        { "FlatButton2", p.VkBrindle_CLAF_FlatButton2, TextButton::buttonOnColourId, 0xFFD5D5D5 },
        { "FlatButton2", p.VkBrindle_CLAF_FlatButton2, TextButton::textColourOffId, 0xFF989898 },
        { "FlatButton2", p.VkBrindle_CLAF_FlatButton2, TextButton::textColourOnId, 0xFF121212 },
        { "SlaveButton", p.VkBrindle_CLAF_SlaveButton, TextButton::buttonColourId, 0xFF303030 },
        { "SlaveButton", p.VkBrindle_CLAF_SlaveButton, TextButton::buttonOnColourId, 0xFFD5D5D5 },
        { "SlaveButton", p.VkBrindle_CLAF_SlaveButton, TextButton::textColourOffId, 0xFF989898 },
        { "SlaveButton", p.VkBrindle_CLAF_SlaveButton, TextButton::textColourOnId, 0xFF121212 },
        { "ReTrigButton", p.VkBrindle_CLAF_ReTrigButton, TextButton::buttonColourId, 0xFF303030 },
        { "ReTrigButton", p.VkBrindle_CLAF_ReTrigButton, TextButton::buttonOnColourId, 0xFFD5D5D5 },
        { "ReTrigButton", p.VkBrindle_CLAF_ReTrigButton, TextButton::textColourOffId, 0xFF989898 },
        { "ReTrigButton", p.VkBrindle_CLAF_ReTrigButton, TextButton::textColourOnId, 0xFF121212 },
        { "OutlinedComboBox", p.VkCLAF_OutlinedComboBox, PopupMenu::backgroundColourId, 0xFEDDDDDD },
        { "OutlinedComboBox", p.VkCLAF_OutlinedComboBox, PopupMenu::textColourId, 0xFF121212 },
        { "OutlinedComboBox", p.VkCLAF_OutlinedComboBox, PopupMenu::highlightedBackgroundColourId, 0x77000000 },
        { "OutlinedComboBox", p.VkCLAF_OutlinedComboBox, PopupMenu::highlightedTextColourId, 0xFFEEEEEE },
        { "OutlinedComboBox", p.VkCLAF_OutlinedComboBox, PopupMenu::headerTextColourId, 0xDD121212 },
        { "CircleButton", p.VkCLAF_CircleButton, TextButton::buttonColourId, 0xFF404040 },
        { "CircleButton", p.VkCLAF_CircleButton, TextButton::buttonOnColourId, 0xFFDDDDDD },
        { "CircleButton", p.VkCLAF_CircleButton, TextButton::textColourOffId, 0xFF9A9A9A },
        { "CircleButton", p.VkCLAF_CircleButton, TextButton::textColourOnId, 0xFF121212 },
        { "PanelLabel", p.VkBrindle_PanelLabel, Label::textColourId, 0xFF4C4C4C },
    };

    for (auto& c : cases)
        EXPECT_EQ (PixelProbe::hex (c.laf.findColour (c.id)), PixelProbe::hex (juce::Colour (c.argb)))
            << c.look << ", colour 0x" << std::hex << c.id;
}

TEST_F (GuiCommonLooks, EachPanelsLooksAreItsOwn)
{
    VkBrindle_GuiCommon a, b;
    // Only panel a is changed. If looks were shared between panels, b's thumb colour would become
    // red too.
    a.VkBrindle_CLAF_Knob4.setColour (Slider::thumbColourId, juce::Colours::red);
    // Loading skin 2 on a must not touch b's theme id or a's TabPanel outline, which keeps the
    // colour listed for it above.
    a.setColourTheme (2);

    EXPECT_NE (b.VkBrindle_CLAF_Knob4.findColour (Slider::thumbColourId), juce::Colours::red);
    EXPECT_EQ (b.colourThemeId, 0);
    EXPECT_EQ (a.VkBrindle_CLAF_TabPanel.findColour (TabbedComponent::outlineColourId), juce::Colour (0xFFCFCFCFu))
        << "a skin load leaves the looks' own colours alone";
}

/** A panel as every panel is built: its controls are its own members and use its looks. */
struct PanelWithControls : VkBrindle_GuiCommon
{
    // The controls are members declared in the derived class. C++ destroys them before the base,
    // and so before the looks they point at.
    PanelWithControls()
    {
        knob.setLookAndFeel (&VkBrindle_CLAF_Knob4);
        menu.setLookAndFeel (&VkBrindle_CLAF_FlatComboBox2);
        onOff.setLookAndFeel (&VkBrindle_CLAF_StepOnOff2);

        // Casting each element to Component* gives the braced list one element type, so it can be
        // a std::initializer_list.
        for (juce::Component* c : { static_cast<juce::Component*> (&knob), static_cast<juce::Component*> (&menu),
                                    static_cast<juce::Component*> (&onOff) })
            addAndMakeVisible (c);
    }

    juce::Slider knob;
    juce::ComboBox menu;
    juce::TextButton onOff;
};

TEST_F (GuiCommonLooks, PanelDestroyedWithControlsOnItsLooksRaisesNoAssertion)
{
    auto panel = std::make_unique<PanelWithControls>();
    panel->setSize (200, 100);
    // A running timer and a pending async update are left in place on purpose, so destruction has
    // to cope with both.
    panel->startTimer (1000);
    panel->triggerAsyncUpdate();

    panel.reset();
}
} // namespace
