#pragma once

#include <atomic>
#include <memory>
#include <utility>

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/elements/VkBrindle_GuiCommon.h"
#include "gui/elements/VkBrindle_GuiElement_KnobUnit.h"
#include "gui/panels/VkBrindle_GuiElement_Row1_StepBehaveUnit.h"

/** One column of row 1's step area: the step's note knob unit above the strip
    of everything else that shapes the step (octave, velocity, gate,
    probability, Tie, Mute, random and reset). The column only builds, places,
    paints behind and skins its two children; they bind and report by
    themselves. It runs no timer and listens to nothing.

    The row-1 unit builds sixteen of these and reaches into knobUnit to light
    the playing step and hand over the custom-scale map. Message thread only. */
class VkBrindle_KnobUnitAndStepBehaveUnit : public VkBrindle_GuiCommon
{
public:
    /** step 1..16, the number in every ID of the column. buttonListener hears
        the step's random and reset pair (may be null). knobRangeOctaves is
        the processor's knob range (1..5), written on the audio thread; it and
        state must outlive the column. guiWidthValue reaches the octave
        selector; the last four Values the note display. */
    VkBrindle_KnobUnitAndStepBehaveUnit (int step, juce::AudioProcessorValueTreeState& state,
                                         juce::Button::Listener* buttonListener,
                                         const std::atomic<int>* knobRangeOctaves, juce::Value guiWidthValue,
                                         juce::Value row1RootValue, juce::Value row1ScaleValue,
                                         juce::Value customScaleOn, juce::Value customScaleRoot);
    ~VkBrindle_KnobUnitAndStepBehaveUnit() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void applyColours() override;

    /** Where the two children go in a column of width x height: knob unit,
        then step strip. */
    static std::pair<juce::Rectangle<int>, juce::Rectangle<int>> layout (int width, int height);

    /** The cell background behind the strip. It starts inside the knob
        unit's area and runs past the bottom edge, so its rounded corners are
        all hidden and only the margins around the strip show it. */
    static juce::Rectangle<int> cellBackground (int width, int height);

    std::unique_ptr<VkBrindle_GuiElement_KnobUnit> knobUnit;
    std::unique_ptr<VkBrindle_GuiElement_Row1_StepBehaveUnit> stepBehaveUnit;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_KnobUnitAndStepBehaveUnit)
};
