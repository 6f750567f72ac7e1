/*
 * Drives the per-sample timing path for one second of 48 kHz samples per benchmark iteration and
 * reports the cost per sample. Each sample advances both LFOs, then the master clock, whose beat
 * is handed to every row clock before that row advances. The rows are then polled for a step, and
 * only the first row's step ticks the LFOs. LFO messages and row steps are summed into one count
 * so that none of the work can be optimised away.
 */
#include "engine/SeqMasterClock.h"
#include "engine/SeqRowClock.h"
#include "engine/VkTarnic_LfoHandler.h"

#include <benchmark/benchmark.h>

namespace
{
    // The flag update hooks do nothing here, so the time covers the clock and phase work alone.
    class BenchLfoHandler : public VkTarnic_LfoHandler
    {
    public:
        BenchLfoHandler() : VkTarnic_LfoHandler (48000.0f, 120.0f) {}
        void updateLfoPitchFlags() override {}
        void updateLfoGateFlags() override {}
        void updateLfoProbFlags() override {}
        void updateMidiOutputFlags() override {}
    };

    constexpr int samplesPerSecond = 48000;
}

// One second of 48 kHz audio through the timing the per-sample loop runs: both
// LFOs (one sending a controller), the master clock and three row clocks with
// swing at straight, triplet and dotted speeds.
static void EngineTiming_OneSecondAt48k (benchmark::State& state)
{
    using Field = LfoParameters::Field;
    BenchLfoHandler lfos;
    lfos.setLfoSampleRate ((float) samplesPerSecond);
    lfos.stageLfoParameter (0, Field::targetMain, 3.0f);
    lfos.stageLfoParameter (0, Field::targetCc, 74.0f);
    lfos.stageLfoParameter (0, Field::depth, 1.0f);
    lfos.stageLfoParameter (0, Field::rate, 0.6f);
    lfos.stageLfoParameter (1, Field::targetMain, 1.0f);
    lfos.stageLfoParameter (1, Field::targetSeq, 1.0f);
    lfos.stageLfoParameter (1, Field::rateSync, 1.0f);
    lfos.stageLfoParameter (1, Field::shape, 1.0f);
    // Staged values take effect only here, before the timed loop starts.
    lfos.applyStagedLfoParameters();

    SeqMasterClock master ((float) samplesPerSecond);
    master.setTempo (128.0f);
    SeqRowClock rows[3] = { SeqRowClock ((float) samplesPerSecond, 128.0f), SeqRowClock ((float) samplesPerSecond, 128.0f),
                            SeqRowClock ((float) samplesPerSecond, 128.0f) };
    const int speeds[3] = { 1, 5, 9 };
    for (int r = 0; r < 3; ++r)
    {
        rows[r].setSpeed (speeds[r]);
        rows[r].setSwingAmount (0.4f);
        rows[r].restartWindow();
    }

    long events = 0;
    for (auto _ : state)
    {
        for (int s = 0; s < samplesPerSecond; ++s)
        {
            events += lfos.advanceLfos().count;
            const bool beat = master.advance();
            for (auto& row : rows)
            {
                // The beat reaches each row in the same sample, before that row advances.
                if (beat)
                    row.onMasterBeat();
                row.advance();
            }
            // Polled from the last row down, so the first row's LFO tick comes after the other
            // rows have stepped.
            for (int r = 2; r >= 0; --r)
            {
                if (rows[r].takeStep())
                {
                    ++events;
                    if (r == 0)
                        lfos.tickLfosForStep();
                }
            }
        }
        benchmark::DoNotOptimize (events);
    }

    const auto samples = (double) state.iterations() * samplesPerSecond;
    state.SetItemsProcessed ((int64_t) samples);
    // kIsRate divides by the elapsed time and kInvert turns that into time per sample: 1000
    // iterations in 2 s give 48,000,000 samples, about 41.7 ns each.
    state.counters["time_per_sample"] = benchmark::Counter (samples, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK (EngineTiming_OneSecondAt48k)->Unit (benchmark::kMicrosecond);
