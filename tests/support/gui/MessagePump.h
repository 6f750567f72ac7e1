#pragma once

#include <functional>

/** Runs the message loop from a test without modal loops: posted messages,
    timers, async updates and repaints are dispatched on the calling (message)
    thread. Works with and without a display. */
namespace MessagePump
{
/** Dispatches pending messages for about ms milliseconds. */
void run (int ms);

/** Dispatches the messages already posted (async updates, value and combo
    change messages) and those they post in turn, without waiting for any
    timer to come due. */
void dispatchPending();

/** Dispatches until done() holds or the deadline passed; returns done().
    The deadline is timeoutMs times `deadlineMargin`: on a loaded machine
    (tests running in parallel, sanitizers) the framework's timer thread
    fires late, and a test must not fail for that. The margin is small
    enough that a tick that never comes, or one several times too slow,
    still fails. */
bool until (const std::function<bool()>& done, int timeoutMs);

/** How much later than its stated time an awaited tick may come. */
constexpr int deadlineMargin = 3;
} // namespace MessagePump
