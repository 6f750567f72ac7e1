#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Runs, once and at once, the tick of every timer that is running in a
    component tree (root included), as if each one's interval had passed:
    a drawing made afterwards shows what the panels' first ticks show a
    moment after a window opens, without waiting for the timer thread.
    Only components that are a juce::Timer themselves are reached (a timer
    kept privately or as a member is not). Message thread.

        TimerTicks::tickRunning (editor);
        MessagePump::dispatchPending();   // the updates the ticks posted */
namespace TimerTicks
{
/** Returns how many ticks ran. A component that a tick deletes is skipped. */
int tickRunning (juce::Component& root);
} // namespace TimerTicks
