#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "editor/VkParameterAccess.h"

class VkbrindleAudioProcessor;

/** The set-all operations of the three rows and row 1's set-all knob with its
    target selector. An operation acts on one lane: row 1's notes, or the
    values of row 2 or 3, whose rotations carry the on/off switches along.
    The knob writes its value into row 1's velocity, gate or probability of
    all sixteen steps, as the processor's setAllTarget chooses. Writes go
    through VkParameterAccess (host not told, undoable). Message thread. */
class VkSetAllActions
{
public:
    enum Operation { toMinimum = 0, down, rotateLeft, toCentre, rotateRight, up, toMaximum };

    /** "down" and "up" move by the float nearest 0.09984, so ten presses from
        one end stop just short of the other. */
    static constexpr float increment = 0.09984f;

    explicit VkSetAllActions (VkbrindleAudioProcessor& processor);

    /** rowIndex 0..2 for rows 1..3, operation 0..6; anything else does nothing. */
    void applySetAllOperation (int rowIndex, int operation);

    /** The knob's new value 0..1: written to the target lane of all sixteen
        row-1 steps; target 0 or an unknown code writes nothing. */
    void setAllKnobChanged (float value);

    /** The selector's new value: its whole part becomes the target. */
    void setAllTargetChanged (double selectorValue);

    /** "setallknob" and "setalltarget"; returns false (and does nothing) for
        any other slider. */
    bool sliderValueChanged (juce::Slider& slider);

private:
    int laneIndex (int rowIndex, int step, int lane) const;

    VkbrindleAudioProcessor& processor;
    VkParameterAccess parameters;
};
