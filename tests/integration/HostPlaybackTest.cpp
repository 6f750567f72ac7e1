// vst2host's playback, chunk and lifecycle handling, checked against the probe
// plug-in, which reports what it was told as controller events (see
// probe/ProbePlugin.cpp for the codes).

#include "Vst2HostRunner.h"

#include <gtest/gtest.h>

using namespace vkbtest;

namespace
{

// At 48 kHz and 120 BPM a block of 6000 samples is a quarter beat: the probe's
// position code (ppq × 8) advances by 2 per block.
const std::vector<std::string> quarterBeatBlocks { "--rate", "48000", "--tempo", "120", "--block", "6000" };

// args is taken by value, so each call returns a new list: the command first, followed by the
// shared options in more.
std::vector<std::string> withArgs (std::vector<std::string> args, const std::vector<std::string>& more)
{
    args.insert (args.end(), more.begin(), more.end());
    return args;
}

// The probe's report of one controller for every block, in block order.
std::vector<EventLine> reports (const std::vector<EventLine>& events, int controller)
{
    // Keeps control changes on channel 1 (status 0xb0) for one controller. The probe reports once
    // per block, so the result stays in block order.
    std::vector<EventLine> found;

    for (const auto& e : events)
        if (e.status == 0xb0 && e.data1 == controller)
            found.push_back (e);

    return found;
}

// Keeps only data2, the reported value, so whole sequences can be compared directly.
std::vector<int> values (const std::vector<EventLine>& events)
{
    std::vector<int> v;

    for (const auto& e : events)
        v.push_back (e.data2);

    return v;
}

TEST (HostPlayback, ReportsAPlayingThenStoppedTransport)
{
    // 24000 played samples in 6000-sample blocks make four playing blocks, followed by two stopped
    // blocks. That is six blocks, 36000 samples and one time request per block.
    const auto run = runHost (withArgs ({ "play", VKB_PROBE_SO, "--samples", "24000", "--stop-blocks", "2" }, quarterBeatBlocks));
    ASSERT_EQ (run.exitCode, 0) << run.err;

    const auto events = parseEvents (run.out);
    EXPECT_EQ (values (reports (events, 1)), (std::vector<int> { 1, 1, 1, 1, 0, 0 }));   // playing
    // The changed flag is set in the first block and again in the first stopped block.
    EXPECT_EQ (values (reports (events, 2)), (std::vector<int> { 1, 0, 0, 0, 1, 0 }));   // changed
    // Position advances a quarter beat per block, then rests where it stopped (beat 1).
    EXPECT_EQ (values (reports (events, 3)), (std::vector<int> { 0, 2, 4, 6, 8, 8 }));

    const auto summary = parseKeyValues (run.out);
    EXPECT_EQ (summary.at ("blocks"), "6");
    EXPECT_EQ (summary.at ("samples"), "36000");
    EXPECT_EQ (summary.at ("time_requests"), "6");
    EXPECT_EQ (summary.at ("output_silent"), "yes");
}

TEST (HostPlayback, StartsAtTheGivenBeat)
{
    // Starting at beat 1.5 the position code is 1.5 × 8 = 12, and 14 one quarter beat later. 12000
    // samples make exactly two blocks.
    const auto run = runHost (withArgs ({ "play", VKB_PROBE_SO, "--samples", "12000", "--ppq", "1.5" }, quarterBeatBlocks));
    ASSERT_EQ (run.exitCode, 0) << run.err;

    EXPECT_EQ (values (reports (parseEvents (run.out), 3)), (std::vector<int> { 12, 14 }));
}

TEST (HostPlayback, CutsTheBlockWhereTheTransportStops)
{
    // The first two 4096-sample blocks start at 0 and 4096. The third runs only from 8192 to
    // 10000, where play ends. The 8192 stopped samples then follow as two full blocks from 10000
    // and 14096, for 18192 samples in all.
    const auto run = runHost ({ "play", VKB_PROBE_SO, "--block", "4096", "--samples", "10000", "--stop-samples", "8192" });
    ASSERT_EQ (run.exitCode, 0) << run.err;

    std::vector<long long> blockStarts;
    std::vector<long long> blockIndices;

    for (const auto& e : reports (parseEvents (run.out), 1))
    {
        blockStarts.push_back (e.sample);
        blockIndices.push_back (e.block);
    }

    EXPECT_EQ (blockStarts, (std::vector<long long> { 0, 4096, 8192, 10000, 14096 }));
    EXPECT_EQ (blockIndices, (std::vector<long long> { 0, 1, 2, 3, 4 }));
    EXPECT_EQ (parseKeyValues (run.out).at ("samples"), "18192");
}

TEST (HostPlayback, PlacesInputEventsAtTheirAbsoluteSamples)
{
    // Event arguments read sample:channel:data. Channels are 1-based, so the channel-2 note-off
    // comes back as status 0x81.
    const auto run = runHost (withArgs ({ "play", VKB_PROBE_SO, "--samples", "24000", "--stop-blocks", "1",
                                          "--cc", "0:1:7:5",
                                          "--note-on", "7000:1:60:100",
                                          "--note-off", "11999:2:60",
                                          "--midi", "29999:e0:0:64" }, quarterBeatBlocks));
    ASSERT_EQ (run.exitCode, 0) << run.err;

    std::vector<EventLine> echoed;

    // Controllers 1 to 4 on channel 1 are the probe's own reports, so anything else is an echoed
    // input event.
    for (const auto& e : parseEvents (run.out))
        if (! (e.status == 0xb0 && e.data1 >= 1 && e.data1 <= 4))
            echoed.push_back (e);

    ASSERT_EQ (echoed.size(), 4u);

    // Block indices follow from the 6000-sample blocks: 7000 and 11999 both fall in block 1
    // (6000–11999), and 29999 falls in block 4, the first stopped block.
    const EventLine expected[] =
    {
        { 0, 0xb0, 7, 5, 0 },
        { 7000, 0x90, 60, 100, 1 },
        { 11999, 0x81, 60, 0, 1 },
        { 29999, 0xe0, 0, 64, 4 }       // in the stopped block
    };

    for (std::size_t i = 0; i < echoed.size(); ++i)
    {
        EXPECT_EQ (echoed[i].sample, expected[i].sample) << i;
        EXPECT_EQ (echoed[i].status, expected[i].status) << i;
        EXPECT_EQ (echoed[i].data1, expected[i].data1) << i;
        EXPECT_EQ (echoed[i].data2, expected[i].data2) << i;
        EXPECT_EQ (echoed[i].block, expected[i].block) << i;
    }
}

TEST (HostPlayback, AppliesTimedSetsAtTheStartOfTheirBlock)
{
    // Controller 4 reports parameter 0 once per block, reading 64 for 0.5 in block 0. The set at
    // 6500 lies inside block 1 (6000–11999) yet already shows as 127 there. The set at 18000 opens
    // block 3 exactly, so block 3 reads 0.
    const auto run = runHost (withArgs ({ "play", VKB_PROBE_SO, "--samples", "24000",
                                          "--set", "0=0.5",
                                          "--set-at", "6500:0=1",
                                          "--set-at", "18000:0=0" }, quarterBeatBlocks));
    ASSERT_EQ (run.exitCode, 0) << run.err;

    EXPECT_EQ (values (reports (parseEvents (run.out), 4)), (std::vector<int> { 64, 127, 127, 0 }));
}

TEST (HostPlayback, ReportsOutputsThatAreNotSilent)
{
    // Setting parameter 1 makes the probe produce output. Because silence is the expected state,
    // the host also warns about it on stderr.
    const auto run = runHost ({ "play", VKB_PROBE_SO, "--samples", "1000", "--block", "256", "--set", "1=1" });
    ASSERT_EQ (run.exitCode, 0) << run.err;

    const auto summary = parseKeyValues (run.out);
    EXPECT_EQ (summary.at ("output_silent"), "no");
    EXPECT_EQ (summary.at ("output_nonsilent_samples"), "1000");
    EXPECT_EQ (summary.at ("output_first_nonsilent_sample"), "0");
    EXPECT_EQ (summary.at ("output_peak"), "0.25");
    EXPECT_NE (run.err.find ("not silent"), std::string::npos);
}

TEST (HostChunks, SavedChunkLoadsBackInALaterRun)
{
    TempDir dir;
    const auto chunk = dir.file ("probe.chunk");

    // run applies the sets before saving, so the chunk holds 0.25 and 0.75 in 8 bytes for the
    // probe's two parameters.
    const auto save = runHost ({ "run", VKB_PROBE_SO, "--set", "0=0.25", "--set", "1=0.75", "--save-chunk", chunk });
    ASSERT_EQ (save.exitCode, 0) << save.err;
    EXPECT_EQ (parseKeyValues (save.out).at ("chunk_saved_bytes"), "8");

    const auto load = runHost ({ "loadchunk", VKB_PROBE_SO, chunk, "--print-params" });
    ASSERT_EQ (load.exitCode, 0) << load.err;
    // A result of 1 means the probe accepted the chunk; the damaged chunk below gets 0.
    EXPECT_EQ (parseKeyValues (load.out).at ("chunk_load_result"), "1");

    const auto params = parseParams (load.out);
    ASSERT_EQ (params.size(), 2u);
    EXPECT_EQ (params[0].name, "Level");
    EXPECT_EQ (params[0].display, "0.25");
    EXPECT_FLOAT_EQ (params[0].value, 0.25f);
    EXPECT_FLOAT_EQ (params[1].value, 0.75f);
}

TEST (HostChunks, CombinedRunLoadsThenSetsThenSaves)
{
    TempDir dir;
    const auto first = dir.file ("first.chunk");
    const auto second = dir.file ("second.chunk");

    // savechunk takes the output path directly after the plug-in, and its sets are applied before
    // the save.
    ASSERT_EQ (runHost ({ "savechunk", VKB_PROBE_SO, first, "--set", "0=0.25", "--set", "1=0.75" }).exitCode, 0);

    // Options take effect in the order load, set, play, save. Parameter 1 therefore ends at 0.5,
    // both in the printed values and in second.
    const auto run = runHost ({ "run", VKB_PROBE_SO, "--load-chunk", first, "--set", "1=0.5",
                                "--play", "--samples", "512", "--save-chunk", second, "--print-params" });
    ASSERT_EQ (run.exitCode, 0) << run.err;

    // The set came after the load; the saved chunk holds the result of both.
    const auto params = parseParams (run.out);
    ASSERT_EQ (params.size(), 2u);
    EXPECT_FLOAT_EQ (params[0].value, 0.25f);
    EXPECT_FLOAT_EQ (params[1].value, 0.5f);
    // Parameter 0 keeps its loaded 0.25, which the 512-sample play reports as 32.
    EXPECT_EQ (values (reports (parseEvents (run.out), 4)), (std::vector<int> { 32 }));

    const auto reloaded = parseParams (runHost ({ "loadchunk", VKB_PROBE_SO, second, "--print-params" }).out);
    ASSERT_EQ (reloaded.size(), 2u);
    EXPECT_FLOAT_EQ (reloaded[1].value, 0.5f);
}

TEST (HostChunks, DamagedChunkIsHandedOverAsItIs)
{
    TempDir dir;
    const auto damaged = dir.file ("damaged.chunk");
    writeFile (damaged, "abc");

    // The host passes the 3 bytes through unchanged and exits with 0 even though the probe rejects
    // them. Parameter 0 stays at 0.
    const auto run = runHost ({ "loadchunk", VKB_PROBE_SO, damaged, "--print-params" });
    ASSERT_EQ (run.exitCode, 0) << run.err;

    const auto values = parseKeyValues (run.out);
    EXPECT_EQ (values.at ("chunk_loaded_bytes"), "3");
    EXPECT_EQ (values.at ("chunk_load_result"), "0");
    EXPECT_FLOAT_EQ (parseParams (run.out).at (0).value, 0.0f);
}

TEST (HostLifecycle, OpensAndClosesThePluginAsAHostDoes)
{
    TempDir dir;
    const auto log = dir.file ("probe.log");

    // PROBE_LOG names a file in which the probe records each lifecycle call it receives.
    const auto run = runHost ({ "play", VKB_PROBE_SO, "--rate", "48000", "--block", "256", "--samples", "256" },
                              { "PROBE_LOG=" + log });
    ASSERT_EQ (run.exitCode, 0) << run.err;

    // The plug-in is opened, then given its sample rate and block size before mains 1. On the way
    // out the order reverses: mains 0, then close.
    EXPECT_EQ (readTextFile (log), "open\nrate 48000\nblock 256\nmains 1\nmains 0\nclose\n");
}

TEST (HostInfo, ReadsTheProbesIdentity)
{
    // version is printed as eight hex digits, and a canDo answer of -1 means the plug-in declines.
    const auto run = runHost ({ "info", VKB_PROBE_SO });
    ASSERT_EQ (run.exitCode, 0) << run.err;

    const auto values = parseKeyValues (run.out);
    EXPECT_EQ (values.at ("name"), "Probe");
    EXPECT_EQ (values.at ("unique_id"), "Prb1");
    EXPECT_EQ (values.at ("version"), "0x00000102");
    EXPECT_EQ (values.at ("vendor_version"), "7");
    EXPECT_EQ (values.at ("flag_names"), "HasEditor,CanReplacing,IsSynth");
    EXPECT_EQ (values.at ("cando_sendVstEvents"), "1");
    EXPECT_EQ (values.at ("cando_sendVstMidiEvent"), "-1");
    EXPECT_EQ (values.at ("program_name"), "Only");
}

} // namespace
