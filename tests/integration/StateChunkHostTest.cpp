// The host state chunk through the built plug-in and vst2host: what one
// instance saves, a fresh instance restores to the same parameter values and
// saves again to the same bytes; damaged chunks neither crash the plug-in
// nor change anything.
//
// These need the processor's getStateInformation and setStateInformation to
// go through VkStateDocument.

#include "Vst2HostRunner.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "support/NestedXml.h"

using namespace vkbtest;

namespace
{

std::vector<float> valuesOf (const std::string& out)
{
    std::vector<float> values;
    for (const auto& p : parseParams (out))
        values.push_back (p.value);
    return values;
}

std::string chunkAround (const std::string& text, std::uint32_t length)
{
    // The host's layout: magic, little-endian length, text, zero byte.
    std::string bytes = "VC2!";
    for (int i = 0; i < 4; ++i)
        bytes += (char) (length >> (8 * i));
    return bytes + text + std::string (1, '\0');
}

class StateChunkHost : public ::testing::Test
{
protected:
    // The default state, saved and printed by a fresh instance.
    static void SetUpTestSuite()
    {
        dir = new TempDir();
        defaults = new HostRun (runHost ({ "run", VKB_PLUGIN_SO, "--save-chunk", dir->file ("default.chunk"), "--print-params" }));
    }

    static void TearDownTestSuite()
    {
        delete defaults;
        delete dir;
        defaults = nullptr;
        dir = nullptr;
    }

    static TempDir* dir;
    static HostRun* defaults;
};

TempDir* StateChunkHost::dir = nullptr;
HostRun* StateChunkHost::defaults = nullptr;

TEST_F (StateChunkHost, AFreshInstanceRestoresTheSavedValuesAndSavesTheSameBytes)
{
    ASSERT_EQ (defaults->exitCode, 0) << defaults->err;

    // Row-1 velocity and octave of step 1, row 1's speed, an LFO depth, the
    // MIDI channel with the lock off, and snapshot 3 (whose stored steps are
    // the defaults, then these edits are recorded into it).
    const auto chunkA = dir->file ("a.chunk");
    const auto a = runHost ({ "run", VKB_PLUGIN_SO,
                              "--set", "232=0.42857143", "--set", "5=0.25", "--set", "4=0.75", "--set", "116=0.5",
                              "--set", "216=0.125", "--set", "250=0", "--set", "234=0.6", "--set", "175=0",
                              "--save-chunk", chunkA, "--print-params" });
    ASSERT_EQ (a.exitCode, 0) << a.err;

    const auto bytesA = readTextFile (chunkA);
    ASSERT_GT (bytesA.size(), 9u) << "the plug-in returned no state chunk";
    EXPECT_EQ (bytesA.substr (0, 4), "VC2!");
    EXPECT_EQ (bytesA.back(), '\0');
    EXPECT_NE (bytesA.find ("brindle_row1_step1velo=\"0.25\""), std::string::npos);
    EXPECT_NE (bytesA.find ("brindle_snapshot=\"0.42857143282890319824\""), std::string::npos);

    const auto valuesA = valuesOf (a.out);
    ASSERT_EQ (valuesA.size(), 265u);
    ASSERT_NE (valuesA, valuesOf (defaults->out));

    const auto chunkB = dir->file ("b.chunk");
    const auto b = runHost ({ "run", VKB_PLUGIN_SO, "--load-chunk", chunkA, "--save-chunk", chunkB, "--print-params" });
    ASSERT_EQ (b.exitCode, 0) << b.err;

    EXPECT_EQ (valuesOf (b.out), valuesA);
    EXPECT_TRUE (readTextFile (chunkB) == bytesA) << "the restored instance saves other bytes";
}

TEST_F (StateChunkHost, DamagedChunksNeitherCrashNorChangeAnything)
{
    ASSERT_EQ (defaults->exitCode, 0) << defaults->err;
    const auto good = readTextFile (dir->file ("default.chunk"));
    ASSERT_GT (good.size(), 9u) << "the plug-in returned no state chunk";
    const auto text = good.substr (8, good.size() - 9);

    auto withByte = [&] (size_t at, char value) { auto b = good; b[at] = value; return b; };
    const auto deep = "<VKBRINDLE>" + nestedXml (50000, "snapshot_main") + "</VKBRINDLE>";

    const std::pair<const char*, std::string> cases[] = {
        { "empty", "" },
        { "four bytes", "VC2!" },
        { "header only", good.substr (0, 8) },
        { "wrong magic", withByte (3, '?') },
        { "length zero", chunkAround (text, 0) },
        { "length negative", chunkAround (text, 0x80000000u) },
        { "length cuts the text", chunkAround (text, 200) },
        { "truncated", good.substr (0, good.size() / 2) },
        { "not XML", chunkAround ("\x01\x02 not a document", 17) },
        { "deep nesting", chunkAround (deep, (std::uint32_t) deep.size()) },
        { "entity expansion", chunkAround ("<!DOCTYPE VKBRINDLE [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                                           "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]><VKBRINDLE presetName=\"&c;\"/>", 500) },
    };

    for (const auto& [name, bytes] : cases)
    {
        const auto damaged = dir->file ("damaged.chunk");
        const auto saved = dir->file ("after.chunk");
        writeFile (damaged, bytes);

        const auto run = runHost ({ "run", VKB_PLUGIN_SO, "--load-chunk", damaged, "--save-chunk", saved, "--print-params" });

        ASSERT_EQ (run.exitCode, 0) << name << ": " << run.err;
        EXPECT_EQ (valuesOf (run.out), valuesOf (defaults->out)) << name;
        EXPECT_TRUE (readTextFile (saved) == good) << name << ": the state changed";
    }
}

} // namespace
