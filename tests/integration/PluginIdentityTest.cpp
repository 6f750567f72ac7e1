// The built plug-in as a host sees it, read through vst2host.

#include "Vst2HostRunner.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace vkbtest;

namespace
{

class PluginIdentity : public ::testing::Test
{
protected:
    // Loading the plug-in once per suite keeps the suite quick.
    static void SetUpTestSuite()
    {
        info = new HostRun (runHost ({ "info", VKB_PLUGIN_SO }));
        params = new HostRun (runHost ({ "params", VKB_PLUGIN_SO }));
    }

    static void TearDownTestSuite()
    {
        delete info;
        delete params;
        info = params = nullptr;
    }

    static HostRun* info;
    static HostRun* params;
};

HostRun* PluginIdentity::info = nullptr;
HostRun* PluginIdentity::params = nullptr;

TEST_F (PluginIdentity, ReportsItsIdentityToTheHost)
{
    ASSERT_EQ (info->exitCode, 0) << info->err;
    const auto values = parseKeyValues (info->out);

    const std::pair<const char*, const char*> expected[] =
    {
        { "magic", "VstP" },
        { "name", "VK-Brindle" },
        { "vendor", "Velkor" },
        { "product", "VK-Brindle" },
        { "unique_id", "Vk14" },
        { "unique_id_hex", "0x566b3134" },
        { "version", "0x00010500" },
        { "vst_version", "2400" },
        { "category", "2" },                     // kPlugCategSynth
        { "category_name", "synth" },
        // editor, replacing, program chunks, synth; no double precision
        { "flags", "0x00000131" },
        { "flag_names", "HasEditor,CanReplacing,ProgramChunks,IsSynth" },
        { "num_params", "265" },
        { "num_programs", "1" },
        { "num_inputs", "2" },
        { "num_outputs", "2" },
        { "tail_samples", "0" },
        { "midi_input_channels", "16" },
        { "midi_output_channels", "16" },
        { "program_name", "Preset" },
        { "program0_name", "Preset" },
        { "cando_sendVstEvents", "1" },
        { "cando_sendVstMidiEvent", "1" },
        { "cando_receiveVstEvents", "1" },
        { "cando_receiveVstMidiEvent", "1" },
        { "cando_receiveVstTimeInfo", "1" },
        { "input_arrangement_type", "1" },       // kSpeakerArrStereo
        { "output_arrangement_type", "1" },
        { "output_arrangement_speakers", "1,2" } // kSpeakerL, kSpeakerR
    };

    for (const auto& [key, value] : expected)
    {
        ASSERT_TRUE (values.count (key) == 1) << "missing key " << key;
        EXPECT_EQ (values.at (key), value) << "key " << key;
    }
}

TEST_F (PluginIdentity, NamesItsParametersFromTheTable)
{
    ASSERT_EQ (params->exitCode, 0) << params->err;
    const auto lines = parseParams (params->out);
    ASSERT_EQ (lines.size(), 265u);

    const std::pair<int, const char*> spread[] =
    {
        { 0, "Dummy1" },
        { 1, "dummy2" },
        { 3, "SEQ1 Pitch01" },
        { 114, "SEQ1 Mute16" },
        { 142, "SEQ2 Val10" },
        { 199, "SEQ3 OnOff16" },
        { 218, "LFO1 Target SEQ" },              // two parameters share this name
        { 219, "LFO1 Target SEQ" },
        { 227, "LFO2 Target SEQ" },
        { 228, "LFO2 Target SEQ" },
        { 232, "Snapshot" },
        { 251, "Rnd SEQ1 Note" },
        { 264, "Rst SEQ1 Mute" }
    };

    for (const auto& [index, name] : spread)
    {
        EXPECT_EQ (lines[static_cast<std::size_t> (index)].index, index);
        EXPECT_EQ (lines[static_cast<std::size_t> (index)].name, name) << "parameter " << index;
    }

    for (const auto& line : lines)
        EXPECT_EQ (line.label, line.name) << "parameter " << line.index;
}

} // namespace

// A host's process may hold other code with the plug-in's class names: the
// plug-in's own calls reach its own code only if it exports nothing else.
TEST (PluginExports, OnlyTheEntryPoints)
{
    const auto symbols = runProgram ("sh", { "-c", std::string ("nm -D --defined-only '") + VKB_PLUGIN_SO + "'" });
    ASSERT_EQ (symbols.exitCode, 0) << symbols.err;

    std::vector<std::string> exported;
    std::istringstream lines (symbols.out);
    for (std::string line; std::getline (lines, line);)
    {
        std::istringstream fields (line);
        std::string address, type, name;
        // Weak and unique symbols (the C++ runtime's templates) bind first-come
        // in any case; the plug-in's own code is what must not show.
        if (fields >> address >> type >> name && type != "W" && type != "V" && type != "u" && type != "w")
            exported.push_back (name);
    }

    EXPECT_EQ (exported, (std::vector<std::string> { "VSTPluginMain", "main" }));
}
