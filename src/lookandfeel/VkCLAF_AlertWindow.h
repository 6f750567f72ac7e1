#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** Message-box look in the bold face with a larger message text; otherwise
    the framework's message boxes. Fonts are fractions of the button height.
    Message thread. */
class VkCLAF_AlertWindow : public VkBrindle_CLAF_Common
{
public:
    VkCLAF_AlertWindow() = default;

    juce::Font getAlertWindowTitleFont() override;
    juce::Font getAlertWindowMessageFont() override;
    juce::Font getAlertWindowFont() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_AlertWindow)
};
