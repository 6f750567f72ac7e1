// Incoming MIDI through vst2host: transposer notes and learned controllers
// reach the parameters through the plug-in's timers on its message thread,
// and from there the notes it plays.

#include "Vst2HostRunner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

using namespace vkbtest;

namespace
{

// Two seconds in 512-sample blocks with a pause after each, so the plug-in's
// 10 ms and 5 ms timers get to run while the host plays.
std::vector<std::string> playArgs (std::vector<std::string> more)
{
    std::vector<std::string> args { "play", VKB_PLUGIN_SO, "--rate", "44100", "--block", "512", "--tempo", "120",
                                    "--samples", "88200", "--block-sleep-ms", "1", "--settle-ms", "50", "--print-params" };
    args.insert (args.end(), more.begin(), more.end());
    return args;
}

std::vector<int> playedNotes (const std::string& out)
{
    std::vector<int> notes;
    for (const auto& e : parseEvents (out))
        if (e.status == 0x90)
            notes.push_back (e.data1);
    return notes;
}

/** The notes start at `from` and, once they change, stay at `to`. */
void expectSwitchOnce (const std::vector<int>& notes, int from, int to)
{
    ASSERT_GE (notes.size(), 10u);
    EXPECT_EQ (notes.front(), from);
    EXPECT_EQ (notes.back(), to);

    size_t i = 0;
    while (i < notes.size() && notes[i] == from)
        ++i;
    for (; i < notes.size(); ++i)
        EXPECT_EQ (notes[i], to) << "note " << i;
}

float parameterValue (const std::string& out, int index)
{
    for (const auto& p : parseParams (out))
        if (p.index == index)
            return p.value;
    ADD_FAILURE() << "parameter " << index << " not printed";
    return -1.0f;
}

} // namespace

TEST (MidiInput, TransposerNoteMovesTheTransposeParameterAndTheNotes)
{
    // Transposer on (parameter 233), centre 60: note 62 is index 14, two semitones up.
    const auto run = runHost (playArgs ({ "--set", "233=1", "--note-on", "3000:4:62:90" }));
    ASSERT_EQ (run.exitCode, 0) << run.err;

    expectSwitchOnce (playedNotes (run.out), 36, 38);
    EXPECT_NEAR (parameterValue (run.out, 123), 14.0f / 24.0f, 1.0e-4);
}

TEST (MidiInput, TransposerNoteIsIgnoredWhileTheTransposerIsOff)
{
    const auto run = runHost (playArgs ({ "--note-on", "3000:1:62:90" }));
    ASSERT_EQ (run.exitCode, 0) << run.err;

    for (int note : playedNotes (run.out))
        EXPECT_EQ (note, 36);
    EXPECT_NEAR (parameterValue (run.out, 123), 0.5f, 1.0e-4);
}

TEST (MidiInput, LearnedControllerFromTheUserFileMovesItsParameter)
{
    TempDir home;
    const auto folder = home.path() + "/.config/Velkor";
    ASSERT_EQ (::mkdir ((home.path() + "/.config").c_str(), 0700), 0);
    ASSERT_EQ (::mkdir (folder.c_str(), 0700), 0);
    writeFile (folder + "/VK-Brindle.miditable",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VKBRINDLE_MIDITABLE brindle_row1_tp=\"7\"/>\n");

    // Controller 7 at full scale: transpose 24, twelve semitones up; controller 8 is bound to nothing.
    const auto run = runHost (playArgs ({ "--cc", "2000:1:8:0", "--cc", "3000:2:7:127" }), { "HOME=" + home.path() });
    ASSERT_EQ (run.exitCode, 0) << run.err;

    expectSwitchOnce (playedNotes (run.out), 36, 48);
    EXPECT_NEAR (parameterValue (run.out, 123), 1.0f, 1.0e-6);
}

TEST (MidiInput, EveryRowAndBothLfosActiveKeepMessagesOnTheChannelAndInRange)
{
    // Rows 2 and 3 send controllers 20 and 21 at "1/32", LFO 1 the modulation
    // wheel, LFO 2 controller 22; output on channel 3.
    const auto run = runHost ({ "play", VKB_PLUGIN_SO, "--rate", "48000", "--block", "512", "--samples", "96000",
                                "--stop-blocks", "60",
                                "--set", "116=0", "--set", "157=0", "--set", "201=0",
                                "--set", "164=0.75", "--set", "167=0.15625", "--set", "208=0.75", "--set", "211=0.1640625",
                                "--set", "216=1", "--set", "217=0.5", "--set", "219=0.25",
                                "--set", "225=0", "--set", "226=0.75", "--set", "229=0.171875",
                                "--set", "234=0.13333334" });
    ASSERT_EQ (run.exitCode, 0) << run.err;
    EXPECT_EQ (parseKeyValues (run.out).at ("output_silent"), "yes");

    int notes = 0, row2 = 0, row3 = 0, wheel = 0, lfo2 = 0;
    for (const auto& e : parseEvents (run.out))
    {
        EXPECT_LT (e.data1, 128);
        EXPECT_LT (e.data2, 128);
        if (e.sample >= 96000)
            continue;   // the stop's sweep goes out on channel 1

        EXPECT_EQ (e.status & 0x0f, 2) << "channel 3";
        const int type = e.status & 0xf0;
        notes += type == 0x90;
        row2 += type == 0xb0 && e.data1 == 20;
        row3 += type == 0xb0 && e.data1 == 21;
        wheel += type == 0xb0 && e.data1 == 1;
        lfo2 += type == 0xb0 && e.data1 == 22;
    }

    // Two seconds at 120 bpm: 32 row-1 steps at "1/32", and as many row steps.
    EXPECT_EQ (notes, 32);
    EXPECT_EQ (row2, 32);
    EXPECT_EQ (row3, 32);
    EXPECT_EQ (wheel, 32);
    EXPECT_GT (lfo2, 32);
}
