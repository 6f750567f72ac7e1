// processBlock as a host calls it: 48 kHz, blocks of 512 and of 32 samples,
// transport playing, every row at "1/32" and both LFOs active, against a
// processor whose processBlock only clears its buffers and against the floor
// of the design: six single-precision phases advanced and tested for their
// wrap every sample, which any per-sample sequencer of this kind must do.
//
// Counters: "realtime_factor" is the audio time processed per second of
// processing time; "ns_per_sample" the processing time per sample; and
// "floor_ratio" that time over the floor's, the floor measured in the same
// run (the lowest of its repetitions, so the ratio errs on the high side).

#include "BenchRuntime.h"
#include "processor/VkbrindleAudioProcessor.h"
#include "support/StubAudioProcessor.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <limits>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr double tempo = 124.0;

class PlayingHead : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setIsPlaying (true);
        info.setBpm (tempo);
        info.setPpqPosition (ppq);
        return info;
    }

    void advance (int numSamples) { ppq += numSamples / sampleRate * tempo / 60.0; }

    double ppq = 0.0;
};

//==============================================================================
// The floor: the master clock at 120 bpm with its 1.0005 wrap, three row
// clocks at "1/32" and the two LFOs at the rates the processBlock benchmark
// gives them (LFO 1 free at knob 0.3, LFO 2 synchronised "1Bar" at its tempo),
// each advanced and tested for its wrap at every sample.
struct FloorPhases
{
    static constexpr int count = 6;

    float phase[count] {};
    float increment[count] {};
    float threshold[count] {};
    int wraps[count] {};

    FloorPhases()
    {
        const auto rate = (float) sampleRate;
        const float increments[count] = { 120.0f / 60.0f / rate,
                                          16.0f / rate, 16.0f / rate, 16.0f / rate,
                                          0.49012744f / rate, (float) tempo / 240.0f / rate };
        for (int i = 0; i < count; ++i)
        {
            increment[i] = increments[i];
            threshold[i] = i == 0 ? 1.0005f : 1.0f;
        }
    }

    static void advance (float& p, float inc, float thr, int& wrapCount) noexcept
    {
        p += inc;
        if (p > thr)
        {
            p -= thr;
            ++wrapCount;
        }
    }

    // The phases live in six locals (registers) for the block, and the rare
    // wrap is a predicted branch off the additions' dependency chain: the
    // fastest of the plain forms measured (an indexed array goes through
    // memory, a branch-free select puts the compare on the chain).
    void advanceBlock (int numSamples) noexcept
    {
        float p0 = phase[0], p1 = phase[1], p2 = phase[2], p3 = phase[3], p4 = phase[4], p5 = phase[5];

        for (int s = 0; s < numSamples; ++s)
        {
            advance (p0, increment[0], threshold[0], wraps[0]);
            advance (p1, increment[1], threshold[1], wraps[1]);
            advance (p2, increment[2], threshold[2], wraps[2]);
            advance (p3, increment[3], threshold[3], wraps[3]);
            advance (p4, increment[4], threshold[4], wraps[4]);
            advance (p5, increment[5], threshold[5], wraps[5]);
        }

        phase[0] = p0; phase[1] = p1; phase[2] = p2; phase[3] = p3; phase[4] = p4; phase[5] = p5;
    }
};

// Nanoseconds per sample of the floor, the lowest measured in this run; 0 until measured.
double floorNsPerSample = 0.0;

// The thread's CPU time, so that the ratio does not take in the time other
// processes on a loaded machine hold the core.
double threadCpuNanoseconds()
{
    timespec now {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &now);
    return (double) now.tv_sec * 1.0e9 + (double) now.tv_nsec;
}

double nanosecondsSince (double start)
{
    return threadCpuNanoseconds() - start;
}

double measureFloorNsPerSample (int blocks)
{
    FloorPhases phases;
    const auto start = threadCpuNanoseconds();
    for (int b = 0; b < blocks; ++b)
    {
        phases.advanceBlock (512);
        benchmark::DoNotOptimize (phases.wraps);
    }
    return nanosecondsSince (start) / (512.0 * blocks);
}

void noteFloor (double nsPerSample)
{
    floorNsPerSample = floorNsPerSample > 0.0 ? std::min (floorNsPerSample, nsPerSample) : nsPerSample;
}

/** The floor of this run; measured here when its benchmark was filtered out. */
double currentFloorNsPerSample()
{
    if (floorNsPerSample <= 0.0)
        for (int trial = 0; trial < 5; ++trial)
            noteFloor (measureFloorNsPerSample (20000));

    return floorNsPerSample;
}

