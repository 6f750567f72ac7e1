/*
 * Clicks a reset toggle bound to its own parameter and checks that every one of the lane's sixteen
 * step values ends at 2.0. The toggle and its parameter must fall back to off. The test runs twice
 * so that the second click has to work as well.
 */
#include <gtest/gtest.h>

#include "gui/elements/ButtonBinding.h"
#include "support/gui/BoundControlTest.h"
#include "support/gui/MessagePump.h"

namespace
{
using LaneTriggerToggle = BoundControlTest;

TEST_F (LaneTriggerToggle, EveryClickResetsTheLaneAndLeavesTheToggleOff)
{
    juce::ToggleButton toggle ("Oct");
    toggle.setComponentID ("rst_seq1_oct");
    ButtonBinding binding (rig.state(), "rst_seq1_oct", toggle);

    // A second round fails if the first click left the toggle or its parameter on.
    for (int click = 1; click <= 2; ++click)
    {
        for (int step = 1; step <= 16; ++step)
            rig.setWithoutHost ("brindle_row1_step" + juce::String (step) + "oct", (float) (step % 5) / 4.0f);

        toggle.triggerClick();
        // The reset does not show up synchronously, so this waits for step 1 to reach 2.0 before
        // checking every step.
        MessagePump::until ([&] { return rig.value ("brindle_row1_step1oct") == 2.0f; }, 1000);

        for (int step = 1; step <= 16; ++step)
            EXPECT_EQ (rig.value ("brindle_row1_step" + juce::String (step) + "oct"), 2.0f)
                << "click " << click << ", step " << step;

        EXPECT_FALSE (toggle.getToggleState()) << "click " << click;
        EXPECT_EQ (rig.value ("rst_seq1_oct"), 0.0f) << "click " << click;
    }
}
} // namespace
