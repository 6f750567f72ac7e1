#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/elements/VkBrindle_GuiCommon.h"
#include "gui/elements/VkBrindle_RowControlPanel_RndRstButton.h"

/** Row 1's seven lane random and reset pairs side by side, note to mute
    ("N", "O", "V", "G", "P", "T", "M"), each bound to its lane's trigger
    parameters, under a thin line at the top. Message thread only. */
class VkBrindle_Row1_RndRstPanel : public VkBrindle_GuiCommon
{
public:
    explicit VkBrindle_Row1_RndRstPanel (juce::AudioProcessorValueTreeState& state);
    ~VkBrindle_Row1_RndRstPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void applyColours() override;

    static constexpr int numLanes = 7;

    juce::OwnedArray<VkBrindle_RowControlPanel_RndRstButton> lanes;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_Row1_RndRstPanel)
};
