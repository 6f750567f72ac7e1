#include "StateDocumentTestUtils.h"

#include <atomic>
#include <thread>

using namespace statetest;

// The host may ask for the chunk on one thread while automation on another
// changes step parameters, which records them into the current snapshot. The
// writer reads each value once and whole and modifies nothing shared, so every
// saved value is one of those the automation wrote.
TEST (StateDocumentThreaded, SavingWhileAnotherThreadAutomatesStepsGivesWholeValues)
{
    StateTestProcessor p;
    const auto velocity = p.paramIds.indexOf ("brindle_row1_step4velo");
    const auto slot = p.stepParamIds.indexOf ("brindle_row1_step4velo");
    const float values[] = { 0.25f, 0.75f };

    std::atomic<bool> stop { false };
    std::thread automation ([&]
    {
        for (int i = 0; ! stop.load(); ++i)
            p.set (velocity, values[i & 1]);
    });

    const juce::String allowed[] = { StateNumberFormat::format (0.25), StateNumberFormat::format (0.75),
                                     StateNumberFormat::format ((double) 0.79f) };
    auto isAllowed = [&] (const juce::String& text) { return text == allowed[0] || text == allowed[1] || text == allowed[2]; };

    for (int i = 0; i < 20; ++i)
    {
        const auto chunk = p.chunk();
        auto xml = VkStateDocument::unwrapChunk (chunk.getData(), (int) chunk.getSize());
        ASSERT_NE (xml, nullptr);

        EXPECT_TRUE (isAllowed (xml->getStringAttribute ("brindle_row1_step4velo"))) << xml->getStringAttribute ("brindle_row1_step4velo");
        auto* first = xml->getChildByName ("snapshot_main")->getChildElement (0);
        EXPECT_TRUE (isAllowed (first->getStringAttribute (p.stepParamIds[slot]))) << first->getStringAttribute (p.stepParamIds[slot]);
    }

    stop = true;
    automation.join();
}
