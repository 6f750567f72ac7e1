// vst2host must fail cleanly, with a message and a nonzero status, on anything
// that is not a working VST 2.4 plug-in.

#include "Vst2HostRunner.h"

#include <gtest/gtest.h>

using namespace vkbtest;

namespace
{

// One broken-plug-in scenario. Each scenario is run through all three commands, and name becomes
// the test-name suffix of the generated test.
struct LoadFailureCase
{
    const char* name;           // test-name suffix
    const char* what;
    std::string path;           // empty: a text file named like a plug-in
    // Substring that stderr must contain, in addition to the common error prefix.
    const char* messagePart;
};

class HostLoadFailure : public ::testing::TestWithParam<LoadFailureCase> {};

TEST_P (HostLoadFailure, ExitsNonZeroWithAClearMessage)
{
    TempDir dir;
    auto path = GetParam().path;

    // The text-file case needs a file that exists but is not a shared object. Creating it in the
    // per-test TempDir ties it to this test alone.
    if (path.empty())
    {
        path = dir.file ("notaplugin.so");
        writeFile (path, "this is a text file, not a shared object\n");
    }

    // info, params and play must all fail in the same way, so each bad path is checked against
    // every command.
    for (const char* command : { "info", "params", "play" })
    {
        const auto run = runHost ({ command, path });

        EXPECT_EQ (run.exitCode, 1) << GetParam().what << ", " << command;
        EXPECT_NE (run.err.find ("vst2host: error: "), std::string::npos) << run.err;
        EXPECT_NE (run.err.find (GetParam().messagePart), std::string::npos) << run.err;
        // Failure output goes only to stderr, so stdout must stay empty.
        EXPECT_EQ (run.out, "") << GetParam().what;
    }
}

INSTANTIATE_TEST_SUITE_P (Cases, HostLoadFailure, ::testing::Values (
    LoadFailureCase { "MissingFile", "missing file", "/nonexistent/VK-Brindle.so", "no such file" },
    LoadFailureCase { "TextFile", "text file", "", "cannot load plug-in" },
    LoadFailureCase { "NoEntryPoint", "shared object without entry point", VKB_PROBE_NO_ENTRY_SO, "no VSTPluginMain or main entry point" },
    LoadFailureCase { "NoEffect", "entry point returns no effect", VKB_PROBE_NULL_SO, "returned no effect" },
    LoadFailureCase { "WrongMagic", "wrong magic", VKB_PROBE_BAD_MAGIC_SO, "expected 0x56737450 ('VstP')" }),
    [] (const ::testing::TestParamInfo<LoadFailureCase>& info) { return std::string (info.param.name); });

// Argument errors exit with status 2, unlike the status 1 of load failures, and print usage text.
// The cases cover no arguments, a missing path, an unknown command, out-of-range option values and
// an unknown option.
TEST (HostUsage, RejectsBadArgumentsWithStatusTwo)
{
    const std::vector<std::vector<std::string>> cases =
    {
        {},
        { "info" },
        { "frobnicate", VKB_PROBE_SO },
        { "play", VKB_PROBE_SO, "--block", "0" },
        { "play", VKB_PROBE_SO, "--set", "0=1.5" },
        { "play", VKB_PROBE_SO, "--note-on", "10:17:60:100" },
        { "play", VKB_PROBE_SO, "--set-at", "10" },
        { "savechunk", VKB_PROBE_SO },
        { "run", VKB_PROBE_SO, "--no-such-option" }
    };

    for (const auto& args : cases)
    {
        const auto run = runHost (args);
        // The last argument labels the failing case; the empty argument list has none.
        EXPECT_EQ (run.exitCode, 2) << (args.empty() ? "" : args.back());
        EXPECT_NE (run.err.find ("usage:"), std::string::npos);
    }
}

TEST (HostUsage, MissingChunkFileFailsBeforeLoading)
{
    const auto run = runHost ({ "loadchunk", VKB_PROBE_SO, "/nonexistent/state.chunk" });

    // A well-formed command whose chunk file cannot be read gets status 1, not the usage status 2.
    EXPECT_EQ (run.exitCode, 1);
    EXPECT_NE (run.err.find ("cannot read chunk file"), std::string::npos) << run.err;
}

} // namespace
