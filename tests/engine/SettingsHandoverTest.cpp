#include "engine/SettingsHandover.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace
{
    struct Pair
    {
        int a = 0;
        int b = 0;
    };

    // Sixteen words that a writer keeps in agreement; a torn copy breaks it.
    struct Block
    {
        std::uint32_t serial = 0;
        std::uint32_t writer = 0;
        std::uint32_t countA = 0;
        std::uint32_t countB = 0;
        std::uint32_t words[12] {};

        static std::uint32_t word (std::uint32_t serial, std::uint32_t writer, int i)
        {
            return serial * 2654435761u + writer * 40503u + (std::uint32_t) i * 97u;
        }

        bool consistent() const
        {
            for (int i = 0; i < 12; ++i)
                if (words[i] != word (serial, writer, i))
                    return false;
            return countA + countB == serial;
        }
    };
}

TEST (SettingsHandover, ReaderTakesOnlyWhatIsNewAndAlwaysTheNewest)
{
    SettingsHandover<Pair> handover ({ 1, 1 });
    EXPECT_FALSE (handover.takeNewest());
    EXPECT_EQ (handover.current().a, 1);

    handover.publish ({ 2, 2 });
    handover.publish ({ 3, 3 });
    handover.publish ({ 4, 4 });
    EXPECT_TRUE (handover.takeNewest());
    EXPECT_EQ (handover.current().a, 4);
    EXPECT_FALSE (handover.takeNewest());
    EXPECT_EQ (handover.current().a, 4);
}

TEST (SettingsHandover, UpdatesBuildOnTheNewestStagedValue)
{
    SettingsHandover<Pair> handover;
    handover.update ([] (Pair& p) { p.a = 5; });
    handover.update ([] (Pair& p) { p.b = 7; });   // before the reader took the first

    int applied = 0;
    EXPECT_TRUE (handover.applyNewest ([&] (const Pair& p) { applied = p.a * 10 + p.b; }));
    EXPECT_EQ (applied, 57);
    EXPECT_FALSE (handover.applyNewest ([&] (const Pair&) { applied = -1; }));
    EXPECT_EQ (applied, 57);
}

TEST (SettingsHandover, TakenValueStaysPutWhileWritersStageMore)
{
    SettingsHandover<Pair> handover;
    handover.publish ({ 1, 2 });
    ASSERT_TRUE (handover.takeNewest());
    const Pair& taken = handover.current();

    for (int i = 10; i < 20; ++i)
        handover.publish ({ i, i });

    EXPECT_EQ (taken.a, 1);
    EXPECT_EQ (taken.b, 2);
    EXPECT_TRUE (handover.takeNewest());
    EXPECT_EQ (handover.current().a, 19);
}

// The writer stages whole blocks, each built on the one before, while the
// reader takes values as a block start would.
TEST (SettingsHandoverThreaded, ReaderSeesOnlyWholeValuesAndNoChangeIsLost)
{
    constexpr std::uint32_t changes = 40000;
    SettingsHandover<Block> handover;
    std::atomic<bool> writerDone { false };
    std::atomic<std::uint32_t> readerTakes { 0 };

    std::thread writer ([&]
    {
        for (std::uint32_t n = 0; n < changes; ++n)
        {
            // Counted before staging: a reader that takes this block at once
            // has then already moved past it, and the wait below ends.
            const auto seen = readerTakes.load();
            const std::uint32_t id = 1 + n % 2;
            handover.update ([id] (Block& b)
            {
                ++b.serial;
                b.writer = id;
                (id == 1 ? b.countA : b.countB) += 1;
                for (int i = 0; i < 12; ++i)
                    b.words[i] = Block::word (b.serial, id, i);
            });
            // Now and then the writer waits for the reader to take what it
            // staged, so the two really overlap however they are scheduled.
            if (n % 1000 == 999)
                while (readerTakes.load() == seen)
                    std::this_thread::yield();
        }
        writerDone = true;
    });

    std::uint32_t lastSerial = 0;
    std::uint32_t takes = 0;
    bool allConsistent = true;
    bool monotonic = true;

    for (;;)
    {
        const bool finished = writerDone.load();
        if (handover.takeNewest())
        {
            const Block& block = handover.current();
            allConsistent = allConsistent && block.consistent();
            monotonic = monotonic && block.serial > lastSerial;
            lastSerial = block.serial;
            readerTakes = ++takes;
        }
        if (finished)
            break;
    }

    writer.join();
    handover.takeNewest();

    EXPECT_TRUE (allConsistent);
    EXPECT_TRUE (monotonic);
    EXPECT_GE (takes, changes / 1000);
    EXPECT_EQ (handover.current().serial, changes);
    EXPECT_EQ (handover.current().countA, changes / 2);
    EXPECT_EQ (handover.current().countB, changes / 2);
}
