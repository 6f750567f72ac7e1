#include <gtest/gtest.h>

#include "ProcessorRig.h"

#include <atomic>
#include <thread>

// A host may restore a state on one thread while it saves one or asks for the
// program name on another. The preset's name and path then cross threads
// while they change; each reader must see one of the names written, whole.
// The data race this guards against (the name kept in a juce::Value written
// off the message thread) shows only under ThreadSanitizer, which
// scripts/test.sh runs this test under; without it the test still checks that
// every name read is whole and that the editor's Value follows on the
// message thread.
TEST (PresetFieldsThreaded, RestoringOnOneThreadWhileAnotherSavesAndReadsTheProgramName)
{
    ProcessorRig rig;
    auto& p = rig.p();

    const juce::String names[] = { "First preset name", juce::String::fromUTF8 ("Zweiter Name, etwas l\xc3\xa4nger als der erste") };
    juce::MemoryBlock chunks[2];

    for (int i = 0; i < 2; ++i)
    {
        p.setPresetName (names[i]);
        p.setCurPresetPath ("/presets/" + juce::String (i) + ".vkpreset");
        p.getStateInformation (chunks[i]);
    }

    auto isWritten = [&] (const juce::String& name)
    {
        return name == names[0] || name == names[1];
    };

    std::atomic<bool> restoring { true };
    std::atomic<int> wrongNames { 0 };

    std::thread restorer ([&]
    {
        for (int i = 0; i < 20; ++i)
            p.setStateInformation (chunks[i % 2].getData(), (int) chunks[i % 2].getSize());

        restoring = false;
    });

    std::thread saver ([&]
    {
        int rounds = 0;

        while (restoring.load() || rounds < 5)
        {
            juce::MemoryBlock saved;
            p.getStateInformation (saved);
            auto xml = juce::parseXML (juce::String::fromUTF8 (static_cast<const char*> (saved.getData()) + 8,
                                                               (int) saved.getSize() - 9));

            if (xml == nullptr || ! isWritten (xml->getStringAttribute ("presetName"))
                || ! xml->getStringAttribute ("curPresetPath").startsWith ("/presets/"))
                ++wrongNames;

            if (! isWritten (p.getProgramName (0)) || ! p.getCurPresetPath().startsWith ("/presets/"))
                ++wrongNames;

            ++rounds;
        }
    });

    restorer.join();
    saver.join();

    EXPECT_EQ (wrongNames.load(), 0);
    EXPECT_FALSE (p.firstStateLoad.load());

    // The last restore took the second chunk's name; the editor's Value gets
    // it on the message thread, from the display timer.
    EXPECT_EQ (p.getProgramName (0), names[1]);
    p.timerCallback (VkbrindleAudioProcessor::transposerAndDisplayTimerId);
    EXPECT_EQ (p.presetName.toString(), p.getProgramName (0));
}
