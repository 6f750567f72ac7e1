/*
 * Builds LFO units 0 and 1 and places them side by side. Each unit is two pixels narrower than
 * half the width, and the second starts 4 pixels after the first's right edge. The one-pixel
 * divider painted at half the width therefore falls in the gap between them.
 */
#include "gui/panels/VkBrindle_LfoPanel.h"

#include "gui/elements/LayoutMath.h"

VkBrindle_LfoPanel::VkBrindle_LfoPanel (juce::AudioProcessorValueTreeState& state)
{
    for (int lfo = 0; lfo < 2; ++lfo)
        addAndMakeVisible (units.add (new VkBrindle_LfoUnit (state, lfo)));

    setOpaque (true);
}

VkBrindle_LfoPanel::~VkBrindle_LfoPanel()
{
    // OwnedArray deletes from the back: LFO 2's unit goes first.
    units.clear();
}

void VkBrindle_LfoPanel::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();

    g.fillAll (juce::Colour (palette[1]));
    g.setColour (juce::Colour (palette[5]).withAlpha (dividerAlpha));
    g.fillRect (LayoutMath::scaled (w, 0.5f), 0, 1, h);
}

void VkBrindle_LfoPanel::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto unitWidth = juce::jmax (0, LayoutMath::scaled (w, 0.5f) - 2);

    // Before both units exist there is nothing to place, and units[1] would otherwise be null.
    if (units.size() < 2)
        return;

    units[0]->setBounds (0, 0, unitWidth, h);
    units[1]->setBounds (units[0]->getRight() + 4, 0, unitWidth, h);
}

void VkBrindle_LfoPanel::applyColours()
{
    for (auto* unit : units)
        unit->setColourTheme (skinNumber());
}
