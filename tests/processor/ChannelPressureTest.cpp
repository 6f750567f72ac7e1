#include <algorithm>

#include "ProcessorRig.h"

// This file's own names, apart from those of the files compiled with it.
namespace channel_pressure_test
{

namespace
{
constexpr int noteOn = 0x90, noteOff = 0x80, controller = 0xb0, pitchWheel = 0xe0, pressure = 0xd0;

// Output channel 3 throughout, so that the status bytes show the channel.
constexpr int channelBits = 2;

// Row 2 and row 3 values of steps 1..6; both rows run beside row 1 at "1/16",
// so row 1's k-th step reads their k-th value.
const float row2Values[] = { 0.1f, 0.35f, 0.6f, 0.85f, 1.0f, 0.0f };
const float row3Values[] = { 0.9f, 0.2f, 0.5f, 0.05f, 0.7f, 0.3f };
constexpr int stepsChecked = 6;

// Target menu entries of the MIDI menu.
constexpr int none = 0, modWheel = 1, pitchBend = 2, aftertouch = 3;

float limit01 (float v) { return std::clamp (v, 0.0f, 1.0f); }

/** The last output of a square LFO at rate 0 (high for its first five
    seconds) just before each row-1 step, from sample 0 on: it ticks at the
    first running sample and whenever 256 running samples have passed since
    its last tick, and at every row-1 step after the step has read it; each
    tick moves the smoothed output 5 % of the way towards 1. */
std::vector<float> squareOutputsBeforeSteps (const std::vector<long long>& stepSamples)
{
    std::vector<float> before;
    float output = 0.0f;
    int countdown = 0;

    const auto tick = [&] { output = (output * 19.0f + 1.0f) * 0.05f; countdown = 256; };

    for (long long s = 0; before.size() < stepSamples.size(); ++s)
    {
        if (countdown-- <= 1)
            tick();

        if (s == stepSamples[before.size()])
        {
            before.push_back (output);
            tick();
        }
    }
    return before;
}

std::vector<long long> samplesOf (const std::vector<SentMessage>& messages)
{
    std::vector<long long> samples;
    for (const auto& m : messages)
        samples.push_back (m.sample);
    return samples;
}

/** A fresh processor on channel 3 with the row values above. */
class PressureRig
{
public:
    PressureRig()
    {
        rig.setById ("brindle_midi_midich", (float) channelBits / 15.0f);

        for (int step = 1; step <= stepsChecked; ++step)
        {
            rig.setById ("brindle_row2_step" + juce::String (step) + "val", row2Values[step - 1]);
            rig.setById ("brindle_row3_step" + juce::String (step) + "val", row3Values[step - 1]);
        }
    }

    void aimRow (int row, int midiMenu)
    {
        const juce::String prefix = "brindle_row" + juce::String (row) + "_targetmenu_";
        rig.setById (prefix + "main", midiMenu == none ? 0.0f : 0.5f);
        rig.setById (prefix + "midi", (float) midiMenu / 4.0f);
    }

    /** A square LFO at rate 0 with the given depth (-1..1) on a MIDI target. */
    void aimLfo (int lfo, int midiMenu, float depth)
    {
        const juce::String prefix = "brindle_lfo" + juce::String (lfo) + "_";
        rig.setById (prefix + "shape", 0.8f);
        rig.setById (prefix + "rate", 0.0f);
        rig.setById (prefix + "depth", (depth + 1.0f) * 0.5f);
        rig.setById (prefix + "targetmenu_main", midiMenu == none ? 0.0f : 0.5f);
        rig.setById (prefix + "targetmenu_midi", (float) midiMenu / 4.0f);
    }

    /** Plays from the start through the first `stepsChecked` row-1 steps.
        Every step is due, so the notes start where row 1 steps; where the
        clocks put the steps is not this test's business. */
    std::vector<SentMessage> playSteps()
    {
        rig.head.playing = true;
        const auto sent = rig.run (30000);
        steps = samplesOf (ProcessorRig::withStatus (sent, noteOn));
        EXPECT_EQ (steps.size(), (size_t) stepsChecked);
        return sent;
    }

