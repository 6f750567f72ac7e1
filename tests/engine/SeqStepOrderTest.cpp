/*
 * Checks SeqStepOrder, which turns a running step counter into one of 16 steps inside a window set
 * by a start step and a length, wrapping past 15. Each test builds an order, feeds it counters 0,
 * 1, 2, ... through play or nextStep, and compares the steps or their window positions with the
 * shape its mode should have. The modes are forward, reverse, ping-pong with single or repeated
 * ends, even random draws and a random walk. Other tests cover restart, a mode value past the
 * enum, a mode change mid-run and settings applied as one group.
 */
#include "engine/SeqStepOrder.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace
{
    // Mode numbers as setMode takes them and getMode returns them; the tests pass them as plain
    // ints.
    enum Mode { forward = 0, reverse = 1, pingPong = 2, pingPongEnds = 3, randomMode = 4, randomWalk = 5 };

    // Builds a default order and sets mode, length and start step through separate setters, unlike
    // applySettings in the last test, which sets all three at once.
    SeqStepOrder makeOrder (int mode, int start, int length)
    {
        SeqStepOrder order;
        order.setMode (mode);
        order.setLength (length);
        order.setStartStep (start);
        return order;
    }

    // Runs the order as a row does after a (re)start: counts 0, 1, 2, ...
    std::vector<int> play (SeqStepOrder& order, int count, int firstCounter = 0)
    {
        std::vector<int> steps;
        for (int c = firstCounter; c < firstCounter + count; ++c)
            steps.push_back (order.nextStep (c));
        return steps;
    }

    // Offset of a step from the window start, wrapping across 16 steps: start 14 and step 1 give
    // (1 - 14 + 16) % 16 = 3.
    int windowPosition (int step, int start) { return (step - start + 16) % 16; }

    // One expected run of a deterministic mode; name becomes the test's suffix through the lambda
    // at the end of the instantiation below.
    struct SequenceCase
    {
        const char* name;
        int mode, start, length;
        std::vector<int> expected;
    };

    class SeqStepOrderSequence : public testing::TestWithParam<SequenceCase> {};
}

TEST_P (SeqStepOrderSequence, PlaysTheStepsOfItsModeFromCountZero)
{
    const auto& c = GetParam();
    auto order = makeOrder (c.mode, c.start, c.length);
    EXPECT_EQ (play (order, (int) c.expected.size()), c.expected);
}

// Most lists run past one full period so the repeat is checked too: ping-pong from 13 with length
// 5 covers 13..1, has period 2 * 5 - 2 = 8 and then starts again with 13, 14.
INSTANTIATE_TEST_SUITE_P (Orders, SeqStepOrderSequence, testing::Values (
    SequenceCase { "ForwardFull",            forward,      0, 16, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0 } },
    SequenceCase { "ForwardWrapsPast15",     forward,     14,  4, { 14, 15, 0, 1, 14 } },
    SequenceCase { "ReverseWrapsPast15",     reverse,     14,  4, { 1, 0, 15, 14, 1 } },
    SequenceCase { "ReverseLength2",         reverse,      7,  2, { 8, 7, 8, 7 } },
    SequenceCase { "PingPong4",              pingPong,     0,  4, { 0, 1, 2, 3, 2, 1, 0, 1 } },
    SequenceCase { "PingPong2",              pingPong,     0,  2, { 0, 1, 0, 1 } },
    SequenceCase { "PingPongWrapsPast15",    pingPong,    13,  5, { 13, 14, 15, 0, 1, 0, 15, 14, 13, 14 } },
    SequenceCase { "PingPongEnds4",          pingPongEnds, 0,  4, { 0, 1, 2, 3, 3, 2, 1, 0, 0, 1 } },
    SequenceCase { "PingPongEnds2",          pingPongEnds, 0,  2, { 0, 1, 1, 0, 0 } },
    SequenceCase { "PingPongEndsWrapsPast15", pingPongEnds, 15, 3, { 15, 0, 1, 1, 0, 15, 15, 0 } }),
    [] (const testing::TestParamInfo<SequenceCase>& info) { return std::string (info.param.name); });

