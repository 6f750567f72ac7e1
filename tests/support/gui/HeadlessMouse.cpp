/*
 * Drives a component's mouse handlers directly with made-up events and tracks the press position
 * and time, so drag and release events report where and when the press began.
 * ModifierKeys::currentModifiers holds the button while it is pressed and is cleared afterwards.
 * The destructor releases a press that is still held.
 */
#include "support/gui/HeadlessMouse.h"

HeadlessMouse::HeadlessMouse (juce::Component& c, juce::ModifierKeys b) : target (c), button (b) {}

HeadlessMouse::~HeadlessMouse()
{
    if (down)
        release();

    juce::ModifierKeys::currentModifiers = {};
}

juce::MouseEvent HeadlessMouse::event (juce::Point<float> local, juce::ModifierKeys mods, int clicks, bool dragged) const
{
    // While pressed, the mouse-down position and time are those of the press; otherwise they are
    // the current position and time.
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), local, mods,
                             juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                             juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                             juce::MouseInputSource::defaultTiltY, &target, &target, juce::Time::getCurrentTime(),
                             down ? downAt : local, down ? downTime : juce::Time::getCurrentTime(), clicks, dragged);
}

void HeadlessMouse::press (juce::Point<float> local)
{
    juce::ModifierKeys::currentModifiers = button;
    downAt = lastAt = local;
    downTime = juce::Time::getCurrentTime();
    down = true;
    target.mouseDown (event (local, button, 1, false));
}

void HeadlessMouse::dragTo (juce::Point<float> local)
{
    lastAt = local;
    target.mouseDrag (event (local, button, 1, true));
}

void HeadlessMouse::release()
{
    // Release counts as a drag only if the position moved since the press; modifiers are cleared
    // first, so a handler reading them sees the button already up.
    const auto e = event (lastAt, button, 1, lastAt != downAt);
    juce::ModifierKeys::currentModifiers = {};
    target.mouseUp (e.withNewPosition (lastAt));
    down = false;
}

void HeadlessMouse::doubleClick (juce::Point<float> local)
{
    press (local);
    release();
    // The double click follows a full press and release, as from a real pointer; down is set again
    // so the event reports the press position.
    juce::ModifierKeys::currentModifiers = button;
    down = true;
    target.mouseDoubleClick (event (local, button, 2, false));
    down = false;
    juce::ModifierKeys::currentModifiers = {};
}

void HeadlessMouse::wheel (juce::Point<float> local, float deltaY)
{
    juce::MouseWheelDetails details {};
    details.deltaY = deltaY;
    wheel (local, details);
}

void HeadlessMouse::wheel (juce::Point<float> local, const juce::MouseWheelDetails& details)
{
    // Wheel events carry no buttons and zero clicks; with no press held, the down position equals
    // the wheel position.
    target.mouseWheelMove (event (local, {}, 0, false), details);
}
