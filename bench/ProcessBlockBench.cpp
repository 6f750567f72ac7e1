// processBlock as a host calls it: 48 kHz, 512-sample blocks, transport
// playing, every row at "1/32" and both LFOs active, against a processor whose
// processBlock only clears its buffers. The "realtime_factor" counter is the
// audio time processed per second of processing time.

#include "processor/VkbrindleAudioProcessor.h"
#include "support/StubAudioProcessor.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

juce::ScopedJuceInitialiser_GUI* juceRuntime = nullptr;

void shutDown()
{
    delete juceRuntime;
    juceRuntime = nullptr;
    juce::File (getenv ("HOME")).deleteRecursively();
}

/** The message manager and a temporary HOME, so that constructing the
    processor neither needs a host nor touches the user's settings. */
void setUp()
{
    if (juceRuntime != nullptr)
        return;

    const auto home = juce::File::createTempFile ("vkb-bench-home");
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
    juceRuntime = new juce::ScopedJuceInitialiser_GUI();
}

/** JUCE's own statics come into being while the benchmarks run; registering
    the shut-down after them makes it run before they are destroyed. */
void shutDownAtExit()
{
    std::atexit (shutDown);
}

class PlayingHead : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setIsPlaying (true);
        info.setBpm (124.0);
        info.setPpqPosition (ppq);
        return info;
    }

    void advance() { ppq += blockSize / sampleRate * 124.0 / 60.0; }

    double ppq = 0.0;
};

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
    PlayingHead head;
    processor.setPlayHead (&head);
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    midi.ensureSize (8192);
    std::int64_t messages = 0;

    for (auto _ : state)
    {
        midi.clear();
        processor.processBlock (buffer, midi);
        messages += midi.getNumEvents();
        head.advance();
        benchmark::DoNotOptimize (midi.data.getRawDataPointer());
    }

    const auto audioSeconds = (double) state.iterations() * blockSize / sampleRate;
    state.counters["realtime_factor"] = benchmark::Counter (audioSeconds, benchmark::Counter::kIsRate);
    state.counters["messages_per_block"] = (double) messages / (double) state.iterations();
    processor.setPlayHead (nullptr);
}
} // namespace

static void ProcessBlock_EmptyBaseline (benchmark::State& state)
{
    setUp();
    {
        EmptyProcessor processor;
        runBlocks (state, processor);
    }
    shutDownAtExit();
}
BENCHMARK (ProcessBlock_EmptyBaseline);

static void ProcessBlock_AllRowsAt32ndsBothLfos (benchmark::State& state)
{
    setUp();
    {
        VkbrindleAudioProcessor processor;
        activateEverything (processor);
        runBlocks (state, processor);
    }
    shutDownAtExit();
}
BENCHMARK (ProcessBlock_AllRowsAt32ndsBothLfos);