// Every start/length pair: the deterministic modes keep to the window, have the
// period their rule gives and move the way the mode says.
TEST (SeqStepOrder, DeterministicModesFollowTheirShapeForEveryStartAndLength)
{
    for (int start = 0; start < 16; ++start)
    {
        for (int length = 2; length <= 16; ++length)
        {
            SCOPED_TRACE (testing::Message() << "start " << start << " length " << length);

            auto fwd = makeOrder (forward, start, length);
            auto rev = makeOrder (reverse, start, length);
            auto pp = makeOrder (pingPong, start, length);
            auto ppe = makeOrder (pingPongEnds, start, length);
            // Forward and reverse play three periods and both ping-pongs two, so every index c +
            // period read below exists.
            const auto f = play (fwd, 3 * length);
            const auto r = play (rev, 3 * length);
            const auto p = play (pp, 2 * (2 * length - 2));
            const auto e = play (ppe, 2 * (2 * length));

            for (int c = 0; c < 3 * length; ++c)
            {
                ASSERT_EQ (windowPosition (f[(size_t) c], start), c % length);
                ASSERT_EQ (windowPosition (r[(size_t) c], start), length - 1 - c % length);
            }

            // Ping-pong: up by one to the last position, down by one to the first,
            // each end played once per turn, period 2L - 2.
            const int period = 2 * length - 2;
            std::map<int, int> visits;
            for (int c = 0; c < period; ++c)
            {
                const int pos = windowPosition (p[(size_t) c], start);
                ++visits[pos];
                // Positions rise while c is below L, then fall: with L = 4 and period 6, counters
                // 4 and 5 give positions 2 and 1.
                ASSERT_EQ (pos, c < length ? c : period - c);
                ASSERT_EQ (p[(size_t) c], p[(size_t) (c + period)]);
            }
            // The map's operator[] yields zero for a position never visited, so an end that is
            // skipped fails here as well.
            EXPECT_EQ (visits[0], 1);
            EXPECT_EQ (visits[length - 1], 1);

            // With repeated ends: each end twice in a row, period 2L.
            for (int c = 0; c < 2 * length; ++c)
            {
                const int pos = windowPosition (e[(size_t) c], start);
                // With L = 4, counters 0..3 give positions 0..3 and counters 4..7 give 3, 2, 1, 0.
                ASSERT_EQ (pos, c < length ? c : 2 * length - 1 - c);
                ASSERT_EQ (e[(size_t) c], e[(size_t) (c + 2 * length)]);
            }
            // The top end plays at counters L - 1 and L; the next line checks the bottom end
            // across the period boundary at 2L - 1 and 2L.
            EXPECT_EQ (e[(size_t) length - 1], e[(size_t) length]);
            EXPECT_EQ (e[(size_t) 2 * length - 1], e[(size_t) 2 * length]);
        }
    }
}

TEST (SeqStepOrder, RandomDrawsEveryWindowStepEquallyAndNothingElse)
{
    struct Window { int start, length; };
    for (auto w : { Window { 14, 4 }, Window { 0, 16 }, Window { 9, 7 }, Window { 15, 2 } })
    {
        SCOPED_TRACE (testing::Message() << "start " << w.start << " length " << w.length);
        auto order = makeOrder (randomMode, w.start, w.length);

        // The draws give about 4000 per window step; the bounds below allow 3400 to 4600 for each.
        const int draws = 4000 * w.length;
        std::map<int, int> counts;
        for (int c = 0; c < draws; ++c)
        {
            const int step = order.nextStep (c);
            ASSERT_LT (windowPosition (step, w.start), w.length) << "step " << step;
            ++counts[step];
        }

        // Every draw already lies in the window, so as many distinct steps as the length means
        // each window step came up.
        ASSERT_EQ ((int) counts.size(), w.length);
        for (auto [step, n] : counts)
        {
            EXPECT_GT (n, 4000 * 85 / 100) << "step " << step;
            EXPECT_LT (n, 4000 * 115 / 100) << "step " << step;
        }
    }
}

TEST (SeqStepOrder, RandomWalkMovesOnePositionTurningBackAtTheWindowEnds)
{
    struct Window { int start, length; };
    for (auto w : { Window { 0, 16 }, Window { 12, 6 }, Window { 3, 3 } })
    {
        SCOPED_TRACE (testing::Message() << "start " << w.start << " length " << w.length);
        auto order = makeOrder (randomWalk, w.start, w.length);
        int previous = order.nextStep (0);   // from step 0 into the window
        std::set<int> seen;
        int ups = 0;

        for (int c = 1; c < 5000; ++c)
        {
            const int step = order.nextStep (c);
            const int before = windowPosition (previous, w.start);
            const int pos = windowPosition (step, w.start);
            ASSERT_LT (pos, w.length);

            // At either end the walk has only one neighbour inside the window and must turn back.
            if (before == 0)
                ASSERT_EQ (pos, 1);
            else if (before == w.length - 1)
                ASSERT_EQ (pos, w.length - 2);
            else
                ASSERT_EQ (std::abs (pos - before), 1);

            // About half of the 4999 moves should go up; the 2000 to 3000 bounds catch a walk that
            // drifts one way.
            ups += pos > before ? 1 : 0;
            seen.insert (step);
            previous = step;
        }

        EXPECT_EQ ((int) seen.size(), w.length);
        EXPECT_GT (ups, 2000);
        EXPECT_LT (ups, 3000);
    }
}

