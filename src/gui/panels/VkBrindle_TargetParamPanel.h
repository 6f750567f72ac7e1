#pragma once

#include <memory>
#include <vector>

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/elements/ComboBinding.h"
#include "gui/elements/VkBrindle_GuiCommon.h"
#include "gui/elements/VkBrindle_LfoTargetParamSelectButton.h"

/** Where one modulation source (value row 2 or 3, or an LFO) sends its value:
    a caption, the main-target strip ("---", "SEQ", "Midi", "CC") and below it
    the one menu that matches the main target: sequencer lane, MIDI message or
    controller. Every control is bound to a parameter; the panel only decides,
    from a 120 ms tick, which menu shows. Message thread. */
class VkBrindle_TargetParamPanel : public VkBrindle_GuiCommon
{
public:
    /** isRowTarget with targetIndex 1 or 2 for rows 2 and 3; otherwise the
        LFO numbered targetIndex + 1. */
    VkBrindle_TargetParamPanel (juce::AudioProcessorValueTreeState& state, bool isRowTarget, int targetIndex);
    ~VkBrindle_TargetParamPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback() override;
    void applyColours() override;
    void handleAsyncUpdate() override;

    /** "brindle_row<n>" or "brindle_lfo<n>", n = targetIndex + 1. */
    static juce::String parameterPrefix (bool isRowTarget, int targetIndex);

    /** Where the caption is fitted at w x h. */
    static juce::Rectangle<int> captionArea (int w, int h);

    bool isRowTarget;
    int targetIndex;
    std::unique_ptr<VkBrindle_LfoTargetParamSelectButton> mainSelector;
    juce::ComboBox seqMenu;
    juce::ComboBox midiMenu;
    juce::ComboBox ccMenu;
    std::vector<std::unique_ptr<ComboBinding>> attachments;
    int shownMainTarget = -1;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_TargetParamPanel)
};
