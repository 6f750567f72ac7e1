/*
 * Creates the target selector and the value box, both reporting to the given listener. resized
 * puts the selector on the left and the box on the right, and paint fills the strip between them.
 * applyColours re-skins whichever of the two is not null.
 */
#include "gui/panels/VkBrindle_SetAllVeloGateProbPanel.h"

VkBrindle_SetAllVeloGateProbPanel::VkBrindle_SetAllVeloGateProbPanel (juce::Slider::Listener* editor)
{
    targetSelector = std::make_unique<VkBrindle_SetAllVeloGateProb_TargetParamSelectButton> (editor);
    addAndMakeVisible (*targetSelector);

    valueBox = std::make_unique<GuiElement_SetAllNumbBox> (editor);
    addAndMakeVisible (*valueBox);

    setOpaque (true);
}

VkBrindle_SetAllVeloGateProbPanel::~VkBrindle_SetAllVeloGateProbPanel()
{
    targetSelector.reset();
    valueBox.reset();
}

void VkBrindle_SetAllVeloGateProbPanel::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();

    // The few per cent between the two show the panel.
    const auto selectorCut = juce::jmin (w, juce::roundToInt (0.38f * (float) w));
    const auto boxLeft = juce::jmin (w, juce::roundToInt (0.65f * (float) w));

    // At w = 200, selectorCut is 76, so the selector spans x 0..123 and the box starts at 130 with
    // width 70, leaving a 6-pixel gap.
    targetSelector->setBounds (0, 0, w - selectorCut, h);
    valueBox->setBounds (boxLeft, 0, w - boxLeft, h);
}

void VkBrindle_SetAllVeloGateProbPanel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (palette[1]));
}

void VkBrindle_SetAllVeloGateProbPanel::applyColours()
{
    if (targetSelector != nullptr)
        targetSelector->setColourTheme (skinNumber());

    if (valueBox != nullptr)
        valueBox->setColourTheme (skinNumber());
}
