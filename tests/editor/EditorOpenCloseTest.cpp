// Opening and closing editors: the default look that two open editors share,
// and the custom-scale map's hand-over to row 1's note displays, which waits
// for the map to settle and dies with the window.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "EditorWindowRig.h"
#include "storage/VkUserFiles.h"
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
class CustomScaleHandOver : public ::testing::Test
{
protected:
    void change (const juce::String& text)
    {
        rig.processor->engine->seqUnit.customScaleText = text;
        lastChangeMs = juce::Time::getMillisecondCounterHiRes();
    }

    /** The map as row 1's note displays have it. */
    juce::String shown (VkbrindleAudioProcessorEditor& editor)
    {
        return editor.guiMain->modePanel->row1Panel->row1Unit->customScaleText;
    }

    EditorWindowRig rig;
    double lastChangeMs = 0.0;
};

TEST_F (CustomScaleHandOver, ABurstOfChangesIsHandedOverOnceWhenTheMapHasSettled)
{
    change ("0_0_2_3_4_5_6_7_8_9_10_11");
    MessagePump::run (20);

    // Opening the window hands the map over at once.
    auto& editor = rig.open();
    EXPECT_EQ (shown (editor), "0_0_2_3_4_5_6_7_8_9_10_11");

    for (const auto* text : { "0_0_2_2_4_5_6_7_8_9_10_11", "0_0_2_2_4_4_6_7_8_9_10_11", "0_0_0_2_4_4_6_7_8_9_10_11" })
    {
        change (text);
        MessagePump::run (100);
    }

    // Every text the displays get in the next 900 ms, and when.
    std::vector<std::pair<double, juce::String>> handOvers;
    juce::String last ("0_0_2_3_4_5_6_7_8_9_10_11");

    for (const auto end = lastChangeMs + 900.0; juce::Time::getMillisecondCounterHiRes() < end;)
    {
        MessagePump::run (1);

        if (shown (editor) != last)
            handOvers.emplace_back (juce::Time::getMillisecondCounterHiRes(), last = shown (editor));
    }

    ASSERT_EQ (handOvers.size(), 1u);
    EXPECT_EQ (handOvers[0].second, "0_0_0_2_4_4_6_7_8_9_10_11");
    // 400 ms, less the few ms by which the framework's timers may fire early.
    EXPECT_GE (handOvers[0].first - lastChangeMs, 390.0);
}

TEST_F (CustomScaleHandOver, ClosingTheWindowBeforeTheMapSettledEndsTheWait)
{
    auto& editor = rig.open();
    const auto before = shown (editor);
    change ("0_1_1_3_4_5_6_7_8_9_10_11");
    MessagePump::run (200);
    EXPECT_EQ (shown (editor), before);

    // The wait dies with the window: nothing runs on what is gone.
    rig.close();
    MessagePump::run (600);

    change ("0_1_1_3_3_5_6_7_8_9_10_11");
    MessagePump::run (600);
    EXPECT_EQ (rig.processor->engine->seqUnit.customScaleText.toString(), "0_1_1_3_3_5_6_7_8_9_10_11");
}
} // namespace

TEST (EditorOpenClose, OpensAtTheStoredWindowSize)
{
    const auto settings = VkUserFiles::getSettingsFile();
    settings.getParentDirectory().createDirectory();
    ASSERT_TRUE (settings.replaceWithText (
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VKBRINDLE window_width=\"800\" window_height=\"480\"/>\n"));
    {
        VkbrindleAudioProcessor p;
        std::unique_ptr<juce::AudioProcessorEditor> editor (p.createEditor());
        ASSERT_NE (editor, nullptr);
        EXPECT_EQ (editor->getWidth(), 800);
        EXPECT_EQ (editor->getHeight(), 480);
    }
    VkUserFiles::getMakerFolder().deleteRecursively();
}
