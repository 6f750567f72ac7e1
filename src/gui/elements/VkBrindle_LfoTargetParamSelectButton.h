#pragma once

#include <memory>

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/elements/SliderBinding.h"
#include "gui/elements/VkBrindle_GuiCommon.h"

/** The main target of a value row or an LFO: "---", "SEQ", "Midi", "CC".
    A hidden slider bound to the target parameter takes every click through
    the buttons and snaps it to a button index; the buttons only show the
    value, refreshed from a 100 ms tick when it changes. Message thread. */
class VkBrindle_LfoTargetParamSelectButton : public VkBrindle_GuiCommon
{
public:
    /** Binds "brindle_row<n>_targetmenu_main" when isRowTarget, else
        "brindle_lfo<n>_targetmenu_main", n = targetIndex + 1. */
    VkBrindle_LfoTargetParamSelectButton (juce::AudioProcessorValueTreeState& state, bool isRowTarget,
                                          int targetIndex);
    ~VkBrindle_LfoTargetParamSelectButton() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback() override;
    void applyColours() override;
    void handleAsyncUpdate() override;

    class SnapSlider : public juce::Slider
    {
    public:
        double snapValue (double attemptedValue, DragMode) override;
    };

    static constexpr int numButtons = 4;

    SnapSlider selectorSlider;
    std::unique_ptr<SliderBinding> sliderAttachment;
    juce::OwnedArray<juce::TextButton> buttons;
    int shownIndex = -1;
    bool isRowTarget;
    int targetIndex;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_LfoTargetParamSelectButton)
};
