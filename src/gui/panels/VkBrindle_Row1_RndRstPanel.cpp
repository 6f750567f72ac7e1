/*
 * Builds row 1's seven lane random and reset pairs from a caption and lane table and places them
 * left to right in table order. It fills the background, draws a one-pixel line along the top and
 * passes the current skin to each pair.
 */
#include "gui/panels/VkBrindle_Row1_RndRstPanel.h"

VkBrindle_Row1_RndRstPanel::VkBrindle_Row1_RndRstPanel (juce::AudioProcessorValueTreeState& state)
{
    const struct { const char* caption; const char* lane; } laneNames[numLanes] = {
        { "N", "note" }, { "O", "oct" }, { "V", "velo" }, { "G", "gate" },
        { "P", "prob" }, { "T", "tie" }, { "M", "mute" },
    };

    for (auto& l : laneNames)
        addAndMakeVisible (lanes.add (new VkBrindle_RowControlPanel_RndRstButton (l.caption, l.lane, state)));

    setOpaque (true);
}

VkBrindle_Row1_RndRstPanel::~VkBrindle_Row1_RndRstPanel() = default;

void VkBrindle_Row1_RndRstPanel::resized()
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    // Each pair gets 12.5% of the width with a 1.4% gap before it. At width 400 that is 50 and 6,
    // so the pairs start at 6, 62 and so on up to 342, and the last ends at 392.
    const auto laneWidth = juce::roundToInt (0.125f * w);
    const auto gap = juce::roundToInt (0.014f * w);
    const auto y = juce::roundToInt (0.05f * h);
    const auto laneHeight = juce::roundToInt (0.9f * h);

    auto x = 0;

    for (auto* lane : lanes)
    {
        lane->setBounds (x + gap, y, laneWidth, laneHeight);
        x = lane->getRight();
    }
}

void VkBrindle_Row1_RndRstPanel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (palette[1]));
    g.setColour (juce::Colour (palette[5]).withAlpha ((juce::uint8) 0xCC));
    g.fillRect (0, 0, getWidth(), 1);
}

void VkBrindle_Row1_RndRstPanel::applyColours()
{
    for (auto* lane : lanes)
    {
        lane->setColourTheme (skinNumber());
        lane->repaint();
    }
}
