/*
 * Tests that OrderedChangeQueue returns (index, value) pairs in push order and refuses a push once
 * capacity entries wait. It also checks that with two writer threads and one reader, no writer's
 * change is lost, repeated or reordered.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/OrderedChangeQueue.h"

TEST (OrderedChangeQueue, GivesChangesBackInOrderAndRefusesWhenFull)
{
    OrderedChangeQueue queue;

    for (int round = 0; round < 3; ++round)   // laps around the ring
    {
        for (int i = 0; i < (int) OrderedChangeQueue::capacity; ++i)
            ASSERT_TRUE (queue.push (i, (float) (round * 10000 + i)));

        // Exactly capacity entries fit, and the refused push must not disturb those already
        // queued.
        EXPECT_FALSE (queue.push (-1, 0.0f));

        int index = 0;
        float value = 0.0f;
        for (int i = 0; i < (int) OrderedChangeQueue::capacity; ++i)
        {
            ASSERT_TRUE (queue.pop (index, value));
            EXPECT_EQ (index, i);
            // The value encodes round and position, so a stale entry left over from an earlier
            // round fails to match.
            EXPECT_EQ (value, (float) (round * 10000 + i));
        }

        EXPECT_FALSE (queue.pop (index, value));
    }
}

// Two writers against one reader: each writer's changes arrive complete, in
// the writer's order, none twice; a refused push is retried so none is lost.
TEST (OrderedChangeQueueThreaded, KeepsEveryWritersOrderWithoutLosingAChange)
{
    OrderedChangeQueue queue;
    constexpr int perWriter = 200000;

    auto writer = [&queue] (int id)
    {
        for (int n = 0; n < perWriter; ++n)
            while (! queue.push (id, (float) n))
                std::this_thread::yield();
    };

    std::thread a (writer, 0);
    std::thread b (writer, 1);

    int next[2] = { 0, 0 };
    bool inOrder = true;
    while (next[0] < perWriter || next[1] < perWriter)
    {
        int index = 0;
        float value = 0.0f;
        if (! queue.pop (index, value))
            continue;

        ASSERT_TRUE (index == 0 || index == 1);
        // Each writer sends 0, 1, 2 and so on, and next[index] is the value expected next from it;
        // floats hold these counts exactly.
        inOrder = inOrder && value == (float) next[index];
        ++next[index];
    }

    a.join();
    b.join();

    EXPECT_TRUE (inOrder);
    EXPECT_EQ (next[0], perWriter);
    EXPECT_EQ (next[1], perWriter);
}
