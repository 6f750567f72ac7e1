#pragma once

#include <functional>
#include <string>
#include <vector>

#include "processor/ProcessorRig.h"

/*
    The plug-in's complete MIDI output over a scripted session, recorded to
    text fixtures once and replayed by a test, so that a change to the block
    processing that moves a single event or sample offset is caught.

    A session is a timeline at absolute sample positions: host changes
    (parameters, transport, tempo, song position, the editor's requests) are
    made between blocks, before the first block that starts at or after their
    position, and input MIDI goes into the block that holds its position. The
    processor's message-thread timers (learned controllers, transposer) run
    between blocks as a host's message thread would, about every 10 ms.
*/
struct OutputScenario
{
    struct Change
    {
        long long sample;
        std::function<void (ProcessorRig&)> apply;
    };

    struct Input
    {
        long long sample;
        int status, data1, data2;
    };

    std::string name;
    double sampleRate = 44100.0;
    long long length = 0;
    std::vector<Change> changes;   // in time order
    std::vector<Input> inputs;     // in time order
};

/** Builds a scenario in seconds and parameter values in the parameters' own units. */
class OutputScenarioScript
{
public:
    OutputScenarioScript (std::string name, double sampleRate, double seconds);

    /** Later calls act at this time (seconds from the session's start). */
    OutputScenarioScript& at (double seconds);

    OutputScenarioScript& set (const juce::String& id, float value);
    /** Sets one lane of every step of a row: id "brindle_row<row>_step<n><lane>". */
    OutputScenarioScript& steps (int row, const char* lane, const std::function<float (int step)>& valueOfStep);
    OutputScenarioScript& play (bool playing);
    OutputScenarioScript& tempo (double bpm);
    OutputScenarioScript& locate (double ppq);
    OutputScenarioScript& input (int status, int data1, int data2);
    OutputScenarioScript& call (std::function<void (VkbrindleAudioProcessor&)> action);

    OutputScenario scenario;

private:
    long long now = 0;
};

/** Runs a scenario on a fresh processor in blocks of blockSize and returns
    everything it sent, at absolute sample positions. */
std::vector<SentMessage> recordOutput (const OutputScenario& scenario, int blockSize);

/** Fixture file of a scenario at a block size, below dir. */
juce::File recordedOutputFile (const juce::File& dir, const std::string& scenarioName, int blockSize);

/** Writes messages as "sample status data1 data2" lines (bytes in hex) under a comment header. */
bool writeRecordedOutput (const juce::File& file, const std::string& header, const std::vector<SentMessage>& messages);

/** Reads a file written by writeRecordedOutput; false when it is missing or a line does not parse. */
bool readRecordedOutput (const juce::File& file, std::vector<SentMessage>& messages);

/** The sessions and block sizes the fixtures hold. */
const std::vector<OutputScenario>& recordedOutputScenarios();
const std::vector<int>& recordedOutputBlockSizes();
