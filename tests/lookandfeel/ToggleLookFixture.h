#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "lookandfeel/VkBrindle_CLAF_ClickButton.h"
#include "lookandfeel/VkBrindle_CLAF_Common.h"
#include "lookandfeel/VkBrindle_CLAF_FlatButton.h"
#include "lookandfeel/VkBrindle_CLAF_FlatButton2.h"
#include "lookandfeel/VkBrindle_CLAF_LfoRateSyncButton.h"
#include "lookandfeel/VkBrindle_CLAF_PanelButton.h"
#include "lookandfeel/VkBrindle_CLAF_PolarityButton.h"
#include "lookandfeel/VkBrindle_CLAF_StepOnOff2.h"
#include "lookandfeel/VkBrindle_CLAF_TieMuteButton.h"
#include "lookandfeel/VkCLAF_CircleButton.h"
#include "lookandfeel/VkCLAF_CustomKeyCompKeyButton.h"
#include "lookandfeel/VkCLAF_FlatOutlinedButton.h"
#include "lookandfeel/VkCLAF_MidiLockButton.h"
#include "lookandfeel/vkCLAF_OnOffSwitch.h"
#include "support/gui/ButtonLookRender.h"
#include "support/gui/ImageCompare.h"
#include "support/gui/ImageDiff.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"
#include "support/gui/TextMatch.h"

/** Shared set-up of the toggle, switch and flat button look tests: the
    embedded fonts installed, one object of each look (they outlive the
    buttons made in a test body), and text buttons of a given size and state
    with a look attached. */
class ToggleLookFixture : public ::testing::Test
{
protected:
    VkBrindle_CLAF_Common fonts;
    ScopedDefaultLook installed { fonts };

    VkCLAF_MidiLockButton lock;
    VkBrindle_CLAF_StepOnOff2 stepOnOff;
    VkBrindle_CLAF_TieMuteButton tieMute;
    VkCLAF_CircleButton circle;
    VkCLAF_CustomKeyCompKeyButton key;
    VkBrindle_CLAF_PolarityButton polarity;
    vkCLAF_OnOffSwitch onOff;
    VkBrindle_CLAF_LfoRateSyncButton rateSync;
    VkBrindle_CLAF_FlatButton2 flat2;
    VkBrindle_CLAF_FlatButton flat;
    VkBrindle_CLAF_ClickButton click;
    VkBrindle_CLAF_PanelButton panel;
    VkCLAF_FlatOutlinedButton outlined;

    /** Owner colours, distinct in every channel, set on the button. */
    static constexpr juce::uint32 offColour = 0xFF2A6F3Cu;
    static constexpr juce::uint32 onColour = 0xFF8040C0u;
    static constexpr juce::uint32 textOff = 0xFFD0E040u;
    static constexpr juce::uint32 textOn = 0xFF30F0F0u;

    /** Text colours some looks read from their own table, set on the look. */
    static constexpr juce::uint32 lookTextOff = 0xFFF08020u;
    static constexpr juce::uint32 lookTextOn = 0xFF2060F0u;

    static std::unique_ptr<juce::TextButton> makeButton (juce::LookAndFeel& look, int w, int h, bool on,
                                                         const juce::String& text = {})
    {
        auto b = std::make_unique<juce::TextButton> (text);
        b->setLookAndFeel (&look);
        b->setBounds (0, 0, w, h);
        b->setToggleState (on, juce::dontSendNotification);
        return b;
    }

    /** makeButton with the four owner colours set on the button. */
    static std::unique_ptr<juce::TextButton> makeColouredButton (juce::LookAndFeel& look, int w, int h, bool on,
                                                                 const juce::String& text = {})
    {
        auto b = makeButton (look, w, h, on, text);
        setColours (*b, offColour, onColour, textOff, textOn);
        return b;
    }

    template <typename Target>
    static void setColours (Target& target, juce::uint32 off, juce::uint32 lit, juce::uint32 tOff, juce::uint32 tOn)
    {
        target.setColour (juce::TextButton::buttonColourId, juce::Colour (off));
        target.setColour (juce::TextButton::buttonOnColourId, juce::Colour (lit));
        target.setColour (juce::TextButton::textColourOffId, juce::Colour (tOff));
        target.setColour (juce::TextButton::textColourOnId, juce::Colour (tOn));
    }

    static juce::Font font (const char* key, float height) { return juce::Font (key, height, juce::Font::bold); }
};
