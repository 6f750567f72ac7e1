/*
 * Checks the Row1 unit: sixteen columns, each holding a knob unit and a step-behave strip. The
 * fixture builds it like the main panel but without a slider listener. handOver passes a map text
 * the way the mode page does, mapOf reads a knob unit's twelve map entries, lit lists the 1-based
 * steps whose light is on, and reportStep delivers a step change at once. The tests cover column
 * bounds, the band seen between columns, how the map text is parsed into every knob unit, when the
 * map is shown, the step light's clamping and a skin's reach.
 */
#include <gtest/gtest.h>

#include "gui/elements/ButtonListenerRecorder.h"
#include "gui/panels/VkBrindle_GuiElement_Row1Unit.h"
#include "support/gui/BoundControlTest.h"
#include "support/gui/ComponentSearch.h"
#include "support/gui/MessagePump.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/StepDisplayMirrors.h"

namespace
{
using Map = std::array<int, 12>;

class Row1Unit : public BoundControlTest
{
protected:
    StepDisplayMirrors mirrors;
    juce::Value guiWidth { juce::var (1252) };
    juce::Value step { juce::var (0) };
    ButtonListenerRecorder editor;

    std::unique_ptr<VkBrindle_GuiElement_Row1Unit> make()
    {
        return std::make_unique<VkBrindle_GuiElement_Row1Unit> (rig.state(), &editor, &mirrors.knobRange, guiWidth,
                                                                step, mirrors.root, mirrors.scale, mirrors.customOn,
                                                                mirrors.customRoot);
    }

    /** What the mode page does with a new map text. */
    static void handOver (VkBrindle_GuiElement_Row1Unit& unit, const juce::String& text)
    {
        unit.customScaleText = text;
        unit.cancelPendingUpdate();
        unit.triggerAsyncUpdate();
        // Cancelling, triggering again and handling at once makes the parse finish before the
        // caller reads the maps, and drops any update still queued from an earlier text.
        unit.handleUpdateNowIfNeeded();
    }

    static Map mapOf (VkBrindle_GuiElement_KnobUnit& knobUnit)
    {
        Map map {};

        // The entries are atomics, read one by one with load().
        for (size_t j = 0; j < map.size(); ++j)
            map[j] = knobUnit.customScaleMap[j].load();

        return map;
    }

    /** The steps (1..16) whose light is on. */
    static std::vector<int> lit (VkBrindle_GuiElement_Row1Unit& unit)
    {
        std::vector<int> steps;

        // k is the zero-based column, pushed as step k + 1.
        for (int k = 0; k < unit.columns.size(); ++k)
            if (unit.columns[k]->knobUnit->stepLed.getToggleState())
                steps.push_back (k + 1);

        return steps;
    }

