// Writes the recorded-output fixtures that tests/processor/RecordedOutputTest
// replays: the plug-in's complete MIDI output for every scenario of
// tests/support/RecordedOutputScenarios.cpp at every recorded block size.
// Run through scripts/record-output-fixtures.sh; regenerate only together
// with a behaviour change that a test of its own shows.

#include "support/RecordedOutput.h"

#include <cstdlib>
#include <iostream>

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: " << argv[0] << " <fixture directory>\n";
        return 2;
    }

    const auto outputDir = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);

    // Constructing the processor reads and writes the per-user files: keep them out of the user's home.
    const auto home = juce::File::createTempFile ("vkb-record-home");
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

    int failures = 0;
    {
        juce::ScopedJuceInitialiser_GUI juce;

        for (const auto& scenario : recordedOutputScenarios())
        {
            for (const int blockSize : recordedOutputBlockSizes())
            {
                const auto messages = recordOutput (scenario, blockSize);
                const auto file = recordedOutputFile (outputDir, scenario.name, blockSize);
                const auto header = scenario.name + ", " + std::to_string ((int) scenario.sampleRate) + " Hz, "
                                  + std::to_string (scenario.length) + " samples in blocks of " + std::to_string (blockSize);

                if (writeRecordedOutput (file, header, messages))
                    std::cout << file.getFullPathName() << ": " << messages.size() << " messages\n";
                else
                {
                    std::cerr << "cannot write " << file.getFullPathName() << "\n";
                    ++failures;
                }
            }
        }
    }

    home.deleteRecursively();
    return failures == 0 ? 0 : 1;
}
