/*
 * Copies one (number, value) pair per call through a one-slot AbstractFifo scope, into or out of
 * the parallel arrays; the scope's end publishes the write or frees the read slot.
 */
#include "processor/ControllerFifo.h"

bool ControllerFifo::push (int number, int value) noexcept
{
    const auto scope = fifo.write (1);

    if (scope.blockSize1 + scope.blockSize2 < 1)
    {
        dropped.fetch_add (1, std::memory_order_relaxed);
        return false;
    }

    // A one-item scope has its slot in whichever of the two blocks is non-empty.
    const auto slot = scope.blockSize1 > 0 ? scope.startIndex1 : scope.startIndex2;
    numbers[slot] = number;
    values[slot] = value;
    return true;   // the scope publishes the pair as it ends
}

bool ControllerFifo::pop (int& number, int& value) noexcept
{
    const auto scope = fifo.read (1);

    if (scope.blockSize1 + scope.blockSize2 < 1)
        return false;

    const auto slot = scope.blockSize1 > 0 ? scope.startIndex1 : scope.startIndex2;
    number = numbers[slot];
    value = values[slot];
    return true;
}