TEST (SeqStepOrder, RandomWalkOfLengthTwoAlternates)
{
    // Window 9..10: from either step the only neighbour is the other, so the walk must alternate.
    auto order = makeOrder (randomWalk, 9, 2);
    int previous = order.nextStep (0);
    for (int c = 1; c < 50; ++c)
    {
        const int step = order.nextStep (c);
        ASSERT_TRUE (step == 9 || step == 10);
        ASSERT_NE (step, previous);
        previous = step;
    }
}

TEST (SeqStepOrder, RandomWalkAfterRestartOutsideItsWindowEntersAtTheThirdStep)
{
    // Step 0 lies at window position 11 of a window 5..8, beyond its end.
    for (int attempt = 0; attempt < 20; ++attempt)
    {
        // A fresh order for each of the 20 attempts: the point where the walk enters the window
        // must be the same every time.
        auto order = makeOrder (randomWalk, 5, 4);
        order.restart();
        EXPECT_EQ (order.nextStep (0), 7);
    }
}

TEST (SeqStepOrder, DirectionValueSixActsAsRandomWalk)
{
    SeqStepOrder order;
    order.setMode (6);
    // 6 lies past the last enum value and reads back as randomWalk (5).
    EXPECT_EQ (order.getMode(), randomWalk);
}

TEST (SeqStepOrder, ChangingTheDirectionKeepsTheStepCount)
{
    auto order = makeOrder (forward, 0, 16);
    // Both calls pass counter 20: forward over the full window gives 20 % 16 = 4, and reverse then
    // gives its mirror 15 - 4 = 11.
    EXPECT_EQ (order.nextStep (20), 4);
    order.setMode (reverse);
    EXPECT_EQ (order.nextStep (20), 11);
}

TEST (SeqStepOrder, RestartMakesTheNextStepTheFirstOfTheOrder)
{
    struct Case { int mode, start, length, first; };
    // Reverse starts at the window's last step, 3 + 5 - 1 = 7; the other modes start at the start
    // step.
    for (auto c : { Case { forward, 3, 5, 3 }, Case { reverse, 3, 5, 7 }, Case { pingPong, 10, 8, 10 },
                    Case { pingPongEnds, 10, 8, 10 } })
    {
        auto order = makeOrder (c.mode, c.start, c.length);
        // Seven steps move every order away from its first step before the restart.
        play (order, 7);
        order.restart();
        EXPECT_EQ (order.getCurrentStep(), 0);
        EXPECT_EQ (order.nextStep (0), c.first) << "mode " << c.mode;
    }
}

TEST (SeqStepOrder, SettingsAppliedTogetherRebuildTablesAndWalkWindow)
{
    SeqStepOrder order;
    // The braces hold mode, length and start in that order, as the getters below confirm.
    order.applySettings ({ pingPong, 6, 12 });
    EXPECT_EQ (order.getMode(), pingPong);
    EXPECT_EQ (order.getLength(), 6);
    EXPECT_EQ (order.getStartStep(), 12);
    // Window 12..1 with period 2 * 6 - 2 = 10, so the eleventh step is back at 12.
    EXPECT_EQ (play (order, 11), (std::vector<int> { 12, 13, 14, 15, 0, 1, 0, 15, 14, 13, 12 }));

    // Length and start set while another mode runs are picked up by a later mode.
    order.applySettings ({ forward, 3, 1 });
    order.applySettings ({ pingPongEnds, 3, 1 });
    // Window 1..3 with repeated ends: 1, 2, 3, 3, 2, 1, then 1 again as the next period starts.
    EXPECT_EQ (play (order, 7), (std::vector<int> { 1, 2, 3, 3, 2, 1, 1 }));

    order.applySettings ({ randomWalk, 3, 1 });
    for (int c = 0; c < 200; ++c)
    {
        const int step = order.nextStep (c);
        // The walk stays within window 1..3 for all 200 counters.
        ASSERT_TRUE (step >= 1 && step <= 3) << step;
    }
}
