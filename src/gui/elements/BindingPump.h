#pragma once

#include <atomic>
#include <vector>

#include <juce_events/juce_events.h>

class ParameterBinding;

/** The one message-thread timer (every 20 ms) that brings the controls of
    parameter bindings up to date after changes made on other threads. Those
    threads only mark a binding and raise the pump's flag; a tick with the
    flag down does nothing else. Shared by all bindings through a
    juce::SharedResourcePointer: it exists while any binding does.
    add, remove and the tick run on the message thread; markPending on any. */
class BindingPump : private juce::Timer
{
public:
    static constexpr int intervalMs = 20;

    BindingPump();
    ~BindingPump() override;

    void add (ParameterBinding&);
    void remove (ParameterBinding&);

    /** Any thread, after marking a binding: no lock, no allocation. */
    void markPending() noexcept { pending.store (true, std::memory_order_release); }

    /** The tick; tests call it in place of waiting for the timer. */
    void timerCallback() override;

private:
    std::vector<ParameterBinding*> bindings;
    std::atomic<bool> pending { false };
    bool ticking = false;
};