    ProcessorRig rig;
    std::vector<long long> steps;
};
} // namespace

TEST (ChannelPressure, GoesOutAtEachStepWithTheRowsAndLfosAimedAtIt)
{
    struct Case
    {
        const char* label;
        int row2Menu, row3Menu;
        int lfo1Menu; float lfo1Depth;
        int lfo2Menu; float lfo2Depth;
    };
    const Case cases[] = {
        { "row 2",                                  aftertouch, none,       none, 0.0f,             none, 0.0f },
        { "row 3",                                  none,       aftertouch, none, 0.0f,             none, 0.0f },
        { "row 2 wins over row 3",                  aftertouch, aftertouch, none, 0.0f,             none, 0.0f },
        { "LFO 1",                                  none,       none,       aftertouch, 0.5f,       none, 0.0f },
        { "row 2 and both LFOs, limited at 1",      aftertouch, aftertouch, aftertouch, 1.0f,       aftertouch, -0.5f },
        { "row 3 less LFO 2, limited at 0",         none,       aftertouch, none, 0.0f,             aftertouch, -1.0f },
        { "row 2 while LFO 1 drives another wheel", aftertouch, none,       modWheel, 1.0f,         none, 0.0f },
        { "nothing aimed at it",                    modWheel,   pitchBend,  modWheel, 1.0f,         pitchBend, 1.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.label);
        PressureRig t;
        t.aimRow (2, c.row2Menu);
        t.aimRow (3, c.row3Menu);
        t.aimLfo (1, c.lfo1Menu, c.lfo1Depth);
        t.aimLfo (2, c.lfo2Menu, c.lfo2Depth);

        const auto sent = ProcessorRig::withStatus (t.playSteps(), pressure);
        const auto lfo = squareOutputsBeforeSteps (t.steps);

        std::vector<SentMessage> expected;
        const bool inUse = c.row2Menu == aftertouch || c.row3Menu == aftertouch
                           || c.lfo1Menu == aftertouch || c.lfo2Menu == aftertouch;

        for (size_t k = 0; inUse && k < t.steps.size(); ++k)
        {
            float lfoTerms = 0.0f;
            if (c.lfo1Menu == aftertouch) lfoTerms += c.lfo1Depth * lfo[k];
            if (c.lfo2Menu == aftertouch) lfoTerms += c.lfo2Depth * lfo[k];

            const float rows = c.row2Menu == aftertouch ? row2Values[k] : (c.row3Menu == aftertouch ? row3Values[k] : 0.0f);
            expected.push_back ({ t.steps[k], pressure | channelBits, (int) (limit01 (rows + lfoTerms) * 127.0f), 0 });
        }

        EXPECT_EQ (sent, expected);
    }
}

TEST (ChannelPressure, FollowsThePitchWheelAndPrecedesTheNoteOn)
{
    PressureRig t;
    t.aimRow (2, modWheel);
    t.aimRow (3, pitchBend);
    t.aimLfo (1, aftertouch, 0.5f);
    t.rig.setById ("brindle_row1_step1tie", 1.0f);   // the first note still sounds at step 2

    const auto sent = t.playSteps();
    ASSERT_GE (t.steps.size(), 2u);
    const auto s = t.steps[1];
    const auto lfo = squareOutputsBeforeSteps (t.steps);
    const int bend = (int) (row3Values[1] * 16383.0f);

    std::vector<SentMessage> atStep;
    std::copy_if (sent.begin(), sent.end(), std::back_inserter (atStep), [s] (const auto& m) { return m.sample == s; });

    const std::vector<SentMessage> expected {
        { s, noteOff | channelBits, 36, 0 },
        { s, controller | channelBits, 1, (int) (row2Values[1] * 127.0f) },
        { s, pitchWheel | channelBits, bend & 127, bend >> 7 },
        { s, pressure | channelBits, (int) (0.5f * lfo[1] * 127.0f), 0 },
        { s, noteOn | channelBits, 36, 100 },
    };
    EXPECT_EQ (atStep, expected);
}

TEST (ChannelPressure, StopSendsOneZeroPressureOnlyWhenItWasInUse)
{
    // A note still sounds at the stop; a panic waits for it. At the first
    // stopped sample: release, centre, zero pressure, all notes off.
    struct Case { const char* label; int row2Menu, row3Menu, lfo2Menu; bool centre, zero; };
    const Case cases[] = {
        { "row 2 on it",                    aftertouch, none,      none,       false, true },
        { "LFO 2 on it, row 3 bends",       none,       pitchBend, aftertouch, true,  true },
        { "wheels only",                    modWheel,   pitchBend, modWheel,   true,  false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.label);
        PressureRig t;
        t.aimRow (2, c.row2Menu);
        t.aimRow (3, c.row3Menu);
        t.aimLfo (2, c.lfo2Menu, 1.0f);
        t.rig.setById ("brindle_row1_step1gate", 1.0f);

        // Twice, so that each stop sends its own.
        for (int stop = 0; stop < 2; ++stop)
        {
            t.rig.head.playing = true;
            t.rig.head.ppq = 0.0;
            t.rig.run (3000);

            t.rig.head.playing = false;
            t.rig.p().engine->panicRequest = true;
            const auto stopStart = t.rig.position;
            const auto stopped = t.rig.run (512 * 60);

            std::vector<SentMessage> expected { { stopStart, noteOff | channelBits, 36, 0 } };
            if (c.centre) expected.push_back ({ stopStart, pitchWheel | channelBits, 0, 64 });
            if (c.zero)   expected.push_back ({ stopStart, pressure | channelBits, 0, 0 });
            expected.push_back ({ stopStart, controller | channelBits, 123, 0 });

            std::vector<SentMessage> firstSample;
            std::copy_if (stopped.begin(), stopped.end(), std::back_inserter (firstSample),
                          [stopStart] (const auto& m) { return m.sample == stopStart; });
            EXPECT_EQ (firstSample, expected) << "stop " << stop;

            const auto zeros = ProcessorRig::withStatus (stopped, pressure);
            EXPECT_EQ (zeros.size(), c.zero ? 1u : 0u) << "stop " << stop;
        }
    }
}
} // namespace channel_pressure_test
