// Opening and closing editors: the default look that two open editors share,
// and the custom-scale map's hand-over to the note displays, which waits for
// the map to settle and dies with the window.

#include <gtest/gtest.h>

#include <vector>

#include "EditorWindowRig.h"
#include "support/gui/MessagePump.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/TextMatch.h"

namespace
{
/** The title as the editor's container must draw it: in the embedded
    "Robot Bold" face itself, not whatever the name resolves to now. */
ExpectedText titleInRobotBold (VkbrindleAudioProcessorEditor& editor)
{
    const auto area = VkBrindle_GuiMain::titleArea (editor.getWidth(), editor.getHeight());
    const auto face = editor.customLookAndFeel.getTypefaceForFont (juce::Font ("Robot Bold", 20.0f, juce::Font::plain));
    return { "VK-Brindle", juce::Font (face).withHeight ((float) area.getHeight()), area,
             juce::Justification::centred, 1, 0.5f, juce::Colour (VkBrindle_GuiMain::titleColour) };
}

bool isOwnLook (const juce::LookAndFeel& look)
{
    return dynamic_cast<const VkBrindle_CLAF_Common*> (&look) != nullptr;
}

TEST (EditorOpenClose, ClosingEitherOfTwoEditorsLeavesTheOtherItsLookUntilBothAreClosed)
{
    for (const bool firstClosesFirst : { true, false })
    {
        SCOPED_TRACE (firstClosesFirst ? "first opened closes first" : "last opened closes first");
        EditorWindowRig first, second;
        first.open();
        second.open();

        ASSERT_EQ (&first.editor->customLookAndFeel, &second.editor->customLookAndFeel);
        EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), &first.editor->customLookAndFeel);

        auto& closing = firstClosesFirst ? first : second;
        auto& staying = firstClosesFirst ? second : first;
        closing.close();

        auto& editor = *staying.editor;
        EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), &editor.customLookAndFeel);
        EXPECT_EQ (&editor.tooltipWindow.getLookAndFeel(), &editor.customLookAndFeel);
        EXPECT_TRUE (TextMatch::matches (OffscreenRender::component (editor), titleInRobotBold (editor),
                                         juce::Colour (VkBrindle_GuiMain::headerColour)));

        staying.close();
        EXPECT_FALSE (isOwnLook (juce::LookAndFeel::getDefaultLookAndFeel()));
        EXPECT_NE (dynamic_cast<juce::LookAndFeel_V4*> (&juce::LookAndFeel::getDefaultLookAndFeel()), nullptr);
    }
}

//==============================================================================
struct HandOver
{
    double atMs;
    juce::String text;
};

/** The editor with its hand-overs to the note displays written into a log
    that outlives it. */
class WatchedEditor : public VkbrindleAudioProcessorEditor
{
public:
    WatchedEditor (VkbrindleAudioProcessor& p, std::vector<HandOver>& handOverLog)
        : VkbrindleAudioProcessorEditor (p), log (handOverLog)
    {
    }

protected:
    void handOverCustomScaleText (const juce::String& text) override
    {
        log.push_back ({ juce::Time::getMillisecondCounterHiRes(), text });
    }

private:
    std::vector<HandOver>& log;
};

class CustomScaleHandOver : public ::testing::Test
{
protected:
    void change (const juce::String& text)
    {
        rig.processor->engine->seqUnit.customScaleText = text;
        lastChangeMs = juce::Time::getMillisecondCounterHiRes();
    }

    EditorWindowRig rig;
    std::vector<HandOver> log;
    double lastChangeMs = 0.0;
};

TEST_F (CustomScaleHandOver, ABurstOfChangesIsHandedOverOnceWhenTheMapHasSettled)
{
    WatchedEditor editor (*rig.processor, log);

    // Opening the window hands the map over directly, never through the wait.
    MessagePump::run (600);
    EXPECT_TRUE (log.empty());

    for (const auto* text : { "0_0_2_3_4_5_6_7_8_9_10_11", "0_0_2_2_4_5_6_7_8_9_10_11", "0_0_2_2_4_4_6_7_8_9_10_11" })
    {
        change (text);
        MessagePump::run (100);
    }

    MessagePump::run (900);

    ASSERT_EQ (log.size(), 1u);
    EXPECT_EQ (log[0].text, "0_0_2_2_4_4_6_7_8_9_10_11");
    EXPECT_GE (log[0].atMs - lastChangeMs, 399.0);
}

TEST_F (CustomScaleHandOver, ClosingTheWindowBeforeTheMapSettledHandsNothingOver)
{
    auto editor = std::make_unique<WatchedEditor> (*rig.processor, log);
    change ("0_1_1_3_4_5_6_7_8_9_10_11");
    MessagePump::run (200);

    editor.reset();
    MessagePump::run (600);
    EXPECT_TRUE (log.empty());

    // The map's further changes reach no closed editor.
    change ("0_1_1_3_3_5_6_7_8_9_10_11");
    MessagePump::run (600);
    EXPECT_TRUE (log.empty());
}
} // namespace
