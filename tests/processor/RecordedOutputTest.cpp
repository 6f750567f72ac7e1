// The plug-in's complete MIDI output, replayed against fixtures recorded from
// an earlier build (scripts/record-output-fixtures.sh): every event, byte and
// sample offset must match, at every block size a host may use.

#include <gtest/gtest.h>

#include <sstream>

#include "support/RecordedOutput.h"

namespace
{
struct RecordedCase
{
    const OutputScenario* scenario;
    int blockSize;
};

std::vector<RecordedCase> recordedCases()
{
    std::vector<RecordedCase> cases;
    for (const auto& scenario : recordedOutputScenarios())
        for (const int blockSize : recordedOutputBlockSizes())
            cases.push_back ({ &scenario, blockSize });
    return cases;
}

/** The first difference with the messages around it, or "" when the lists match. */
std::string firstDifference (const std::vector<SentMessage>& expected, const std::vector<SentMessage>& actual)
{
    size_t i = 0;
    while (i < expected.size() && i < actual.size() && expected[i] == actual[i])
        ++i;

    if (i == expected.size() && i == actual.size())
        return {};

    std::ostringstream text;
    text << "first difference at message " << i << " of " << expected.size() << " expected, " << actual.size() << " sent\n";
    const auto from = i >= 3 ? i - 3 : 0;
    for (auto k = from; k < i + 4; ++k)
    {
        text << "  #" << k << "  expected ";
        if (k < expected.size()) text << expected[k]; else text << "(none)";
        text << "  sent ";
        if (k < actual.size()) text << actual[k]; else text << "(none)";
        text << "\n";
    }
    return text.str();
}

class RecordedOutput : public ::testing::TestWithParam<RecordedCase> {};
} // namespace

TEST_P (RecordedOutput, EveryEventMatchesTheRecording)
{
    const auto& [scenario, blockSize] = GetParam();
    const auto file = recordedOutputFile (juce::File (VKB_FIXTURES_DIR).getChildFile ("recorded-output"),
                                          scenario->name, blockSize);

    std::vector<SentMessage> expected;
    ASSERT_TRUE (readRecordedOutput (file, expected)) << "missing or damaged: " << file.getFullPathName();
    // A recording without events would pass against a plug-in that sends nothing.
    ASSERT_FALSE (expected.empty());

    const auto difference = firstDifference (expected, recordOutput (*scenario, blockSize));
    EXPECT_TRUE (difference.empty()) << difference;
}

INSTANTIATE_TEST_SUITE_P (Scenarios, RecordedOutput, ::testing::ValuesIn (recordedCases()),
                          [] (const ::testing::TestParamInfo<RecordedCase>& info)
                          {
                              auto name = info.param.scenario->name + "_block" + std::to_string (info.param.blockSize);
                              for (auto& c : name)
                                  if (! std::isalnum ((unsigned char) c))
                                      c = '_';
                              return name;
                          });
