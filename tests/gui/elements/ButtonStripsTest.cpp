/*
 * Tests the three button strips without a window. It covers how each strip's selectorSlider value
 * maps to a lit button, the layout at several sizes, snapping, and the set-all strip's silent
 * showTarget. It also checks that the snapshot strip updates without a timer and which palette
 * words colour the buttons before and after a skin. LitButtons::tick advances a strip's lit state,
 * and pattern gives one character per button, 1 for lit and 0 for unlit.
 */
#include <gtest/gtest.h>

#include "gui/elements/VkBrindle_LfoTargetParamSelectButton.h"
#include "gui/elements/VkBrindle_SetAllVeloGateProb_TargetParamSelectButton.h"
#include "gui/elements/VkBrindle_SnapshotButton.h"
#include "gui/elements/LitButtons.h"
#include "gui/elements/SliderListenerRecorder.h"
#include "support/gui/BoundControlTest.h"
#include "support/gui/MessagePump.h"

namespace
{
using ButtonStrips = BoundControlTest;

TEST_F (ButtonStrips, TargetGroupFollowsItsParameterByRoundedValueAfterATick)
{
    const struct { const char* id; bool isRow; int index; } bindings[] = {
        { "brindle_row2_targetmenu_main", true, 1 },
        { "brindle_row3_targetmenu_main", true, 2 },
        { "brindle_lfo1_targetmenu_main", false, 0 },
    };
    // The value is rounded to choose the button. For example, 1.4 lights button 1, 1.5 lights
    // button 2 and 2.7 lights button 3. The value 4.0 lies past the four buttons and lights none.
    const struct { float value; const char* lit; } cases[] = {
        { 0.0f, "1000" }, { 1.4f, "0100" }, { 1.5f, "0010" }, { 2.7f, "0001" }, { 4.0f, "0000" }, { 0.49f, "1000" },
    };

    for (auto& b : bindings)
    {
        VkBrindle_LfoTargetParamSelectButton strip (rig.state(), b.isRow, b.index);
        ASSERT_EQ (strip.buttons.size(), 4);
        // Lighting follows ticks, not construction.
        EXPECT_EQ (LitButtons::pattern (strip.buttons), "0000") << "nothing lit before the first tick";

        for (auto& c : cases)
        {
            rig.setWithoutHost (b.id, c.value / 4.0f);
            // The slider keeps the unrounded value, such as 1.4. Only the lighting rounds.
            EXPECT_FLOAT_EQ ((float) strip.selectorSlider.getValue(), c.value) << b.id << " keeps the host's value";
            LitButtons::tick (strip);
            EXPECT_EQ (LitButtons::pattern (strip.buttons), c.lit) << b.id << " " << c.value;
        }
    }
}

TEST_F (ButtonStrips, TargetGroupLaysOutFourEqualButtonsOverTheWholeSlider)
{
    VkBrindle_LfoTargetParamSelectButton strip (rig.state(), true, 1);
    const char* texts[] = { "---", "SEQ", "Midi", "CC" };

    // bw = roundToInt ((w - 2) / 4.04): 190 / 4.04 = 47.03, 99 / 4.04 = 24.504, none left at width 1.
    const struct { int w, h, bw, bh; } sizes[] = { { 192, 28, 47, 26 }, { 101, 21, 25, 19 }, { 1, 1, 0, 0 } };

    for (auto& s : sizes)
    {
        strip.setSize (s.w, s.h);

        for (int i = 0; i < 4; ++i)
        {
            // Buttons start at x 1 and y 1 and are 2 px shorter than the strip. At a 1 × 1 size
            // both the width and the height become 0.
            EXPECT_EQ (strip.buttons[i]->getBounds(), juce::Rectangle<int> (1 + i * s.bw, 1, s.bw, s.bh)) << s.w << " " << i;
            EXPECT_EQ (strip.buttons[i]->getButtonText(), texts[i]);
        }

        EXPECT_EQ (strip.selectorSlider.getBounds(), strip.getLocalBounds());
    }

    // Index 0 puts the slider beneath the buttons, so the buttons take clicks first.
    EXPECT_EQ (strip.getIndexOfChildComponent (&strip.selectorSlider), 0) << "under the buttons";
    EXPECT_EQ (strip.selectorSlider.getComponentID(), "") << "not found by the MIDI-learn popup";
}

TEST_F (ButtonStrips, SnapFloorsEveryAttemptToAButtonIndex)
{
    VkBrindle_LfoTargetParamSelectButton target (rig.state(), true, 1);
    VkBrindle_SetAllVeloGateProb_TargetParamSelectButton setAll (nullptr);

    // The target strip floors and clamps to the range 0 to 3. The set-all strip gives 0 below 1
    // and otherwise its button number plus 0.01 as a float. For example, 1.99 gives 1.01f and 99
    // gives 3.01f.
    const struct { double attempt, target, setAll; } cases[] = {
        { -0.5, 0.0, 0.0 },  { 0.0, 0.0, 0.0 },  { 0.999, 0.0, 0.0 },     { 1.0, 1.0, 1.01f },
        { 1.99, 1.0, 1.01f }, { 2.0, 2.0, 2.01f }, { 3.0, 3.0, 3.01f },   { 4.0, 3.0, 3.01f },
        { 4.01, 3.0, 3.01f }, { 99.0, 3.0, 3.01f },
    };

    for (auto& c : cases)
    {
        EXPECT_EQ (target.selectorSlider.snapValue (c.attempt, juce::Slider::absoluteDrag), c.target) << c.attempt;
        EXPECT_EQ (setAll.selectorSlider.snapValue (c.attempt, juce::Slider::absoluteDrag), c.setAll) << c.attempt;
    }
}

TEST_F (ButtonStrips, SetAllTargetShowsAKeptTargetWithoutTellingTheEditor)
{
    SliderListenerRecorder editor;
    VkBrindle_SetAllVeloGateProb_TargetParamSelectButton strip (&editor);

    EXPECT_EQ (strip.selectorSlider.getComponentID(), "setalltarget");
    EXPECT_EQ (strip.selectorSlider.getMinimum(), 0.0);
    EXPECT_EQ (strip.selectorSlider.getMaximum(), (double) 4.01f);
    // Unlike the target strip, this slider lies on top of its four buttons.
    EXPECT_EQ (strip.getIndexOfChildComponent (&strip.selectorSlider), 4) << "over the buttons";

    LitButtons::tick (strip);
    EXPECT_EQ (LitButtons::pattern (strip.buttons), "1000") << "starts on -";

    // Target 7 is out of range, so it lights the first button and leaves the value at 0.
    const struct { int target; const char* lit; } cases[] = { { 2, "0010" }, { 3, "0001" }, { 1, "0100" }, { 0, "1000" }, { 7, "1000" } };

    for (auto& c : cases)
    {
        strip.showTarget (c.target);
        LitButtons::tick (strip);
        EXPECT_EQ (LitButtons::pattern (strip.buttons), c.lit) << c.target;
        // Truncating the float drops the 0.01 that the set-all strip adds.
        EXPECT_EQ ((int) (float) strip.selectorSlider.getValue(), c.target == 7 ? 0 : c.target);
    }

    EXPECT_TRUE (editor.heard.empty()) << "no listener hears what the processor already holds";
}

TEST_F (ButtonStrips, SetAllTargetSplitsItsWidthInQuarters)
{
    VkBrindle_SetAllVeloGateProb_TargetParamSelectButton strip (nullptr);

    // 122: 30.5 -> 30, 61, 91.5 -> 92 (halves to even); 90: 22.5 -> 22, 45, 67.5 -> 68.
    const struct { int w, h; int x[4]; int bw; } sizes[] = { { 122, 22, { 0, 30, 61, 92 }, 30 }, { 90, 17, { 0, 22, 45, 68 }, 22 } };

    for (auto& s : sizes)
    {
        strip.setSize (s.w, s.h);

        for (int k = 0; k < 4; ++k)
            EXPECT_EQ (strip.buttons[(size_t) k].getBounds(), juce::Rectangle<int> (s.x[k], 0, s.bw, s.h)) << s.w << " " << k;

        EXPECT_EQ (strip.selectorSlider.getBounds(), strip.getLocalBounds());
    }
}

TEST_F (ButtonStrips, SnapshotFollowsEveryChangeWithoutATimer)
{
    VkBrindle_SnapshotButton strip (rig.state());
    // No timer is running, yet the lighting below must still follow the parameter.
    EXPECT_FALSE (strip.isTimerRunning());
    EXPECT_EQ (strip.selectorSlider.getComponentID(), "ctrlslider");

    ASSERT_TRUE (MessagePump::until ([&] { return LitButtons::pattern (strip.buttons) == LitButtons::only (0, 8); }, 1000))
        << "the current snapshot shows at once";

    for (int snapshot : { 5, 7, 2 })
    {
        // The value snapshot / 7 gives that snapshot number on the range 0 to 7.
        rig.setWithoutHost ("brindle_snapshot", (float) snapshot / 7.0f);
        EXPECT_TRUE (MessagePump::until ([&] { return LitButtons::pattern (strip.buttons) == LitButtons::only (snapshot, 8); }, 1000))
            << snapshot << ": " << LitButtons::pattern (strip.buttons);
    }
}

TEST_F (ButtonStrips, SnapshotLaysOutItsDesign)
{
    VkBrindle_SnapshotButton strip (rig.state());
    strip.setSize (249, 22);

    for (int i = 0; i < 8; ++i)
    {
        // Buttons are 28 px wide at a 31 px pitch from x 2. Their text runs from 1 to 8, and each
        // name ends with the same number.
        EXPECT_EQ (strip.buttons[(size_t) i].getBounds(), juce::Rectangle<int> (2 + 31 * i, 1, 28, 20)) << i;
        EXPECT_EQ (strip.buttons[(size_t) i].getButtonText(), juce::String (i + 1));
        EXPECT_EQ (strip.buttons[(size_t) i].getName(), "Snapshot Button" + juce::String (i + 1));
    }

    // The slider is 26 px high, taller than the 22 px strip, and sits on top of all eight buttons.
    EXPECT_EQ (strip.selectorSlider.getBounds(), juce::Rectangle<int> (2, 0, 247, 26));
    EXPECT_EQ (strip.getIndexOfChildComponent (&strip.selectorSlider), 8) << "over the buttons";
}

TEST_F (ButtonStrips, ButtonsTakeTheirSkinsColoursFromTheFirstSkinOn)
{
    VkBrindle_LfoTargetParamSelectButton target (rig.state(), true, 1);
    VkBrindle_SetAllVeloGateProb_TargetParamSelectButton setAll (nullptr);
    VkBrindle_SnapshotButton snapshot (rig.state());

    for (auto* b : target.buttons)
        EXPECT_FALSE (b->isColourSpecified (juce::TextButton::buttonOnColourId)) << "no colour before the first skin";

    // For a start word w, this checks that word w is the on colour, w + 1 the button colour, w + 2
    // the on text colour and w + 3 the off text colour.
    const int ids[] = { juce::TextButton::buttonOnColourId, juce::TextButton::buttonColourId,
                        juce::TextButton::textColourOnId, juce::TextButton::textColourOffId };

    auto expectWords = [&] (const juce::Button& b, const PaletteTable::Palette& p, int first, const char* what) {
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ (b.findColour (ids[k]).getARGB(), p[(size_t) (first + k)]) << what << " word " << first + k;
    };

    for (auto& b : setAll.buttons)
        expectWords (b, PaletteTable::constructionColumn(), 15, "set-all at construction");

    for (auto& b : snapshot.buttons)
        expectWords (b, PaletteTable::constructionColumn(), 57, "snapshot at construction");

    for (int skin = 0; skin < PaletteTable::numSkins; ++skin)
    {
        const auto p = PaletteTable::skin (skin);
        // After each skin is set, all three strips take that skin's palette, and the target strip
        // uses the same words as the set-all strip.
        target.setColourTheme (skin);
        setAll.setColourTheme (skin);
        snapshot.setColourTheme (skin);

        for (auto* b : target.buttons)
            expectWords (*b, p, 15, "target");
        for (auto& b : setAll.buttons)
            expectWords (b, p, 15, "set-all");
        for (auto& b : snapshot.buttons)
            expectWords (b, p, 57, "snapshot");
    }
}
} // namespace
