#pragma once

#include <memory>

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/elements/SliderBinding.h"
#include "gui/elements/VkBrindle_GuiCommon.h"

/** An LFO knob bound to one parameter with its caption under it, on a framed
    tile. The knob is named after the caption (the look draws the waveform
    for "Shape") and carries the parameter ID as component ID; the owner may
    set its text-value suffix afterwards. No timer, no deferred update.
    Message thread. */
class VkBrindle_KnobWithParamLabelUnit : public VkBrindle_GuiCommon
{
public:
    VkBrindle_KnobWithParamLabelUnit (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId,
                                      const juce::String& caption);
    ~VkBrindle_KnobWithParamLabelUnit() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void applyColours() override;

    static constexpr juce::uint32 frameColour = 0x66000000;

    RotaryKnob knob;
    std::unique_ptr<SliderBinding> knobAttachment;
    juce::Label captionLabel;

private:
    void setKnobColours();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_KnobWithParamLabelUnit)
};
