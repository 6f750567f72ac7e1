#pragma once

#include <array>
#include <memory>

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/elements/SliderBinding.h"
#include "gui/elements/VkBrindle_GuiCommon.h"

/** A row's step order: ">", "<", "><1", "><2", "R1", "R2" for the engine's
    modes 0..5. A hidden slider bound to "brindle_row<R>_seqdir" (and carrying
    that ID, for the MIDI-learn popup) lies under the buttons and takes every
    click; the buttons only show the mode, refreshed from a 100 ms tick.
    Message thread. */
class VkBrindle_SeqDirPanel : public VkBrindle_GuiCommon
{
public:
    VkBrindle_SeqDirPanel (juce::AudioProcessorValueTreeState& state, int row);
    ~VkBrindle_SeqDirPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback() override;
    void applyColours() override;
    void handleAsyncUpdate() override;

    /** The last sixth of the range selects the last mode as well. */
    class SnapSlider : public juce::Slider
    {
    public:
        double snapValue (double attemptedValue, DragMode) override;
    };

    static constexpr int numButtons = 6;

    SnapSlider selectorSlider;
    std::unique_ptr<SliderBinding> sliderAttachment;
    std::array<juce::TextButton, numButtons> buttons;
    int shownIndex = -1;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_SeqDirPanel)
};
