/*
 * Counts heap operations on threads that have a Scope open. The C allocation functions are reached
 * through __wrap_ entry points that note the call and forward to the __real_ ones. Every operator
 * new and delete is replaced to go through malloc and free, so both paths feed one shared atomic
 * total; only aligned new, which uses aligned_alloc, notes itself.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

extern "C"
{
    void* __real_malloc (std::size_t);
    void* __real_calloc (std::size_t, std::size_t);
    void* __real_realloc (void*, std::size_t);
    void __real_free (void*);
}

namespace
{
    // Per thread, so allocations by other threads while a Scope is open add nothing.
    thread_local bool counting = false;
    std::atomic<long> allocations { 0 };

    // A separate function, so a debugger can stop at each counted allocation.
    __attribute__ ((noinline)) void countAllocation() noexcept
    {
        // Only the total matters, not its order against other memory, so a relaxed add is enough.
        allocations.fetch_add (1, std::memory_order_relaxed);
    }

    void note() noexcept
    {
        if (counting)
            countAllocation();
    }

    void* allocate (std::size_t size)
    {
        // A zero-size request still gets its own block, as operator new must return one;
        // std::malloc here reaches the wrapped malloc, which counts it.
        if (void* p = std::malloc (size == 0 ? 1 : size))
            return p;
        throw std::bad_alloc();
    }

    void* allocateAligned (std::size_t size, std::align_val_t alignment)
    {
        const auto a = static_cast<std::size_t> (alignment);
        note();
        // aligned_alloc takes a size that is a multiple of the alignment, so the size is rounded
        // up: 10 bytes at alignment 16 becomes (10 + 15) / 16 * 16 = 16.
        if (void* p = std::aligned_alloc (a, (size + a - 1) / a * a))
            return p;
        throw std::bad_alloc();
    }
}

extern "C"
{
    void* __wrap_malloc (std::size_t size)               { note(); return __real_malloc (size); }
    void* __wrap_calloc (std::size_t n, std::size_t size) { note(); return __real_calloc (n, size); }
    void* __wrap_realloc (void* p, std::size_t size)     { note(); return __real_realloc (p, size); }
    // Freeing null touches no heap, so only a real pointer counts.
    void __wrap_free (void* p)                           { if (p != nullptr) note(); __real_free (p); }
}

long AllocationCounter::count() noexcept { return allocations.load(); }
AllocationCounter::Scope::Scope() noexcept { counting = true; }
AllocationCounter::Scope::~Scope() { counting = false; }

// Every form of operator new goes through the wrapped malloc (or counts itself).
void* operator new (std::size_t size)                                  { return allocate (size); }
void* operator new[] (std::size_t size)                                { return allocate (size); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept  { return std::malloc (size == 0 ? 1 : size); }
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept { return std::malloc (size == 0 ? 1 : size); }
void* operator new (std::size_t size, std::align_val_t a)              { return allocateAligned (size, a); }
void* operator new[] (std::size_t size, std::align_val_t a)            { return allocateAligned (size, a); }

void operator delete (void* p) noexcept                                { std::free (p); }
void operator delete[] (void* p) noexcept                              { std::free (p); }
void operator delete (void* p, std::size_t) noexcept                   { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept                 { std::free (p); }
void operator delete (void* p, std::align_val_t) noexcept              { std::free (p); }
void operator delete[] (void* p, std::align_val_t) noexcept            { std::free (p); }
void operator delete (void* p, std::size_t, std::align_val_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t, std::align_val_t) noexcept { std::free (p); }
