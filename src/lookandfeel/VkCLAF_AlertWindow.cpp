/*
 * Gives message boxes bold fonts sized from the alert button height. With 28 px buttons the title
 * is 11.2 px, the message 22.4 px and the general alert font 14 px.
 */
#include "lookandfeel/VkCLAF_AlertWindow.h"

#include "lookandfeel/LookHelpers.h"

juce::Font VkCLAF_AlertWindow::getAlertWindowTitleFont()
{
    return LookHelpers::fontFor ("Robot Bold", 0.4f * (float) getAlertWindowButtonHeight(), true);
}

juce::Font VkCLAF_AlertWindow::getAlertWindowMessageFont()
{
    return LookHelpers::fontFor ("Robot Bold", 0.8f * (float) getAlertWindowButtonHeight(), true);
}

juce::Font VkCLAF_AlertWindow::getAlertWindowFont()
{
    return LookHelpers::fontFor ("Robot Bold", 0.5f * (float) getAlertWindowButtonHeight(), true);
}
