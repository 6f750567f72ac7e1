#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

/** Parameter changes (index, value) in the order they were made, from any
    number of threads to the one thread that applies them at block start.

    A bounded queue in which every cell carries a sequence number: a writer
    claims a cell with one compare-and-swap on the write position and then
    publishes it; the reader takes published cells in order. No thread ever
    waits for another: a writer that finds the queue full gets false back (the
    caller then falls back to a path that keeps the latest value), and a cell
    claimed but not yet published simply ends the reader's take for this
    block, to be taken at the next one.

    Thread contract: push from any thread, several at once; pop from one
    thread (the audio thread, or the owner's thread while no block runs).
    Neither allocates. */
class OrderedChangeQueue
{
public:
    static constexpr std::size_t capacity = 1024;   // a power of two

    OrderedChangeQueue() noexcept
    {
        for (std::size_t i = 0; i < capacity; ++i)
            cells[i].sequence.store (i, std::memory_order_relaxed);
    }

    OrderedChangeQueue (const OrderedChangeQueue&) = delete;
    OrderedChangeQueue& operator= (const OrderedChangeQueue&) = delete;

    /** Any thread: queues a change; false when the queue is full. */
    bool push (int index, float value) noexcept
    {
        auto position = writePosition.load (std::memory_order_relaxed);

        for (;;)
        {
            auto& cell = cells[position & mask];
            const auto sequence = cell.sequence.load (std::memory_order_acquire);
            const auto lag = (std::intptr_t) sequence - (std::intptr_t) position;

            if (lag == 0)
            {
                if (writePosition.compare_exchange_weak (position, position + 1, std::memory_order_relaxed))
                {
                    cell.index = index;
                    cell.value = value;
                    cell.sequence.store (position + 1, std::memory_order_release);
                    return true;
                }
            }
            else if (lag < 0)
            {
                return false;   // full: the oldest cell is not taken yet
            }
            else
            {
                position = writePosition.load (std::memory_order_relaxed);
            }
        }
    }

    /** Reader thread: takes the oldest published change; false when there is none. */
    bool pop (int& index, float& value) noexcept
    {
        auto& cell = cells[readPosition & mask];

        if (cell.sequence.load (std::memory_order_acquire) != readPosition + 1)
            return false;

        index = cell.index;
        value = cell.value;
        cell.sequence.store (readPosition + capacity, std::memory_order_release);
        ++readPosition;
        return true;
    }

private:
    static constexpr std::size_t mask = capacity - 1;
    static_assert ((capacity & mask) == 0, "capacity must be a power of two");

    struct Cell
    {
        std::atomic<std::size_t> sequence { 0 };
        int index = 0;
        float value = 0.0f;
    };

    std::array<Cell, capacity> cells;
    alignas (64) std::atomic<std::size_t> writePosition { 0 };
    alignas (64) std::size_t readPosition = 0;
};
