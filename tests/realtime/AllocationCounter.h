#pragma once

#include <atomic>

/** Counts heap allocations made by the current thread while a scope is open. */
namespace AllocationCounter
{
    /** Allocations counted since the program started, on any counting thread. */
    long count() noexcept;

    /** Counting on for the current thread while it lives. */
    struct Scope
    {
        Scope() noexcept;
        ~Scope();
    };
}
