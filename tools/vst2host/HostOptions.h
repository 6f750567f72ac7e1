#pragma once

#include "EditorScript.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vst2host
{

struct ParameterSet
{
    std::int64_t sample = 0;     // absolute sample position; 0 for sets before playback
    int index = 0;
    float value = 0.0f;          // normalised 0..1
};

struct MidiInput
{
    std::int64_t sample = 0;     // absolute sample position
    unsigned char bytes[3] {};
};

/** A corner drag: the pointer's travel from the editor's bottom-right corner. */
struct CornerDrag
{
    int dx = 0;
    int dy = 0;
};

/** What the editor command does, in this order: open the editors of all
    instances, idle, drag, run the script, close, and optionally open and
    close them again. */
struct EditorOptions
{
    bool enabled = false;
    int instances = 1;
    double idleSeconds = 2.0;
    std::vector<CornerDrag> drags;     // on the last instance's editor
    std::vector<ScriptStep> script;    // on the last instance
    bool closeLastOpenedFirst = false;
    bool reopen = false;
};

/**
    Everything one invocation does. The actions run in a fixed order:
    print info, load chunk, set parameters, play, save chunk, print parameters.
*/
struct HostOptions
{
    std::string pluginPath;

    bool printInfo = false;
    std::string loadChunkFile;
    std::vector<ParameterSet> initialSets;
    bool play = false;
    std::string saveChunkFile;
    bool printParams = false;

    double sampleRate = 44100.0;
    int blockSize = 512;
    double tempo = 120.0;
    double startPpq = 0.0;
    int ppqTicks = 0;            // song position rounded to 1/ppqTicks beat; 0 leaves it exact
    std::int64_t playSamples = 44100;
    std::int64_t stopSamples = 0;
    std::vector<ParameterSet> timedSets;
    std::vector<MidiInput> midiInputs;
    int blockSleepMs = 0;
    int settleMs = 0;

    EditorOptions editor;
};

/** Parses the command line; returns false with a message on a usage error. */
bool parseHostOptions (int argc, const char* const* argv, HostOptions& options, std::string& error);

std::string hostUsage();

} // namespace vst2host
