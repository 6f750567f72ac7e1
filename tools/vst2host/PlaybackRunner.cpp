/*
 * Plays the plug-in block by block: playSamples of rolling transport, then stopSamples with the
 * transport stopped. For each block it applies due parameter sets, stores the block's time info in
 * the HostContext and marks the block start. It then dispatches due MIDI, fills the outputs with a
 * sentinel, calls processReplacing, scans the outputs and prints the events the plug-in sent
 * during that block. Timed sets and MIDI are copied into sorted lists and consumed through
 * forward-only cursors, so each entry is delivered once. The silence counters and peak accumulate
 * over all blocks and feed the final summary.
 */
#include "PlaybackRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

namespace vst2host
{

namespace
{
    // Both the input and the output buffer sets have exactly this many channels.
    constexpr int numChannels = 2;

    // Written before each block; a plug-in that leaves its outputs alone shows up as not silent.
    constexpr float outputSentinel = 0.5f;
}

// Stable sorting keeps the command-line order of entries that share a sample, so two sets of one
// parameter at the same sample end with the later one's value.
PlaybackRunner::PlaybackRunner (Vst2Plugin& p, HostContext& h, const HostOptions& o)
    : plugin (p), host (h), options (o),
      pendingSets (o.timedSets), pendingMidi (o.midiInputs)
{
    std::stable_sort (pendingSets.begin(), pendingSets.end(),
                      [] (const ParameterSet& a, const ParameterSet& b) { return a.sample < b.sample; });
    std::stable_sort (pendingMidi.begin(), pendingMidi.end(),
                      [] (const MidiInput& a, const MidiInput& b) { return a.sample < b.sample; });
}

// Example: rate 44100, tempo 120, startPpq 0 and a block at sample 22050 give 0.5 s at 2 beats per
// second, so ppqPos is 1.0. With ppqTicks 1920, a ppqPos of 1.0003 becomes round(1920.576)/1920 =
// 1921/1920. The bar start assumes 4/4, so a ppqPos of 5.3 gives barStartPos 4.0.
VstTimeInfo PlaybackRunner::makeTimeInfo (const HostOptions& options, std::int64_t blockStart,
                                          bool playing, bool changed)
{
    // While stopped, the play head rests where the transport stopped.
    const auto position = playing ? blockStart : options.playSamples;

    VstTimeInfo info {};
    info.samplePos = static_cast<double> (position);
    info.sampleRate = options.sampleRate;
    info.ppqPos = options.startPpq + static_cast<double> (position) / options.sampleRate * options.tempo / 60.0;

    // Ardour, for one, counts beats in 1920 ticks and hands plug-ins the nearest tick.
    if (options.ppqTicks > 0)
        info.ppqPos = std::round (info.ppqPos * options.ppqTicks) / options.ppqTicks;

    info.tempo = options.tempo;
    info.barStartPos = 4.0 * std::floor (info.ppqPos / 4.0);
    info.timeSigNumerator = 4;
    info.timeSigDenominator = 4;
    info.flags = kVstPpqPosValid | kVstTempoValid | kVstBarsValid | kVstTimeSigValid;

    if (playing)
        info.flags |= kVstTransportPlaying;

    if (changed)
        info.flags |= kVstTransportChanged;

    return info;
}

bool PlaybackRunner::run (std::FILE* out)
{
    AEffect& effect = plugin.getEffect();
    const auto blockSize = static_cast<std::size_t> (options.blockSize);

    // Buffers are allocated once at blockSize and reused for every block, so the pointer arrays
    // set up here stay valid for the whole run.
    std::vector<float> inputs[numChannels], outputs[numChannels];
    float* inputPointers[numChannels];
    float* outputPointers[numChannels];

    for (int c = 0; c < numChannels; ++c)
    {
        inputs[c].assign (blockSize, 0.0f);
        outputs[c].assign (blockSize, 0.0f);
        inputPointers[c] = inputs[c].data();
        outputPointers[c] = outputs[c].data();
    }

    // With stopSamples 0 the loop only plays; with playSamples 0 every block runs stopped.
    const std::int64_t total = options.playSamples + options.stopSamples;
    std::int64_t position = 0;
    std::int64_t blockIndex = 0;
    bool wasPlaying = false;

    while (position < total)
    {
        const bool playing = position < options.playSamples;
        const std::int64_t segmentEnd = playing ? options.playSamples : total;
        // Each block is clipped to the end of its segment. Example: playSamples 1000, stopSamples
        // 600, blockSize 512 give blocks of 512 and 488 playing, then 512 and 88 stopped.
        const auto length = static_cast<int> (std::min<std::int64_t> (options.blockSize, segmentEnd - position));
        const std::int64_t blockEnd = position + length;

        // Sets whose sample falls anywhere inside this block are applied before it is processed.
        // Delivery is therefore at block granularity, not sample accurate.
        applyParameterSets (blockEnd);

        // The changed flag is raised on the first block and on the block where playing turns into
        // stopped.
        host.setTimeInfo (makeTimeInfo (options, position, playing, blockIndex == 0 || playing != wasPlaying));
        wasPlaying = playing;

        // The event count is taken before the block so that printSentEvents prints only what this
        // block added.
        const auto eventsBefore = host.getSentEvents().size();
        host.beginBlock (blockIndex, position);

        // MIDI goes out after beginBlock and before processReplacing, so the plug-in has the
        // block's events before it processes the audio.
        sendMidiInput (position, blockEnd);

        for (int c = 0; c < numChannels; ++c)
            std::fill (outputs[c].begin(), outputs[c].end(), outputSentinel);

        // Without processReplacing the sentinel stays in the outputs, so such a plug-in is
        // reported as not silent with a peak of 0.5.
        if (effect.processReplacing != nullptr)
            effect.processReplacing (&effect, inputPointers, outputPointers, length);

        host.endBlock();
        checkSilence (outputPointers, length, position);
        printSentEvents (out, eventsBefore);

        position = blockEnd;
        ++blockIndex;

        if (options.blockSleepMs > 0)
            std::this_thread::sleep_for (std::chrono::milliseconds (options.blockSleepMs));
    }

    // Sets placed after the last sample still reach the plug-in, so a test
    // sees every set it asked for.
    applyParameterSets (std::numeric_limits<std::int64_t>::max());

    std::fprintf (out, "blocks=%lld\n", static_cast<long long> (blockIndex));
    std::fprintf (out, "samples=%lld\n", static_cast<long long> (position));
    std::fprintf (out, "time_requests=%d\n", host.getTimeRequests());
    std::fprintf (out, "events_out=%zu\n", host.getSentEvents().size());
    std::fprintf (out, "output_silent=%s\n", nonSilentSamples == 0 ? "yes" : "no");

    if (nonSilentSamples != 0)
    {
        std::fprintf (out, "output_nonsilent_samples=%lld\n", static_cast<long long> (nonSilentSamples));
        std::fprintf (out, "output_first_nonsilent_sample=%lld\n", static_cast<long long> (firstNonSilentSample));
        std::fprintf (out, "output_peak=%.9g\n", static_cast<double> (peak));
    }

    return nonSilentSamples == 0;
}

// Each set with sample < blockEnd is consumed. A set whose index is at or past numParams, or any
// set when setParameter is null, is dropped silently, yet the cursor still moves past it.
void PlaybackRunner::applyParameterSets (std::int64_t blockEnd)
{
    AEffect& effect = plugin.getEffect();

    for (; nextSet < pendingSets.size() && pendingSets[nextSet].sample < blockEnd; ++nextSet)
        if (effect.setParameter != nullptr && pendingSets[nextSet].index < effect.numParams)
            effect.setParameter (&effect, pendingSets[nextSet].index, pendingSets[nextSet].value);
}

// Builds this block's MIDI events with offsets relative to blockStart. Example: blockStart 1024
// and an event at sample 1100 give deltaFrames 76. An event placed before the block start is
// clamped to offset 0 instead of going negative.
void PlaybackRunner::sendMidiInput (std::int64_t blockStart, std::int64_t blockEnd)
{
    // Clearing here, rather than after dispatch, keeps the previous block's events alive until its
    // process call has returned.
    midiEvents.clear();

    for (; nextMidi < pendingMidi.size() && pendingMidi[nextMidi].sample < blockEnd; ++nextMidi)
    {
        const auto& midi = pendingMidi[nextMidi];

        VstMidiEvent e {};
        e.type = kVstMidiType;
        e.byteSize = sizeof (VstMidiEvent);
        e.deltaFrames = static_cast<VstInt32> (std::max<std::int64_t> (0, midi.sample - blockStart));
        e.flags = kVstMidiEventIsRealtime;
        e.midiData[0] = static_cast<char> (midi.bytes[0]);
        e.midiData[1] = static_cast<char> (midi.bytes[1]);
        e.midiData[2] = static_cast<char> (midi.bytes[2]);
        midiEvents.push_back (e);
    }

    if (midiEvents.empty())
        return;

    // A VstEvents with room for every pointer: the list runs past its declared two entries.
    midiListStorage.assign (sizeof (VstEvents) + midiEvents.size() * sizeof (VstEvent*), 0);
    // The storage is zero-filled, so any field not set below reads as zero.
    auto* list = reinterpret_cast<VstEvents*> (midiListStorage.data());
    list->numEvents = static_cast<VstInt32> (midiEvents.size());

    auto** pointers = list->events;

    for (std::size_t i = 0; i < midiEvents.size(); ++i)
        pointers[i] = reinterpret_cast<VstEvent*> (&midiEvents[i]);

    // Nothing is dispatched for a block without MIDI, so effProcessEvents is not called for empty
    // blocks.
    plugin.dispatch (effProcessEvents, 0, 0, list);
}

// Counts sample frames, not channel samples: a frame is non-silent if any channel is nonzero. Once
// an infinite or NaN value is seen, the peak becomes infinity and stays there, because std::max
// keeps it.
void PlaybackRunner::checkSilence (const float* const* outputs, int numSamples, std::int64_t blockStart)
{
    for (int i = 0; i < numSamples; ++i)
    {
        bool silent = true;

        for (int c = 0; c < numChannels; ++c)
        {
            const float v = outputs[c][i];

            // A NaN compares unequal to zero, so it counts as sound.
            if (v != 0.0f)
            {
                silent = false;
                peak = std::isfinite (v) ? std::max (peak, std::fabs (v)) : std::numeric_limits<float>::infinity();
            }
        }

        if (! silent)
        {
            // Only the first non-silent frame is recorded, as an absolute sample position across
            // all blocks.
            if (nonSilentSamples == 0)
                firstNonSilentSample = blockStart + i;

            ++nonSilentSamples;
        }
    }
}

// Prints the events added since index from, one per line. Sysex lines show the bytes as one
// unbroken hex string; other events show the status byte in hex and the two data bytes in decimal.
// Each line carries the absolute sample and the block index.
void PlaybackRunner::printSentEvents (std::FILE* out, std::size_t from) const
{
    const auto& events = host.getSentEvents();

    for (auto i = from; i < events.size(); ++i)
    {
        const auto& e = events[i];

        if (e.isSysex)
        {
            std::fprintf (out, "sysex %lld ", static_cast<long long> (e.absoluteSample));

            for (auto b : e.bytes)
                std::fprintf (out, "%02x", b);

            std::fprintf (out, " %lld\n", static_cast<long long> (e.blockIndex));
            continue;
        }

        std::fprintf (out, "event %lld %02x %d %d %lld\n", static_cast<long long> (e.absoluteSample),
                      e.bytes[0], e.bytes[1], e.bytes[2], static_cast<long long> (e.blockIndex));
    }
}

} // namespace vst2host
