/*
 * Runs a scripted session on a processor rig and records its MIDI output as text fixtures.
 * OutputScenarioScript keeps a cursor, now, in samples. Each builder call adds either a Change (a
 * closure run on the rig) or an Input at that cursor. recordOutput walks the session block by
 * block. Before each block it applies the due changes and fires the two timers about every 10 ms
 * of samples. It then feeds the block the inputs that fall inside it and appends whatever the
 * block sent. writeRecordedOutput and readRecordedOutput share one line format, so a recording can
 * be compared with a fresh run.
 */
#include "support/RecordedOutput.h"

#include <cmath>
#include <sstream>

namespace
{
// The scenarios draw random steps and probabilities; a fixed seed makes them repeatable.
constexpr juce::int64 randomSeed = 20261214;

// Rounds to the nearest sample: 0.77 s at 48000 Hz is exactly 36960, and 1.5003 s at 44100 Hz is
// 66163.23, giving 66163.
long long samplesAt (double seconds, double rate) { return std::llround (seconds * rate); }
} // namespace

//==============================================================================
OutputScenarioScript::OutputScenarioScript (std::string name, double sampleRate, double seconds)
{
    scenario.name = std::move (name);
    scenario.sampleRate = sampleRate;
    scenario.length = samplesAt (seconds, sampleRate);
}

OutputScenarioScript& OutputScenarioScript::at (double seconds)
{
    // Only moves the cursor. recordOutput reads both lists front to back and stops at the first
    // entry not yet due, so an entry placed before an earlier-listed one is applied late.
    now = samplesAt (seconds, scenario.sampleRate);
    return *this;
}

OutputScenarioScript& OutputScenarioScript::set (const juce::String& id, float value)
{
    // The conversion to the 0..1 range happens when the change runs, against the rig's own
    // processor, because the script holds no processor; an unknown id trips the assertion.
    scenario.changes.push_back ({ now, [id, value] (ProcessorRig& rig)
    {
        auto* parameter = rig.p().valueTreeState->getParameter (id);
        jassert (parameter != nullptr);
        rig.setById (id, parameter->convertTo0to1 (value));
    } });
    return *this;
}

OutputScenarioScript& OutputScenarioScript::steps (int row, const char* lane, const std::function<float (int)>& valueOfStep)
{
    // Steps are numbered 1 to 16; for example row 2, lane "val", step 5 sets brindle_row2_step5val
    // to valueOfStep (5), all at the current cursor.
    for (int step = 1; step <= 16; ++step)
        set ("brindle_row" + juce::String (row) + "_step" + juce::String (step) + lane, valueOfStep (step));
    return *this;
}

OutputScenarioScript& OutputScenarioScript::play (bool playing)
{
    // Transport changes only write the rig's play-head fields, so the processor first sees them in
    // the next block.
    scenario.changes.push_back ({ now, [playing] (ProcessorRig& rig) { rig.head.playing = playing; } });
    return *this;
}

OutputScenarioScript& OutputScenarioScript::tempo (double bpm)
{
    scenario.changes.push_back ({ now, [bpm] (ProcessorRig& rig) { rig.head.bpm = bpm; } });
    return *this;
}

OutputScenarioScript& OutputScenarioScript::locate (double ppq)
{
    scenario.changes.push_back ({ now, [ppq] (ProcessorRig& rig) { rig.head.ppq = ppq; } });
    return *this;
}

OutputScenarioScript& OutputScenarioScript::input (int status, int data1, int data2)
{
    scenario.inputs.push_back ({ now, status, data1, data2 });
    return *this;
}

OutputScenarioScript& OutputScenarioScript::call (std::function<void (VkbrindleAudioProcessor&)> action)
{
    scenario.changes.push_back ({ now, [action] (ProcessorRig& rig) { action (rig.p()); } });
    return *this;
}

