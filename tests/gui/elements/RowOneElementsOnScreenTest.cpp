/*
 * Checks row-one elements in a real desktop window with a real pointer. The number boxes light up
 * their label while hovered, and the step pair sends one report per click, with no report for a
 * click in the gap. The fixture records any assertion raised, and each test ends by requiring
 * none.
 */
#include <gtest/gtest.h>

#include "gui/elements/GuiElement_NumbBox.h"
#include "gui/elements/GuiElement_SetAllNumbBox.h"
#include "gui/elements/VkBrindle_GuiElement_RndRstButton.h"
#include "gui/elements/ButtonListenerRecorder.h"
#include "support/gui/AssertionRecorder.h"
#include "support/gui/OnScreenFixture.h"
#include "support/gui/PluginRig.h"

namespace
{
// outline and text read a label's two hover-dependent colours as ARGB for direct comparison.
class RowOneElementsOnScreen : public OnScreenFixture
{
protected:
    AssertionRecorder assertions;
    PluginRig rig;

    static juce::uint32 outline (const juce::Label& l) { return l.findColour (juce::Label::outlineColourId).getARGB(); }
    static juce::uint32 text (const juce::Label& l) { return l.findColour (juce::Label::textColourId).getARGB(); }
};

// The label lets the pointer through, so only the slider under it sees it
// arrive; the box hears that as the slider's mouse listener.
TEST_F (RowOneElementsOnScreen, NumberBoxBrightensWhileThePointerIsOverIt)
{
    juce::Component holder;
    holder.setSize (100, 60);
    GuiElement_NumbBox box (2, 5, rig.state());
    holder.addAndMakeVisible (box);
    box.setBounds (30, 20, 40, 19);
    showOnDesktop (holder);

    moveTo (holder, { 5, 5 });
    EXPECT_EQ (outline (box.numberLabel), 0xFF858585u);
    EXPECT_EQ (text (box.numberLabel), 0xFFDDDDDDu);

    // (50, 30) is the box's centre and (31, 21) lies one pixel in from its top-left corner at (30,
    // 20); both must light it.
    for (auto at : { juce::Point<int> (50, 30), juce::Point<int> (31, 21) })
    {
        moveTo (holder, at);
        EXPECT_EQ (outline (box.numberLabel), 0xFFADADADu) << at.toString();
        EXPECT_EQ (text (box.numberLabel), 0xFFEDEDEDu) << at.toString();

        // Moving out must restore both colours each time, not just the first.
        moveTo (holder, { 5, 5 });
        EXPECT_EQ (outline (box.numberLabel), 0xFF858585u) << "word 21 again";
        EXPECT_EQ (text (box.numberLabel), 0xFFDDDDDDu) << "word 19 again";
    }

    // Leaving the window from inside the box must end the hover, just as moving to another point
    // does.
    moveTo (holder, { 50, 30 });
    moveAway();
    EXPECT_EQ (outline (box.numberLabel), 0xFF858585u);
    EXPECT_TRUE (assertions.none());
}

TEST_F (RowOneElementsOnScreen, SetAllBoxBrightensWhileThePointerIsOverIt)
{
    juce::Component holder;
    holder.setSize (120, 60);
    GuiElement_SetAllNumbBox box (nullptr);
    holder.addAndMakeVisible (box);
    box.setBounds (40, 20, 69, 22);
    showOnDesktop (holder);

    // (108, 41) is the box's last pixel: 40 + 69 - 1 and 20 + 22 - 1.
    for (auto at : { juce::Point<int> (74, 31), juce::Point<int> (108, 41) })
    {
        moveTo (holder, at);
        EXPECT_EQ (outline (box.valueLabel), 0xFFADADADu) << at.toString();
        EXPECT_EQ (text (box.valueLabel), 0xFFE8E8E8u) << at.toString();

        moveTo (holder, { 5, 5 });
        EXPECT_EQ (outline (box.valueLabel), 0xFF858585u);
        EXPECT_EQ (text (box.valueLabel), 0xFFDDDDDDu);
    }

    EXPECT_TRUE (assertions.none());
}

TEST_F (RowOneElementsOnScreen, StepPairSendsOneReportPerClick)
{
    ButtonListenerRecorder editor;
    VkBrindle_GuiElement_RndRstButton pair (7, &editor);
    pair.setSize (40, 21);
    showOnDesktop (pair);

    // At 40 wide each button is 19 px, so rnd spans x 0 to 18, rst spans 21 to 39, and x 20 falls
    // in the gap. rst is clicked twice to show a repeat is heard again.
    const struct { juce::Point<int> at; const char* id; } clicks[] = {
        { { 9, 10 }, "seqmode2_rndrststep_step7_rnd" }, { { 30, 10 }, "seqmode2_rndrststep_step7_rst" },
        { { 30, 10 }, "seqmode2_rndrststep_step7_rst" }, { { 20, 10 }, nullptr },
    };

    for (auto& c : clicks)
    {
        editor.heard.clear();
        press (pair, c.at);
        release (pair, c.at);
        pumpMessages (10);

        if (c.id == nullptr)
        {
            EXPECT_TRUE (editor.heard.empty()) << "the gap between the buttons";
            continue;
        }

        ASSERT_EQ (editor.heard.size(), 1u) << c.id;
        EXPECT_EQ (editor.heard[0], c.id);
    }

    EXPECT_TRUE (assertions.none());
}
} // namespace
