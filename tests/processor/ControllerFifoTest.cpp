/*
 * Checks the controller FIFO, a fixed ring of capacity number/value pairs. Push fills the ring,
 * and once it is full push refuses and counts the refusal. Pop empties it oldest first. One test
 * fills, overfills and drains the ring on one thread; the other runs a producer thread against a
 * popping reader and checks that each pair arrives whole and in order or is counted as dropped.
 */
#include <gtest/gtest.h>

#include <thread>

#include "processor/ControllerFifo.h"

TEST (ControllerFifo, HoldsItsCapacityInOrderAndDropsWhenFull)
{
    ControllerFifo fifo;
    ASSERT_GE (ControllerFifo::capacity, 1024);

    for (int i = 0; i < ControllerFifo::capacity; ++i)
        ASSERT_TRUE (fifo.push (i % 128, i)) << i;

    // With every slot filled, each further push returns false and adds one to the dropped count,
    // leaving the stored pairs untouched.
    EXPECT_FALSE (fifo.push (1, 1));
    EXPECT_FALSE (fifo.push (2, 2));
    EXPECT_EQ (fifo.getNumDropped(), 2u);
    EXPECT_EQ (fifo.getNumReady(), ControllerFifo::capacity);

    int number = -1, value = -1;
    for (int i = 0; i < ControllerFifo::capacity; ++i)
    {
        ASSERT_TRUE (fifo.pop (number, value));
        ASSERT_EQ (number, i % 128);
        ASSERT_EQ (value, i);
    }
    EXPECT_FALSE (fifo.pop (number, value));

    // Room again after reading, across the ring's end.
    for (int i = 0; i < 700; ++i)
        ASSERT_TRUE (fifo.push (i, -i));
    for (int i = 0; i < 700; ++i)
    {
        ASSERT_TRUE (fifo.pop (number, value));
        ASSERT_EQ (value, -number);
    }
    // Reading frees slots but does not reset the dropped count.
    EXPECT_EQ (fifo.getNumDropped(), 2u);
}

TEST (ControllerFifoThreaded, DeliversEveryPairWholeAndInOrderUnderLoad)
{
    ControllerFifo fifo;
    constexpr int total = 200000;

    // The producer never waits: what does not fit is dropped and counted.
    std::thread producer ([&fifo]
    {
        for (int i = 0; i < total; ++i)
        {
            fifo.push (i, ~i);
            if (i % 512 == 0)
                std::this_thread::yield();
        }
    });

    int received = 0, last = -1, number = 0, value = 0;

    // Every pair is either received or counted as dropped.
    while (received + (int) fifo.getNumDropped() < total)
    {
        // The ready count is read once per pass, so the inner loop pops at most what was there
        // then, and the outer condition is checked again after it.
        for (int n = fifo.getNumReady(); n > 0 && fifo.pop (number, value); --n)
        {
            ASSERT_EQ (value, ~number);   // never half a pair
            ASSERT_GT (number, last);     // oldest first, nothing twice
            last = number;
            ++received;
        }
    }

    producer.join();
    EXPECT_FALSE (fifo.pop (number, value));
    EXPECT_EQ (received + (int) fifo.getNumDropped(), total);
    // Receiving more than capacity pairs shows the ring was emptied and refilled while the
    // producer ran.
    EXPECT_GT (received, ControllerFifo::capacity);
}