//==============================================================================
std::vector<SentMessage> recordOutput (const OutputScenario& scenario, int blockSize)
{
    ProcessorRig rig (scenario.sampleRate, 4096);
    // Seeding happens before any block runs, so every run at a given block size draws the same
    // random sequence from its first block on.
    rig.p().engine->seedRandomGenerators (randomSeed);

    // 10 ms in samples: 441 at 44100 Hz, and 110 at 11025 Hz (110.25 rounded).
    const auto timerPeriod = samplesAt (0.01, scenario.sampleRate);
    long long lastTimers = 0;
    size_t nextChange = 0, nextInput = 0;
    std::vector<SentMessage> sent;

    for (long long start = 0; start < scenario.length; start += blockSize)
    {
        // A change runs before the first block whose start is at or past its position. With
        // 512-sample blocks, a change at 36960 waits for the block at 37376 (73 × 512), so where
        // its effect lands depends on the block size.
        while (nextChange < scenario.changes.size() && scenario.changes[nextChange].sample <= start)
            scenario.changes[nextChange++].apply (rig);

        // Timers fire on the first block that starts at least timerPeriod after the last firing,
        // and not for the block at 0. At 44100 Hz, 1-sample blocks fire them every 441 samples,
        // while 4096-sample blocks fire them once per block from the second block on.
        if (start - lastTimers >= timerPeriod)
        {
            lastTimers = start;
            rig.p().timerCallback (VkbrindleAudioProcessor::learnedControllerTimerId);
            rig.p().timerCallback (VkbrindleAudioProcessor::transposerAndDisplayTimerId);
        }

        // The last block holds only what is left: 132300 samples with 4096-sample blocks ends with
        // a block at 131072 holding 1228.
        const auto n = (int) std::min ((long long) blockSize, scenario.length - start);
        std::vector<InputMessage> input;

        // Each input before the block's end goes in with an offset from the block start: 13230
        // (0.3 s at 44100 Hz) in 512-sample blocks lands in the block at 12800 at offset 430. The
        // max clamps a negative offset to 0.
        for (; nextInput < scenario.inputs.size() && scenario.inputs[nextInput].sample < start + n; ++nextInput)
        {
            const auto& in = scenario.inputs[nextInput];
            input.push_back ({ (int) std::max (0LL, in.sample - start), in.status, in.data1, in.data2 });
        }

        const auto block = rig.block (n, input);
        sent.insert (sent.end(), block.begin(), block.end());
    }

    return sent;
}

juce::File recordedOutputFile (const juce::File& dir, const std::string& scenarioName, int blockSize)
{
    // For example, "step-orders" at block size 17 becomes step-orders-17.txt in dir.
    return dir.getChildFile (juce::String (scenarioName) + "-" + juce::String (blockSize) + ".txt");
}

bool writeRecordedOutput (const juce::File& file, const std::string& header, const std::vector<SentMessage>& messages)
{
    std::ostringstream text;
    text << "# " << header << "\n# sample status data1 data2 (bytes in hex)\n" << std::hex;

    for (const auto& m : messages)
        text << std::dec << m.sample << std::hex << ' ' << m.status << ' ' << m.data1 << ' ' << m.data2 << '\n';

    // Creates the folder so a first recording into a new fixture directory can succeed; the result
    // seen by the caller is that of replaceWithText, written without a Unicode header and with
    // "\n" line ends.
    file.getParentDirectory().createDirectory();
    return file.replaceWithText (text.str(), false, false, "\n");
}

bool readRecordedOutput (const juce::File& file, std::vector<SentMessage>& messages)
{
    // A missing file gives false, while an empty or header-only file gives true with no messages,
    // so a caller can tell an unrecorded fixture from a silent one.
    if (! file.existsAsFile())
        return false;

    juce::StringArray lines;
    file.readLines (lines);
    messages.clear();

    for (const auto& line : lines)
    {
        const auto trimmed = line.trim();
        // Blank lines and every '#' line are skipped, whatever header the writer chose.
        if (trimmed.isEmpty() || trimmed.startsWithChar ('#'))
            continue;

        std::istringstream fields (trimmed.toStdString());
        SentMessage m {};
        // Mirrors the writer's bases. A line with fewer than four fields, or text that is not a
        // number in its base, sets fail. The read then stops with messages holding only the lines
        // read so far, and any extra fields are ignored.
        fields >> std::dec >> m.sample >> std::hex >> m.status >> m.data1 >> m.data2;

        if (fields.fail())
            return false;

        messages.push_back (m);
    }

    return true;
}

const std::vector<int>& recordedOutputBlockSizes()
{
    // Built on first use and returned by reference; the sizes run from one sample up to 4096, so
    // fixtures cover both tiny and large blocks.
    static const std::vector<int> sizes { 1, 17, 64, 512, 4096 };
    return sizes;
}
