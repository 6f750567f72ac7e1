#pragma once

#include <array>
#include <atomic>
#include <memory>

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/elements/MidiNoteDispHandler.h"
#include "gui/elements/SliderBinding.h"
#include "gui/elements/VkBrindle_GuiCommon.h"

/** One step of a sequencer row: a knob bound to the step's value parameter,
    a display under it and the playing-step light above it.

    Row 1's display shows the note the step plays: the knob's position across
    the knob range in semitones, placed through the row's root and scale, or
    the custom scale while that is on; the look draws the number as a note
    name. It is recomputed in the deferred update, scheduled by a knob change
    (the binding brings parameter changes from elsewhere), a change of one of
    the four mirrored Values, a new custom map, or a knob range the timer
    finds changed. Rows 2 and 3 show the knob's value: the display's text
    Value is the knob's own, so nothing is scheduled there.

    The background turns to palette word 2 while the mouse is over the knob
    or drags it (checked every 110 ms). The container switches stepLed;
    the row-1 unit writes customScaleMap and then restarts the deferred
    update. Message thread only. */
class VkBrindle_GuiElement_KnobUnit : public VkBrindle_GuiCommon,
                                      public MidiNoteDispHandler,
                                      public juce::Value::Listener
{
public:
    /** knobRangeOctaves: the processor's knob range, 1..5, written on any
        thread; read on row 1 only and must outlive the unit. The four Values
        are the row-1 root, row-1 scale, custom-scale switch and custom-scale
        root mirrors; rows 2 and 3 ignore them. */
    VkBrindle_GuiElement_KnobUnit (int stepNumber, juce::AudioProcessorValueTreeState& state, int rowNumber,
                                   const std::atomic<int>* knobRangeOctaves, juce::Value rootMirror,
                                   juce::Value scaleMirror, juce::Value customScaleOnMirror,
                                   juce::Value customScaleRootMirror);
    ~VkBrindle_GuiElement_KnobUnit() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback() override;
    void sliderValueChanged (juce::Slider*) override;
    void applyColours() override;
    void handleAsyncUpdate() override;
    void valueChanged (juce::Value&) override;

    static constexpr int timerPeriodMs = 110;

    const int stepNumber;
    const int rowNumber;
    juce::String parameterId;
    RotaryKnob knob;
    std::unique_ptr<SliderBinding> knobAttachment;
    juce::Label valueDisplay;
    juce::TextButton stepLed;
    int knobHovered = 0;
    const std::atomic<int>* knobRangeOctaves = nullptr;
    int lastKnobRange = -1;
    juce::Value rootValue;
    juce::Value scaleValue;
    juce::Value customScaleOnValue;
    juce::Value customScaleRootValue;
    std::array<std::atomic<int>, 12> customScaleMap {};

private:
    bool showsNotes() const noexcept { return rowNumber == 1; }
    int currentKnobRange() const noexcept;
    int currentRoot() const;
    void restartDisplayUpdate();
    void setKnobColours();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_GuiElement_KnobUnit)
};
