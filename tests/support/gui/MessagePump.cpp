#include "support/gui/MessagePump.h"

#include <juce_events/juce_events.h>

namespace juce
{
// The framework's own message pump step (defined in its Linux messaging code;
// the public loop functions need modal loops, which this build leaves off).
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace MessagePump
{
namespace
{
bool dispatchUntil (const std::function<bool()>& done, int timeoutMs)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) juce::jmax (0, timeoutMs);

    for (;;)
    {
        if (done())
            return true;

        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);

        if (juce::Time::getMillisecondCounter() >= end)
            return done();
    }
}

} // namespace

bool until (const std::function<bool()>& done, int timeoutMs)
{
    return dispatchUntil (done, timeoutMs * deadlineMargin);
}

void dispatchPending()
{
    // Bounded: something that posts again from every message must not hang the caller.
    for (int i = 0; i < 10000 && juce::dispatchNextMessageOnSystemQueue (true); ++i)
    {
    }
}

void run (int ms)
{
    dispatchUntil ([] { return false; }, ms);
}
} // namespace MessagePump
