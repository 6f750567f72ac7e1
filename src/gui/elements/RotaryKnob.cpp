/*
 * Makes juce::Slider a two-way drag rotary knob that stops at its ends. When a whole-number top is
 * given, snapValue and mouseWheelMove use whole-number steps instead of the framework's.
 */
#include "gui/elements/RotaryKnob.h"

#include <cmath>

#include "gui/elements/VkBrindle_GuiCommon.h"

RotaryKnob::RotaryKnob (const juce::String& name, int top) : juce::Slider (name), wholeNumberTop (top)
{
    setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    // Reapplies the default angles through setArc, so the knob stops at its ends even if its owner
    // never calls setArc.
    setArc (getRotaryParameters().startAngleRadians, getRotaryParameters().endAngleRadians);
}

void RotaryKnob::setArc (float startAngleRadians, float endAngleRadians)
{
    setRotaryParameters (startAngleRadians, endAngleRadians, true);
}

double RotaryKnob::snapValue (double attemptedValue, DragMode mode)
{
    if (! takesWholeNumbers())
        return juce::Slider::snapValue (attemptedValue, mode);

    return VkBrindle_GuiCommon::wholeNumberWithin (attemptedValue, wholeNumberTop);
}

void RotaryKnob::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (! takesWholeNumbers() || ! isEnabled() || ! isScrollWheelEnabled())
    {
        juce::Slider::mouseWheelMove (e, wheel);
        return;
    }

    // As the framework's own slider: the same notch can arrive twice, and a
    // wheel turned while a button is held is not a turn of the knob.
    if (e.eventTime == lastWheelTime || e.mods.isAnyMouseButtonDown())
        return;

    lastWheelTime = e.eventTime;

    // On a mostly horizontal wheel, movement to the left counts as up; a reversed wheel flips the
    // sign.
    const auto amount = (std::abs (wheel.deltaX) > std::abs (wheel.deltaY) ? -wheel.deltaX : wheel.deltaY)
                        * (wheel.isReversed ? -1.0f : 1.0f);

    if (amount == 0.0f)
        return;

    // Steps one from the whole number the knob stands on, then limits the result to the range, so
    // an upward notch at the top leaves the knob where it is.
    const auto shown = VkBrindle_GuiCommon::wholeNumberWithin (getValue(), wholeNumberTop);
    setValue (juce::jlimit (getMinimum(), getMaximum(), shown + (amount > 0.0f ? 1.0 : -1.0)),
              juce::sendNotificationSync);
}
