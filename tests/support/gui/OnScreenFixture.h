#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <juce_gui_basics/juce_gui_basics.h>

class XErrorTrap;

/** Fixture for tests that need a real window and real mouse state (hover,
    press, tooltips, popups). Needs an X display: run under `xvfb-run -a`;
    without one every test of the fixture fails in SetUp, it is not skipped.

    Name the test suite with the suffix "OnScreen" (class FooOnScreen :
    public OnScreenFixture, TEST_F (FooOnScreen, ...)): CTest then labels it
    "onscreen" and runs it serially, since all such tests share one pointer.

    The pointer is really moved (Desktop::setMousePosition) and each move,
    press and release is delivered through the window's ComponentPeer, so
    isMouseOver, isMouseButtonDown, isMouseOverOrDragging and a button's state
    are what the framework itself computes.

        class ButtonOnScreen : public OnScreenFixture {};
        TEST_F (ButtonOnScreen, PressedWhileHeld)
        {
            juce::TextButton b ("OK");
            b.setSize (80, 30);
            showOnDesktop (b);
            moveTo (b, { 40, 15 });        // hover
            press (b, { 40, 15 });         // left button down
            EXPECT_EQ (b.getState(), juce::Button::buttonDown);
            release (b, { 40, 15 });
        }

    A subclass that overrides SetUp calls OnScreenFixture::SetUp() first and
    returns when HasFatalFailure(). Components shown are taken off the desktop
    in TearDown; declare them (and the look) as members or locals of the test.

    Message thread (the test's thread). */
class OnScreenFixture : public ::testing::Test
{
protected:
    OnScreenFixture();
    ~OnScreenFixture() override;

    void SetUp() override;
    void TearDown() override;

    /** The main display's user area, in desktop coordinates. */
    static juce::Rectangle<int> userArea();

    /** Puts component (at its current size) on the desktop at the top-left of
        the user area and makes it visible. Taken off again in TearDown. */
    void showOnDesktop (juce::Component& component, int styleFlags = 0);

    /** Moves the pointer to local (in component's coordinates) and delivers a
        move, or a drag while the button is held. */
    void moveTo (juce::Component& component, juce::Point<int> local);

    /** moveTo, then the left button goes down. */
    void press (juce::Component& component, juce::Point<int> local);

    /** moveTo, then the left button comes up. */
    void release (juce::Component& component, juce::Point<int> local);

    /** Moves the pointer off every shown component (to the user area's far corner). */
    void moveAway();

    /** Dispatches pending messages (repaints, async updates, timers) for about ms milliseconds. */
    static void pumpMessages (int ms);

    /** Moves the pointer to local and delivers a mouse event with these
        buttons and keys held (none: a move, or the release of what was held). */
    void deliver (juce::Component& component, juce::Point<int> local, juce::ModifierKeys mods);

private:

    std::unique_ptr<XErrorTrap> errorTrap;
    std::vector<juce::Component::SafePointer<juce::Component>> shown;
    juce::Component::SafePointer<juce::Component> lastTarget;
    juce::Point<int> lastLocal;
    bool buttonDown = false;
};
