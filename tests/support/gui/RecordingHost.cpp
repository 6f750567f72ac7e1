/*
 * Records parameter callbacks into a list guarded by a mutex. The constructor registers as
 * listener on every parameter, the destructor unregisters from the same saved list, and events
 * returns a copy taken under the lock.
 */
#include "support/gui/RecordingHost.h"

#include <ostream>

RecordingHost::RecordingHost (juce::AudioProcessor& processor) : parameters (processor.getParameters())
{
    for (auto* p : parameters)
        p->addListener (this);
}

RecordingHost::~RecordingHost()
{
    for (auto* p : parameters)
        p->removeListener (this);
}

std::vector<RecordingHost::Event> RecordingHost::events() const
{
    const std::lock_guard<std::mutex> lock (mutex);
    return recorded;
}

void RecordingHost::clear()
{
    const std::lock_guard<std::mutex> lock (mutex);
    recorded.clear();
}

void RecordingHost::parameterValueChanged (int index, float newValue)
{
    const std::lock_guard<std::mutex> lock (mutex);
    recorded.push_back ({ value, index, newValue });
}

void RecordingHost::parameterGestureChanged (int index, bool starting)
{
    const std::lock_guard<std::mutex> lock (mutex);
    // Gesture events carry value 0, so for them equality in effect compares only kind and index.
    recorded.push_back ({ starting ? gestureBegin : gestureEnd, index, 0.0f });
}

std::ostream& operator<< (std::ostream& os, const RecordingHost::Event& e)
{
    // Indexed by kind, so the order follows Kind: an event prints as, for example, {begin #3 0}.
    static const char* const names[] = { "value", "begin", "end" };
    return os << "{" << names[e.kind] << " #" << e.index << " " << e.value << "}";
}
