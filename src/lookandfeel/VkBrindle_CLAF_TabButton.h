#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** A text button as a rounded box with a soft vertical gradient and a bold
    caption: in the look's own "on" text colour when toggled on, light grey
    otherwise. Message thread. */
class VkBrindle_CLAF_TabButton : public VkBrindle_CLAF_Common
{
public:
    VkBrindle_CLAF_TabButton();
    ~VkBrindle_CLAF_TabButton() override = default;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOverButton, bool isButtonDown) override;

    static constexpr juce::uint32 captionOffColour = 0xFFBBBBBB;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_CLAF_TabButton)
};
