/*
 * Runs the row clocks, step orders and LFO handler of three sequencer rows on the test thread
 * while a second thread stages new settings for them as fast as it can, and checks that nothing
 * the audio side reads is ever a mix of two stagings or out of range. Clock and order settings go
 * through one SettingsHandover per row: the writer stages with update or publish, and each block
 * start takes them with applyNewest. LFO parameters go through the handler's own staging and
 * applyStagedLfoParameters. Each block then runs 128 samples of master clock, row clocks and LFOs,
 * and its checks fold into flags that are asserted only after the writer has stopped.
 */
#include "engine/SeqMasterClock.h"
#include "engine/SeqRowClock.h"
#include "engine/SeqStepOrder.h"
#include "engine/SettingsHandover.h"
#include "engine/VkTarnic_LfoHandler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <random>
#include <thread>

namespace
{
    // Its four flag updates do nothing, so only the base handler's staging, advancing and ticking
    // run here.
    class QuietLfoHandler : public VkTarnic_LfoHandler
    {
    public:
        QuietLfoHandler() : VkTarnic_LfoHandler (48000.0f, 120.0f) {}
        void updateLfoPitchFlags() override {}
        void updateLfoGateFlags() override {}
        void updateLfoProbFlags() override {}
        void updateMidiOutputFlags() override {}
    };

    // The writer stages settings whose fields all derive from one number j, so a
    // value that mixes two stagings shows at once.
    SeqRowClock::Settings clockSettingsFor (SeqRowClock::Settings s, int j)
    {
        // The writer passes j in 0..11. For example, j = 3 gives swing 3/11, polarity 1 and a rate
        // of 44400, and a clock showing speed 3 with any other of these holds a torn staging.
        s.setSpeed (j);
        s.swingAmount = (float) j / 11.0f;
        s.swingPolarity = (float) (j % 2);
        s.sampleRate = 44100.0f + 100.0f * (float) j;
        return s;
    }

    // Returns the j that all four fields agree on, or -1 when they do not agree; an odd j must
    // show as swing sign -1.
    int clockSettingsIndex (const SeqRowClock& clock)
    {
        const int j = clock.getSpeedIndex();
        const bool agrees = clock.getSwingAmount() == (float) j / 11.0f
                         && clock.getSwingSign() == (j % 2 == 1 ? -1 : 1)
                         && clock.getSampleRate() == 44100.0f + 100.0f * (float) j;
        return agrees ? j : -1;
    }

    // Ties mode, length and start step to one j: j = 7 stages 1, 9 and 7. A whole staging
    // therefore always has length = start step + 2 and mode = start step % 6, which is the block
    // check below.
    SeqStepOrder::Settings orderSettingsFor (int j) { return { j % 6, 2 + j, j }; }   // j = 0..14

    // The expected steps per window for each speed index; each block compares a clock's own value
    // with the entry for its current speed.
    const int stepsPerWindowBySpeed[SeqRowClock::numSpeeds] = { 8, 4, 2, 1, 12, 6, 3, 3, 16, 8, 4, 2 };
}