    /** A change of the step Value delivered now, as the Value's own
        notification would deliver it later. */
    void reportStep (const juce::var& text)
    {
        step = text;
        // The synchronous change message runs the unit's listener before this call returns.
        step.getValueSource().sendChangeMessage (true);
    }
};

TEST_F (Row1Unit, SixteenColumnsShareTheWidth)
{
    auto unit = make();
    ASSERT_EQ (unit->columns.size(), 16);

    for (int k = 0; k < 16; ++k)
    {
        // Column k must be child k and must hold the note control of step k + 1.
        EXPECT_EQ (unit->getChildComponent (k), unit->columns[k]);
        EXPECT_NE (ComponentSearch::findById (*unit->columns[k], "brindle_row1_step" + juce::String (k + 1) + "note"),
                   nullptr)
            << "column " << k << " holds step " << k + 1;
    }

    // 1000: width 62.5 -> 62 and starts 62.5 -> 62, 187.5 -> 188, 937.5 -> 938 (halves to even).
    // 985: width round (61.5625) = 62, starts round (61.5625 k): 492.5 -> 492 for k 8.
    const struct { int w, h, k; juce::Rectangle<int> bounds; } cases[] = {
        { 1000, 300, 0, { 0, 0, 62, 300 } },   { 1000, 300, 1, { 62, 0, 62, 300 } },
        { 1000, 300, 3, { 188, 0, 62, 300 } }, { 1000, 300, 15, { 938, 0, 62, 300 } },
        { 985, 267, 1, { 62, 0, 62, 267 } },   { 985, 267, 8, { 492, 0, 62, 267 } },
        { 985, 267, 15, { 923, 0, 62, 267 } }, { 0, 0, 15, { 0, 0, 0, 0 } },
    };

    // The last case shows a zero-size unit giving column 15 an empty box at the origin.
    for (const auto& c : cases)
    {
        unit->setSize (c.w, c.h);
        EXPECT_EQ (unit->columns[c.k]->getBounds(), c.bounds) << c.w << " column " << c.k;
    }
}

TEST_F (Row1Unit, BehindTheColumnsTheStripBandShowsInTheGaps)
{
    auto unit = make();
    unit->setColourTheme (2);
    const auto p = PaletteTable::skin (2);

    // At 1000 wide column 1 ends at 124 and column 2 starts at 125: x 124 is the unit's own.
    const auto image = OffscreenRender::component (*unit, 1000, 300);
    // x 124 is the gap pixel. It shows background palette entry 1 from y 0 to 123 and strip-band
    // entry 69 from y 130 down.
    EXPECT_TRUE (PixelProbe::allMatch (image, { 124, 0, 1, 123 }, juce::Colour (p[1])));
    EXPECT_TRUE (PixelProbe::allMatch (image, { 124, 130, 1, 170 }, juce::Colour (p[69])));
}

TEST_F (Row1Unit, TheMapTextReachesEveryKnobUnit)
{
    auto unit = make();
    const Map identity { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 };

    // An empty text clears all twelve entries to 0, a short text fills only the front, and tokens
    // past the twelfth are dropped.
    const struct { const char* text; Map expected; } cases[] = {
        { "0_0_2_2_4_5_5_7_7_9_9_11", { 0, 0, 2, 2, 4, 5, 5, 7, 7, 9, 9, 11 } },
        { "0_1_2_3_4_5_6_7_8_9_10_11", identity },
        { "", {} },
        { "1_2", { 1, 2 } },
        { "\"a_b\"_3", { 0, 3 } },   // a quoted "_" does not split
        { "5__-2_x7_13_4z", { 5, 0, -2, 0, 13, 4 } },   // empty token, sign, no digits, out of range
        { "1_1_1_1_1_1_1_1_1_1_1_1_9_9", { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("\"" + juce::String (c.text) + "\"");
        // A different map goes first, so a result left over from the previous case cannot pass.
        handOver (*unit, "7_7_7_7_7_7_7_7_7_7_7_7");   // something else in between
        handOver (*unit, c.text);

        for (auto* column : unit->columns)
        {
            EXPECT_EQ (mapOf (*column->knobUnit), c.expected) << "step " << column->knobUnit->stepNumber;
            // Every knob unit must also have an update pending, so its display is recomputed from
            // the new map.
            EXPECT_TRUE (column->knobUnit->isUpdatePending()) << "its display is recomputed";
        }
    }
}

TEST_F (Row1Unit, TheMapShowsOnlyWhileTheCustomScaleIsOn)
{
    auto unit = make();
    rig.setWithoutHost ("brindle_row1_step5note", 0.1f);   // one semitone up at one octave of range
    MessagePump::run (20);
    auto& display = unit->columns[4]->knobUnit->valueDisplay;

    handOver (*unit, "0_0_2_2_4_5_5_7_7_9_9_11");
    MessagePump::until ([&] { return ! unit->columns[4]->knobUnit->isUpdatePending(); }, 1000);
    // With the custom scale off, the one-semitone value shows as "1".
    EXPECT_EQ (display.getText(), "1") << "the row's scale while the custom scale is off";

    mirrors.customOn = 1;
    // Turning customOn on is enough to refresh the display; map entry 1 is 0, so it shows "0".
    MessagePump::until ([&] { return display.getText() == "0"; }, 1000);
    EXPECT_EQ (display.getText(), "0");
}

TEST_F (Row1Unit, OneLightFollowsTheRowOneStepAtOnce)
{
    auto unit = make();
    MessagePump::run (20);
    // No column is lit until the step Value changes for the first time.
    EXPECT_TRUE (lit (*unit).empty()) << "none before the first step change";

    reportStep ("5");
    reportStep ("3");
    // Only the last of two quick reports is lit: "3" is a zero-based column, so lit reports step 4
    // while litStep is 3.
    EXPECT_EQ (lit (*unit), std::vector<int> { 4 }) << "switched before valueChanged returned";
    EXPECT_EQ (unit->litStep, 3);

    reportStep ("3");
    EXPECT_EQ (lit (*unit), std::vector<int> { 4 }) << "the same step again";

    // Reports are clamped: "20" and "15" light step 16, "-4" and the non-numeric "x" light step 1,
    // and the integer 9 lights step 10.
    const struct { juce::var text; int step; } cases[] = {
        { "20", 16 }, { "15", 16 }, { "-4", 1 }, { "x", 1 }, { 9, 10 }, { "0", 1 },
    };

    for (const auto& c : cases)
    {
        reportStep (c.text);
        EXPECT_EQ (lit (*unit), std::vector<int> { c.step }) << c.text.toString();
    }

    // The Value's own notification, through the message loop.
    step = "11";
    EXPECT_TRUE (MessagePump::until ([&] { return lit (*unit) == std::vector<int> { 12 }; }, 1000));
}

TEST_F (Row1Unit, ASkinReachesEveryColumn)
{
    auto unit = make();
    unit->setColourTheme (3);

    for (auto* column : unit->columns)
    {
        // Every column, its knob unit and its step-behave strip must all record theme 3000 + 3.
        EXPECT_EQ (column->colourThemeId, 3003);
        EXPECT_EQ (column->knobUnit->colourThemeId, 3003);
        EXPECT_EQ (column->stepBehaveUnit->colourThemeId, 3003);
    }
}
} // namespace
