#pragma once

/** Counts the heap operations that threads make while they count: every
    malloc, calloc, realloc and free (wrapped at link time, which catches
    JUCE's containers, as they allocate with malloc) and every form of
    operator new and delete (replaced here, going through the wrapped
    functions). Linked into every test executable; a test that must prove a
    path free of allocation opens a Scope on the thread that runs the path. */
namespace AllocationCounter
{
    /** Heap operations counted since the program started, on every counting thread. */
    long count() noexcept;

    /** Counting on for the current thread while it lives. */
    struct Scope
    {
        Scope() noexcept;
        ~Scope();

        Scope (const Scope&) = delete;
        Scope& operator= (const Scope&) = delete;
    };
}
