#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "storage/VkUserFiles.h"
#include "processor/VkbrindleAudioProcessor.h"

/** A host's play head whose position the test sets. */
class TestPlayHead : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override
    {
        if (! available)
            return {};

        PositionInfo info;
        info.setIsPlaying (playing);
        info.setBpm (bpm);
        info.setPpqPosition (ppq);
        return info;
    }

    bool available = true;
    bool playing = false;
    double bpm = 120.0;
    double ppq = 0.0;
};

/** One MIDI message that left the processor, at its absolute sample. */
struct SentMessage
{
    long long sample;
    int status, data1, data2;

    bool operator== (const SentMessage& o) const
    {
        return sample == o.sample && status == o.status && data1 == o.data1 && data2 == o.data2;
    }
};

inline std::ostream& operator<< (std::ostream& os, const SentMessage& m)
{
    return os << "{" << m.sample << ", 0x" << std::hex << m.status << std::dec << ", " << m.data1 << ", " << m.data2 << "}";
}

/** A MIDI message for the processor's input, at a sample of the block. */
struct InputMessage
{
    int sample;
    int status, data1, data2;
};

/** A processor as a host holds it: fresh per-user files, prepared at 44.1 kHz,
    driven block by block with a play head that advances while it plays. */
class ProcessorRig
{
public:
    /** What JUCE's VST wrapper reserves for the block's MIDI buffer: a test
        that gives the processor more room would hide a buffer that grows. */
    static constexpr int hostMidiBufferBytes = 2048;

    explicit ProcessorRig (double rate = 44100.0, int maxBlock = 4096)
    {
        VkUserFiles::getMakerFolder().deleteRecursively();
        processor = std::make_unique<VkbrindleAudioProcessor>();
        processor->setPlayHead (&head);
        processor->setRateAndBufferSizeDetails (rate, maxBlock);
        processor->prepareToPlay (rate, maxBlock);
        buffer.setSize (2, maxBlock);
        midi.ensureSize (hostMidiBufferBytes);
    }

    ~ProcessorRig()
    {
        processor.reset();
        VkUserFiles::getMakerFolder().deleteRecursively();
    }

    VkbrindleAudioProcessor& p() { return *processor; }

    /** One block; the play head moves on by the block while it plays. */
    std::vector<SentMessage> block (int numSamples, const std::vector<InputMessage>& input = {})
    {
        midi.clear();
        for (const auto& m : input)
            midi.addEvent (juce::MidiMessage (m.status, m.data1, m.data2), m.sample);

        buffer.setSize (2, numSamples, false, false, true);
        processor->processBlock (buffer, midi);

        std::vector<SentMessage> sent;
        for (const auto m : midi)
            sent.push_back ({ position + m.samplePosition, m.data[0], m.numBytes > 1 ? m.data[1] : 0,
                              m.numBytes > 2 ? m.data[2] : 0 });

        position += numSamples;
        if (head.playing)
            head.ppq += (double) numSamples / processor->getSampleRate() * head.bpm / 60.0;

        return sent;
    }

    /** Blocks of blockSize until `samples` have passed; everything sent. */
    std::vector<SentMessage> run (int samples, int blockSize = 512)
    {
        std::vector<SentMessage> all;
        while (samples > 0)
        {
            const auto n = std::min (samples, blockSize);
            const auto sent = block (n);
            all.insert (all.end(), sent.begin(), sent.end());
            samples -= n;
        }
        return all;
    }

    /** Sets a parameter by table index to a normalised value, without the host. */
    void set (int index, float normalised)
    {
        VkParamBase::setParamValue (processor->valueTreeState.get(), processor->paramIds.begin(), index, normalised);
    }

    void setById (const juce::String& id, float normalised) { set (processor->getParamIndex (id), normalised); }

    float normalised (int index) const { return processor->getParameters()[index]->getValue(); }

    float real (const juce::String& id) const
    {
        return processor->valueTreeState->getRawParameterValue (id)->load();
    }

    static std::vector<SentMessage> withStatus (const std::vector<SentMessage>& all, int status)
    {
        std::vector<SentMessage> found;
        for (const auto& m : all)
            if ((m.status & 0xf0) == status)
                found.push_back (m);
        return found;
    }

    TestPlayHead head;
    std::unique_ptr<VkbrindleAudioProcessor> processor;
    juce::AudioBuffer<float> buffer;
    juce::MidiBuffer midi;
    long long position = 0;
};