/** Only what every instrument's processBlock does at least. */
class EmptyProcessor : public StubAudioProcessor
{
public:
    EmptyProcessor() : StubAudioProcessor (BusesProperties()) {}
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override
    {
        buffer.clear();
        midi.clear();
    }
};

void setNormalised (VkbrindleAudioProcessor& p, const juce::String& id, float value)
{
    VkParamBase::setParamValue (p.valueTreeState.get(), p.paramIds.begin(), p.getParamIndex (id), value);
}

void activateEverything (VkbrindleAudioProcessor& p)
{
    for (const auto* speed : { "brindle_row1_seqspd", "brindle_row2_seqspd", "brindle_row3_seqspd" })
        setNormalised (p, speed, 0.0f);   // "1/32"

    const std::pair<const char*, float> settings[] = {
        { "brindle_row2_targetmenu_main", 0.75f }, { "brindle_row2_targetmenu_cc", 20.0f / 128.0f },   // controller 20
        { "brindle_row3_targetmenu_main", 0.5f },  { "brindle_row3_targetmenu_midi", 0.5f },           // pitch wheel
        { "brindle_lfo1_depth", 0.9f }, { "brindle_lfo1_targetmenu_main", 0.5f }, { "brindle_lfo1_targetmenu_midi", 0.25f },
        { "brindle_lfo2_depth", 0.8f }, { "brindle_lfo2_targetmenu_main", 0.75f }, { "brindle_lfo2_targetmenu_cc", 0.5f },
        { "brindle_lfo2_ratesync", 1.0f }, { "brindle_lfo2_shape", 0.2f },
        { "brindle_swing_amount", 0.3f },
    };
    for (const auto& [id, value] : settings)
        setNormalised (p, id, value);

    for (int step = 1; step <= 16; ++step)
    {
        const auto s = juce::String (step);
        setNormalised (p, "brindle_row1_step" + s + "note", (float) step / 16.0f);
        setNormalised (p, "brindle_row1_step" + s + "prob", 0.8f);
        setNormalised (p, "brindle_row2_step" + s + "val", (float) step / 17.0f);
        setNormalised (p, "brindle_row3_step" + s + "val", 1.0f - (float) step / 17.0f);
    }
}

void runBlocks (benchmark::State& state, juce::AudioProcessor& processor)
{
    const auto blockSize = (int) state.range (0);
    PlayingHead head;
    processor.setPlayHead (&head);
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    midi.ensureSize (8192);
    std::int64_t messages = 0;

    const auto start = threadCpuNanoseconds();
    for (auto _ : state)
    {
        midi.clear();
        processor.processBlock (buffer, midi);
        messages += midi.getNumEvents();
        head.advance (blockSize);
        benchmark::DoNotOptimize (midi.data.getRawDataPointer());
    }
    const auto elapsedNs = nanosecondsSince (start);

    const auto samples = (double) state.iterations() * blockSize;
    const auto nsPerSample = elapsedNs / samples;
    state.counters["realtime_factor"] = benchmark::Counter (samples / sampleRate, benchmark::Counter::kIsRate);
    state.counters["messages_per_block"] = (double) messages / (double) state.iterations();
    state.counters["ns_per_sample"] = nsPerSample;
    state.counters["floor_ratio"] = nsPerSample / currentFloorNsPerSample();
    processor.setPlayHead (nullptr);
}
} // namespace

static void ProcessBlock_Floor_SixPhases (benchmark::State& state)
{
    FloorPhases phases;
    const auto start = threadCpuNanoseconds();
    for (auto _ : state)
    {
        phases.advanceBlock (512);
        benchmark::DoNotOptimize (phases.wraps);
    }
    const auto nsPerSample = nanosecondsSince (start) / (512.0 * (double) state.iterations());

    noteFloor (nsPerSample);
    state.counters["ns_per_sample"] = nsPerSample;
}
// Registered first, so that the processBlock benchmarks find the floor measured.
BENCHMARK (ProcessBlock_Floor_SixPhases);

static void ProcessBlock_EmptyBaseline (benchmark::State& state)
{
    BenchRuntime::start();
    {
        EmptyProcessor processor;
        runBlocks (state, processor);
    }
    BenchRuntime::shutDownAtExit();
}
BENCHMARK (ProcessBlock_EmptyBaseline)->Arg (512)->Arg (32);

static void ProcessBlock_AllRowsAt32ndsBothLfos (benchmark::State& state)
{
    BenchRuntime::start();
    {
        VkbrindleAudioProcessor processor;
        activateEverything (processor);
        runBlocks (state, processor);
    }
    BenchRuntime::shutDownAtExit();
}
BENCHMARK (ProcessBlock_AllRowsAt32ndsBothLfos)->Arg (512)->Arg (32);
