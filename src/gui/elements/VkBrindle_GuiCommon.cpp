#include "gui/elements/VkBrindle_GuiCommon.h"

VkBrindle_GuiCommon::VkBrindle_GuiCommon() = default;

VkBrindle_GuiCommon::~VkBrindle_GuiCommon() = default;

void VkBrindle_GuiCommon::timerCallback() {}

void VkBrindle_GuiCommon::sliderValueChanged (juce::Slider*) {}

void VkBrindle_GuiCommon::setColourTheme (int skin)
{
    skin = PaletteTable::validSkin (skin);
    colourThemeId = themeIdBase + skin;
    palette = PaletteTable::skin (skin);
    applyColours();
}

void VkBrindle_GuiCommon::applyColours() {}

void VkBrindle_GuiCommon::handleAsyncUpdate() {}

double VkBrindle_GuiCommon::wholeNumberWithin (double value, int upperBound) noexcept
{
    if (value < 1.0)
        return 0.0;

    for (int k = 1; k < upperBound; ++k)
        if (value < k + 1)
            return k;

    return upperBound;
}

double VkBrindle_GuiCommon::SnapKnobKnobRange::snapValue (double attemptedValue, DragMode)
{
    return wholeNumberWithin (attemptedValue, 4);
}

double VkBrindle_GuiCommon::SnapKnobGoct::snapValue (double attemptedValue, DragMode)
{
    return wholeNumberWithin (attemptedValue, 4);
}

double VkBrindle_GuiCommon::SnapKnobTp::snapValue (double attemptedValue, DragMode)
{
    return wholeNumberWithin (attemptedValue, 24);
}
