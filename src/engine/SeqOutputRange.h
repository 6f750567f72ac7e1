#pragma once

#include <atomic>

/** The output mapping of row 2 or row 3: a step value s gives
    outputMin + (outputRange - outputMin) * s, so outputRange is the output at
    s = 1 and may lie below outputMin (the row then plays upside down).

    Each field is a single value: written by the parameters on any thread,
    read on the audio thread. */
struct SeqOutputRange
{
    std::atomic<float> outputMin { 0.0f };
    std::atomic<float> outputRange { 1.0f };

    float map (float stepValue) const noexcept
    {
        const auto lo = outputMin.load (std::memory_order_relaxed);
        const auto hi = outputRange.load (std::memory_order_relaxed);
        return lo + (hi - lo) * stepValue;
    }
};
