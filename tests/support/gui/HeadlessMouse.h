#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Mouse input without a display: the component's own mouse handlers are
    called with events from the framework's main mouse source, and the
    framework's current modifiers are set as a real pointer would set them.
    Reaches only that component (no enter/exit, no mouse listeners, no
    click-through): for those, use OnScreenFixture. Message thread.

        HeadlessMouse mouse (knob);
        mouse.press ({ 20, 20 });
        mouse.dragTo ({ 20, 5 });
        mouse.release(); */
class HeadlessMouse
{
public:
    explicit HeadlessMouse (juce::Component& target,
                            juce::ModifierKeys button = juce::ModifierKeys::leftButtonModifier);
    ~HeadlessMouse();

    void press (juce::Point<float> local);
    void dragTo (juce::Point<float> local);
    void release();
    void doubleClick (juce::Point<float> local);
    void wheel (juce::Point<float> local, float deltaY);
    void wheel (juce::Point<float> local, const juce::MouseWheelDetails& details);

private:
    juce::MouseEvent event (juce::Point<float> local, juce::ModifierKeys mods, int clicks, bool dragged) const;

    juce::Component& target;
    juce::ModifierKeys button;
    juce::Point<float> downAt, lastAt;
    juce::Time downTime;
    bool down = false;
};
