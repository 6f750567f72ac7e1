#pragma once

#include <functional>

/** Runs the message loop from a test without modal loops: posted messages,
    timers, async updates and repaints are dispatched on the calling (message)
    thread. Works with and without a display. */
namespace MessagePump
{
/** Dispatches pending messages for about ms milliseconds. */
void run (int ms);

/** Dispatches until done() holds or timeoutMs passed; returns done(). */
bool until (const std::function<bool()>& done, int timeoutMs);
} // namespace MessagePump
