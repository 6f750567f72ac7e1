#pragma once

#include <memory>

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/elements/ButtonBinding.h"
#include "gui/elements/SliderBinding.h"
#include "gui/elements/VkBrindle_GuiCommon.h"
#include "gui/elements/VkBrindle_KnobWithParamLabelUnit.h"
#include "gui/panels/VkBrindle_TargetParamPanel.h"

/** One LFO's panel: rate, phase and shape knobs on a dark frame, the
    free/sync toggle, where the LFO is routed, and its depth knob. Every
    control is bound to LFO (lfoIndex + 1)'s parameters; the unit reports to
    no listener. Its 200 ms tick keeps the rate knob's text-value suffix (by
    which the look writes Hz or a note division) in step with the toggle.
    Message thread. */
class VkBrindle_LfoUnit : public VkBrindle_GuiCommon
{
public:
    /** The depth knob parks at exactly 0.5 (no modulation) when a drag or the
        wheel passes through the band strictly between 0.49 and 0.51; values
        from the host, the binding or a double-click are left as they are. */
    class SnapSlider : public RotaryKnob
    {
    public:
        double snapValue (double attemptedValue, DragMode) override;

        static constexpr double detentLow = (double) 0.49f;
        static constexpr double detentHigh = (double) 0.51f;
    };

    /** lfoIndex 0 for LFO1, 1 for LFO2. Starts the 200 ms tick. */
    VkBrindle_LfoUnit (juce::AudioProcessorValueTreeState& state, int lfoIndex);
    ~VkBrindle_LfoUnit() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback() override;
    void applyColours() override;
    void handleAsyncUpdate() override;

    /** Where the chevron between the knobs and the routing panel is fitted at w x h. */
    static juce::Rectangle<int> chevronArea (int w, int h);

    /** The dark frame behind the three knob units at w x h. */
    static juce::Rectangle<int> knobFrameArea (int w, int h);

    static constexpr juce::uint32 knobFrameColour = 0xEA181818;
    static constexpr int tickMs = 200;

    int lfoIndex;
    int lastRateSyncState = -1;
    juce::OwnedArray<VkBrindle_KnobWithParamLabelUnit> knobUnits;
    juce::TextButton rateSyncButton;
    std::unique_ptr<VkBrindle_TargetParamPanel> targetParamPanel;
    SnapSlider depthSlider;
    juce::Label depthLabel;
    juce::Label titleLabel;
    std::unique_ptr<SliderBinding> depthAttachment;
    std::unique_ptr<ButtonBinding> rateSyncAttachment;

private:
    void setDepthColours();
    void setRateSyncColours();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_LfoUnit)
};
