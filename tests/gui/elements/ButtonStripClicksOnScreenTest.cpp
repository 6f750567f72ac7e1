/*
 * Clicks the three button strips inside a real on-screen window. The input goes through the peer,
 * so the strips' own click-through and slider stacking decide which component takes each click.
 * Each click is a press and a release followed by message pumping. Each test then checks the
 * parameter or the editor listener, checks the lit button pattern, and expects the assertion
 * recorder to have caught nothing.
 */
#include <gtest/gtest.h>

#include "gui/elements/VkBrindle_LfoTargetParamSelectButton.h"
#include "gui/elements/VkBrindle_SetAllVeloGateProb_TargetParamSelectButton.h"
#include "gui/elements/VkBrindle_SnapshotButton.h"
#include "gui/elements/LitButtons.h"
#include "gui/elements/SliderListenerRecorder.h"
#include "support/gui/AssertionRecorder.h"
#include "support/gui/OnScreenFixture.h"
#include "support/gui/PluginRig.h"

namespace
{
class ButtonStripClicksOnScreen : public OnScreenFixture
{
protected:
    // Declared before rig, so it is constructed first and destroyed last, around the rig's whole
    // lifetime.
    AssertionRecorder assertions;
    PluginRig rig;

    void click (juce::Component& c, juce::Point<int> at)
    {
        press (c, at);
        release (c, at);
        // Lets asynchronous click handling finish before the caller checks any value.
        pumpMessages (10);
    }
};

// Clicks go through the window's peer, so the buttons' click-through (or the
// slider lying over them) decides who takes them, as in a host.
TEST_F (ButtonStripClicksOnScreen, TargetGroupSelectsTheClickedButtonAndCcFromTheRightEdge)
{
    VkBrindle_LfoTargetParamSelectButton strip (rig.state(), true, 1);
    strip.setSize (192, 28);
    showOnDesktop (strip);

    for (int i = 0; i < 4; ++i)
    {
        click (strip, strip.buttons[i]->getBounds().getCentre());
        EXPECT_EQ (rig.value ("brindle_row2_targetmenu_main"), (float) i) << i;
        LitButtons::tick (strip);
        EXPECT_EQ (LitButtons::pattern (strip.buttons), LitButtons::only (i, 4)) << i;
    }

    // At this width the last button ends at x 1 + 4 × 47 = 189. The click at x 10 moves the value
    // away from 3 first, and the click at x 190, past the buttons, must still give 3.
    click (strip, { 10, 14 });
    click (strip, { 190, 14 });
    EXPECT_EQ (rig.value ("brindle_row2_targetmenu_main"), 3.0f) << "past the fourth button";
    EXPECT_TRUE (assertions.none());
}

TEST_F (ButtonStripClicksOnScreen, SetAllTargetReportsWholeTargetsToTheEditor)
{
    SliderListenerRecorder editor;
    VkBrindle_SetAllVeloGateProb_TargetParamSelectButton strip (&editor);
    strip.setSize (122, 22);
    showOnDesktop (strip);

    const struct { int button; int target; } cases[] = { { 1, 1 }, { 2, 2 }, { 3, 3 }, { 0, 0 } };

    for (auto& c : cases)
    {
        editor.heard.clear();
        click (strip, strip.buttons[(size_t) c.button].getBounds().getCentre());
        ASSERT_FALSE (editor.heard.empty()) << c.button;
        EXPECT_EQ (editor.heard.back().first, "setalltarget");
        // The editor hears the target plus 0.01, or exactly 0 for the first button. For example,
        // button 2 gives 2.01.
        EXPECT_NEAR (editor.heard.back().second, c.target == 0 ? 0.0 : c.target + 0.01, 1e-6);
        // Converting to float and then truncating to int turns 2.01 back into 2.
        EXPECT_EQ ((int) (float) editor.heard.back().second, c.target) << "what the editor keeps";
        LitButtons::tick (strip);
        EXPECT_EQ (LitButtons::pattern (strip.buttons), LitButtons::only (c.button, 4)) << c.button;
    }

    EXPECT_TRUE (assertions.none());
}

TEST_F (ButtonStripClicksOnScreen, SnapshotSelectsTheClickedSnapshotAndLightsIt)
{
    VkBrindle_SnapshotButton strip (rig.state());
    strip.setSize (249, 22);
    showOnDesktop (strip);

    for (int i : { 3, 0, 7, 5, 1 })
    {
        click (strip, strip.buttons[(size_t) i].getBounds().getCentre());
        EXPECT_EQ (rig.value ("brindle_snapshot"), (float) i) << i;
        // No tick is needed here. The snapshot strip lights up from the click alone.
        EXPECT_EQ (LitButtons::pattern (strip.buttons), LitButtons::only (i, 8)) << i;
    }

    EXPECT_TRUE (assertions.none());
}
} // namespace