// Each hand-over has one writing thread, which may stage settings at any
// moment while the audio thread takes them block by block and runs the clocks.
TEST (SeqRowClockThreaded, ClocksAndOrdersApplyOnlyWholeSettingsWhileTheWriterHammers)
{
    constexpr int numRows = 3;
    SeqMasterClock master (48000.0f);
    SeqRowClock clocks[numRows];
    SeqStepOrder orders[numRows];
    QuietLfoHandler lfos;

    using ClockHandover = SettingsHandover<SeqRowClock::Settings>;
    using OrderHandover = SettingsHandover<SeqStepOrder::Settings>;
    // Each handover starts from its clock's settings as constructed, so applying before any
    // staging leaves a clock untouched.
    ClockHandover stagedClocks[numRows] { ClockHandover (clocks[0].getSettings()), ClockHandover (clocks[1].getSettings()),
                                          ClockHandover (clocks[2].getSettings()) };
    OrderHandover stagedOrders[numRows] { OrderHandover (orders[0].getSettings()), OrderHandover (orders[1].getSettings()),
                                          OrderHandover (orders[2].getSettings()) };

    // audioDone ends the writer's loop; stagings counts its rounds so the reader can tell whether
    // they really overlapped.
    std::atomic<bool> audioDone { false };
    std::atomic<long> stagings { 0 };

    auto writer = [&] (unsigned seed)
    {
        std::mt19937 rng (seed);
        while (! audioDone.load())
        {
            const int row = (int) (rng() % numRows);
            const int j = (int) (rng() % 12);
            stagedClocks[row].update ([j] (SeqRowClock::Settings& s) { s = clockSettingsFor (s, j); });
            const int k = (int) (rng() % 15);
            stagedOrders[row].publish (orderSettingsFor (k));

            // One of nine fields. targetCc gets values 0..128, fields from targetMain on in enum
            // order get 0..7, and the rest get 0..1, each in 1000 even steps.
            const auto field = (LfoParameters::Field) (rng() % 9);
            const float range = field == LfoParameters::Field::targetCc ? 128.0f
                              : (field >= LfoParameters::Field::targetMain ? 7.0f : 1.0f);
            lfos.stageLfoParameter ((int) (rng() % 2), field, (float) (rng() % 1000) / 999.0f * range);
            stagings.fetch_add (1);
            if (rng() % 8 == 0)
                std::this_thread::yield();
        }
    };

    std::thread writerThread (writer, 1u);

    // Each counter starts at -1, so the first pre-increment hands nextStep the count 0.
    int counters[numRows] = { -1, -1, -1 };
    bool clocksWhole = true, ordersWhole = true, stepsInWindow = true, lfosInRange = true;
    long steps = 0;

    // At least 3000 blocks, and on until the writer has really overlapped
    // with them: on a loaded machine the reader can finish before it starts.
    for (int block = 0; block < 3000 || (stagings.load() <= 100 && block < 3000000); ++block)
    {
        // Block start: take over whatever was staged, whole.
        lfos.applyStagedLfoParameters();
        for (int r = 0; r < numRows; ++r)
        {
            stagedClocks[r].applyNewest ([&] (const SeqRowClock::Settings& s) { clocks[r].applySettings (s); });
            stagedOrders[r].applyNewest ([&] (const SeqStepOrder::Settings& s) { orders[r].applySettings (s); });

            // Either still as constructed, or exactly one staged value.
            const bool clockUntouched = clocks[r].getSpeedIndex() == 1 && clocks[r].getSwingAmount() == 0.0f;
            // A speed index alone is not enough: the steps per window must also match that speed's
            // table entry, or the clock applied part of a staging.
            clocksWhole = clocksWhole && (clockUntouched || clockSettingsIndex (clocks[r]) >= 0)
                       && clocks[r].getStepsPerWindow() == stepsPerWindowBySpeed[clocks[r].getSpeedIndex()];
            const auto o = orders[r].getSettings();
            const bool orderUntouched = o.mode == 0 && o.length == 16 && o.startStep == 0;
            ordersWhole = ordersWhole && (orderUntouched || (o.length == 2 + o.startStep && o.mode == o.startStep % 6));
        }

        for (int s = 0; s < 128; ++s)
        {
            const auto sent = lfos.advanceLfos();
            for (int e = 0; e < sent.count; ++e)
                lfosInRange = lfosInRange && sent.events[e].controller <= 127 && sent.events[e].value <= 127;

            // The master beat reaches every row before that row advances in the same sample.
            const bool beat = master.advance();
            for (int r = 0; r < numRows; ++r)
            {
                if (beat)
                    clocks[r].onMasterBeat();
                clocks[r].advance();
            }
            for (int r = numRows - 1; r >= 0; --r)
            {
                if (! clocks[r].takeStep())
                    continue;
                const int step = orders[r].nextStep (++counters[r]);
                // The step's distance from the start step, modulo 16. For example, step 3 with
                // start step 14 gives (3 - 14 + 16) % 16 = 5, which must lie below the length.
                const int position = (step - orders[r].getStartStep() + 16) % 16;
                stepsInWindow = stepsInWindow && position < orders[r].getLength();
                ++steps;
                // Only row 0's steps tick the LFOs.
                if (r == 0)
                    lfos.tickLfosForStep();
            }
        }

        for (int l = 0; l < 2; ++l)
        {
            const float v = lfos.getLfoSettings (l).lastValue;
            lfosInRange = lfosInRange && v >= 0.0f && v <= 1.0f && std::isfinite (lfos.getLfoOscillator (l).getPhase());
        }
    }

    // The writer stops only after the reader is done, and it is joined before the checks so that
    // stagings holds its final count.
    audioDone.store (true);
    writerThread.join();

    EXPECT_TRUE (clocksWhole);
    EXPECT_TRUE (ordersWhole);
    EXPECT_TRUE (stepsInWindow);
    EXPECT_TRUE (lfosInRange);
    EXPECT_GT (steps, 0);
    EXPECT_GT (stagings.load(), 100);
}
