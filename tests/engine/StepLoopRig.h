#pragma once

#include <vector>

#include "SeqEngineFixture.h"
#include "engine/SeqStepLoop.h"

/** One MIDI message the loop sent, at its absolute sample. */
struct LoopMessage
{
    long long sample;
    int status, data1, data2;

    bool operator== (const LoopMessage& o) const
    {
        return sample == o.sample && status == o.status && data1 == o.data1 && data2 == o.data2;
    }
};

inline std::ostream& operator<< (std::ostream& os, const LoopMessage& m)
{
    return os << "{" << m.sample << ", 0x" << std::hex << m.status << std::dec << ", " << m.data1 << ", " << m.data2 << "}";
}

/** An engine with its defaults and the step loop, driven block by block the
    way the block frame drives them (without the host position). */
class StepLoopRig
{
public:
    StepLoopRig()
    {
        table.fillDefinitions();
        applyDefaults (engine, table);
        output.ensureSize (65536);
    }

    /** A parameter change in its own units, taken by the next block. */
    void set (const juce::String& id, float value) { setParameter (engine, id, value); }

    /** Runs `samples` samples in blocks of `blockSize` and returns what was sent. */
    std::vector<LoopMessage> run (int samples, bool playing = true, int blockSize = 512)
    {
        std::vector<LoopMessage> sent;

        while (samples > 0)
        {
            const int n = std::min (samples, blockSize);
            engine.beginBlock();
            output.clear();
            loop.run (engine, output, n, playing);

            for (const auto m : output)
                sent.push_back ({ position + m.samplePosition, m.data[0], m.data[1], m.data[2] });

            position += n;
            samples -= n;
        }

        return sent;
    }

    static std::vector<LoopMessage> withStatus (const std::vector<LoopMessage>& all, int status)
    {
        std::vector<LoopMessage> found;
        for (const auto& m : all)
            if ((m.status & 0xf0) == status)
                found.push_back (m);
        return found;
    }

    static std::vector<LoopMessage> at (const std::vector<LoopMessage>& all, long long sample)
    {
        std::vector<LoopMessage> found;
        for (const auto& m : all)
            if (m.sample == sample)
                found.push_back (m);
        return found;
    }

    ParamDefinitionTable table;
    VkTarnic_SeqEngine engine { 44100.0f, 120.0f };
    SeqStepLoop loop;
    juce::MidiBuffer output;
    long long position = 0;
};
