#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The editor's rotary knob: dragged up or right to raise it, over the arc
    its owner gives. It stops at both ends of its range, for drags and for
    the wheel: a knob that came round from the other end could never show its
    top value and would throw a value across the whole range mid-gesture.

    A whole-number knob (wholeNumberTop above 0, range 0..wholeNumberTop)
    takes whole values only: whatever the mouse reaches is cut to its whole
    part, and each wheel notch moves it one whole number up or down. The
    framework's wheel step is a fraction of the range, which after that cut
    would only ever turn such a knob down. Message thread. */
class RotaryKnob : public juce::Slider
{
public:
    explicit RotaryKnob (const juce::String& name = {}, int wholeNumberTop = 0);

    /** Angles in radians, as for juce::Slider; the knob always stops at the ends. */
    void setArc (float startAngleRadians, float endAngleRadians);

    double snapValue (double attemptedValue, DragMode) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

    bool takesWholeNumbers() const noexcept { return wholeNumberTop > 0; }

private:
    const int wholeNumberTop;
    juce::Time lastWheelTime;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RotaryKnob)
};
