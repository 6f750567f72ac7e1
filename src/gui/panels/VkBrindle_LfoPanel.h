#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/elements/VkBrindle_GuiCommon.h"
#include "gui/panels/VkBrindle_LfoUnit.h"

/** The "LFO" tab's page: LFO 1's unit on the left, LFO 2's on the right, a
    thin divider in the 4-pixel gap between them. The units are bound to their
    LFO's parameters themselves; the page only builds, places and re-skins
    them, and its own timer never runs. Message thread only. */
class VkBrindle_LfoPanel : public VkBrindle_GuiCommon
{
public:
    explicit VkBrindle_LfoPanel (juce::AudioProcessorValueTreeState& state);
    ~VkBrindle_LfoPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void applyColours() override;

    /** Word 5 is drawn with this alpha byte whatever alpha the skin gives it:
        the divider must stay faint on every background. */
    static constexpr juce::uint8 dividerAlpha = 0xB3;

    /** Index 0 is LFO 1, index 1 LFO 2. */
    juce::OwnedArray<VkBrindle_LfoUnit> units;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_LfoPanel)
};
