#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** Tabs of a tab bar: slanted, outlined shapes with a strong drop shadow, back
    tabs in one fixed grey whatever their own colour, bold captions, and a
    shaded strip with a dark line behind the front tab. Keeps the base's
    overlap (-1: tabs stand one pixel apart) and no space around a tab's image.

    Caption colours are set on this look (or on a tab button) by the panel that
    owns the bar; with none set a caption contrasts with its tab's colour.

    Message thread. */
class VkBrindle_CLAF_TabPanel : public VkBrindle_CLAF_Common
{
public:
    VkBrindle_CLAF_TabPanel() = default;
    ~VkBrindle_CLAF_TabPanel() override = default;

    void drawTabButton (juce::TabBarButton&, juce::Graphics&, bool isMouseOver, bool isMouseDown) override;
    void drawTabButtonText (juce::TabBarButton&, juce::Graphics&, bool isMouseOver, bool isMouseDown) override;
    void drawTabbedButtonBarBackground (juce::TabbedButtonBar&, juce::Graphics&) override;
    void drawTabAreaBehindFrontButton (juce::TabbedButtonBar&, juce::Graphics&, int w, int h) override;
    void createTabButtonShape (juce::TabBarButton&, juce::Path&, bool isMouseOver, bool isMouseDown) override;
    void fillTabButtonShape (juce::TabBarButton&, juce::Graphics&, const juce::Path&, bool isMouseOver,
                             bool isMouseDown) override;

    static constexpr juce::uint32 shadowColour = 0xE6000000;
    static constexpr juce::uint32 backTabFill = 0xFF656565;
    static constexpr juce::uint32 contentEdgeLine = 0x80000000;
    static constexpr juce::uint8 stripStartAlpha = 0x3F;
    static constexpr juce::uint8 disabledStripStartAlpha = 0x26;

private:
    /** The caption's colour before the hover and enablement alpha. */
    juce::Colour captionColour (const juce::TabBarButton&) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_CLAF_TabPanel)
};
