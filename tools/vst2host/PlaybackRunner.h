#pragma once

#include "HostContext.h"
#include "HostOptions.h"
#include "Vst2Plugin.h"

#include <cstdio>

namespace vst2host
{

/**
    Drives processReplacing as a host's audio thread does: a transport that
    plays for the requested number of samples from the start position and then
    stands stopped, parameter changes and MIDI input placed by absolute sample,
    and the events the plug-in sends printed with their absolute positions.
    A block never straddles the point where the transport stops.

    Thread contract: the thread that drives the plug-in.
*/
class PlaybackRunner
{
public:
    PlaybackRunner (Vst2Plugin& plugin, HostContext& host, const HostOptions& options);

    /** Plays, prints events and a summary; returns false if the outputs were not silent. */
    bool run (std::FILE* out);

    /** The transport a host reports for a block starting at the given sample. */
    static VstTimeInfo makeTimeInfo (const HostOptions& options, std::int64_t blockStart,
                                     bool playing, bool changed);

private:
    void applyParameterSets (std::int64_t blockEnd);
    void sendMidiInput (std::int64_t blockStart, std::int64_t blockEnd);
    void checkSilence (const float* const* outputs, int numSamples, std::int64_t blockStart);
    void printSentEvents (std::FILE* out, std::size_t from) const;

    Vst2Plugin& plugin;
    HostContext& host;
    const HostOptions& options;

    std::vector<ParameterSet> pendingSets;      // sorted by sample
    std::size_t nextSet = 0;
    std::vector<MidiInput> pendingMidi;         // sorted by sample
    std::size_t nextMidi = 0;

    // The block's input events, kept until its process call has returned.
    std::vector<VstMidiEvent> midiEvents;
    std::vector<unsigned char> midiListStorage;

    std::int64_t nonSilentSamples = 0;
    std::int64_t firstNonSilentSample = -1;
    float peak = 0.0f;
};

} // namespace vst2host
