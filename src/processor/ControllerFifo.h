#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <cstdint>

/** The controller messages that block processing takes from the host's MIDI
    input and the learned-controller timer applies: a lock-free queue of
    (controller number, value) pairs, oldest first.

    Thread contract: one producer (the audio thread: push, getNumDropped) and
    one consumer (the message thread: getNumReady, pop). A pair becomes visible
    to the consumer only as a whole. When the queue is full, push drops the new
    pair and counts it; it never waits and never allocates. */
class ControllerFifo
{
public:
    /** Pairs the queue holds at most. */
    static constexpr int capacity = 1024;

    ControllerFifo() = default;

    /** Producer: queues a pair; false (and one more drop counted) when full. */
    bool push (int number, int value) noexcept;

    /** Consumer: the number of pairs queued now. */
    int getNumReady() const noexcept { return fifo.getNumReady(); }

    /** Consumer: takes the oldest pair; false when the queue is empty. */
    bool pop (int& number, int& value) noexcept;

    /** Pairs dropped because the queue was full, since construction. */
    std::uint32_t getNumDropped() const noexcept { return dropped.load (std::memory_order_relaxed); }

private:
    // AbstractFifo keeps one slot free to tell full from empty.
    static constexpr int numSlots = capacity + 1;

    juce::AbstractFifo fifo { numSlots };
    int numbers[numSlots] {};
    int values[numSlots] {};
    std::atomic<std::uint32_t> dropped { 0 };

    JUCE_DECLARE_NON_COPYABLE (ControllerFifo)
};
