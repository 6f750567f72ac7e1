/*
 * Replaces the global operator new, new[] and their deletes, so each allocation through them adds
 * to a thread-local count. ScopedAllocationCounter reads that count as a difference from the value
 * it saw when it was constructed.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace
{
thread_local long allocations = 0;

void* allocate (std::size_t size)
{
    ++allocations;

    // A zero-byte request asks malloc for 1 byte, so a null return can only mean failure and
    // becomes std::bad_alloc.
    if (auto* p = std::malloc (size == 0 ? 1 : size))
        return p;

    throw std::bad_alloc();
}
} // namespace

void* operator new (std::size_t size) { return allocate (size); }
void* operator new[] (std::size_t size) { return allocate (size); }
void operator delete (void* p) noexcept { std::free (p); }
void operator delete[] (void* p) noexcept { std::free (p); }
void operator delete (void* p, std::size_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept { std::free (p); }

ScopedAllocationCounter::ScopedAllocationCounter() : start (allocations) {}
ScopedAllocationCounter::~ScopedAllocationCounter() = default;

long ScopedAllocationCounter::count() const { return allocations - start; }
