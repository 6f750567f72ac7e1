#pragma once

/** Counts heap allocations made by the calling thread while a scope is open,
    through replacements of the global operator new in this test executable. */
class ScopedAllocationCounter
{
public:
    ScopedAllocationCounter();
    ~ScopedAllocationCounter();

    long count() const;

private:
    long start;
};
