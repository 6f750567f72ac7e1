#include <gtest/gtest.h>

#include <thread>

#include "processor/UndoChangeStamp.h"

TEST (UndoChangeStamp, QuietPeriodBeginsFiftyMillisecondsAfterTheLastChange)
{
    UndoChangeStamp stamp;
    EXPECT_FALSE (stamp.takeQuietPeriod (1000));

    stamp.noteChange (1000);
    stamp.noteChange (1030);   // 30 ms later: the burst goes on
    EXPECT_FALSE (stamp.takeQuietPeriod (1060));
    EXPECT_FALSE (stamp.takeQuietPeriod (1079));
    EXPECT_TRUE (stamp.takeQuietPeriod (1080));

    // Taken once: later ticks without changes do nothing.
    EXPECT_FALSE (stamp.takeQuietPeriod (1200));
    EXPECT_FALSE (stamp.isPending());

    stamp.noteChange (0);      // a clock at 0 still counts as a change
    EXPECT_TRUE (stamp.isPending());
    EXPECT_FALSE (stamp.takeQuietPeriod (50));
    EXPECT_TRUE (stamp.takeQuietPeriod (51));
}

TEST (UndoChangeStampThreaded, NoChangeIsLostWhileTheTimerTakesQuietPeriods)
{
    UndoChangeStamp stamp;
    std::atomic<std::int64_t> clock { 0 };
    std::atomic<bool> done { false };

    std::thread editor ([&]
    {
        for (int i = 0; i < 100000; ++i)
            stamp.noteChange (clock.fetch_add (1) + 1);
        done = true;
    });

    int taken = 0;
    while (! done)
        if (stamp.takeQuietPeriod (clock.load() + 40))
            ++taken;   // never: every change is newer than 50 ms before now

    editor.join();
    EXPECT_EQ (taken, 0);
    EXPECT_TRUE (stamp.isPending());
    EXPECT_TRUE (stamp.takeQuietPeriod (clock.load() + UndoChangeStamp::quietMs));
}
