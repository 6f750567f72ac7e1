/*
 * Clicks the step-order selector through a real desktop window, one mode at a time. Each click
 * must land on the slider under the buttons, set the row's parameter, and after a tick light only
 * that mode's button, with no assertion raised along the way.
 */
#include <gtest/gtest.h>

#include "gui/panels/VkBrindle_SeqDirPanel.h"
#include "gui/elements/LitButtons.h"
#include "support/gui/AssertionRecorder.h"
#include "support/gui/OnScreenFixture.h"
#include "support/gui/PluginRig.h"

namespace
{
// The assertion recorder is declared first, so it is constructed before the rig and destroyed
// after it.
class StepOrderClicksOnScreen : public OnScreenFixture
{
protected:
    AssertionRecorder assertions;
    PluginRig rig;
};

// Through the window's peer: the buttons let the click through to the slider.
TEST_F (StepOrderClicksOnScreen, ClickOnAButtonsCentreSelectsAndLightsItsMode)
{
    VkBrindle_SeqDirPanel selector (rig.state(), 2);
    selector.setSize (214, 31);
    showOnDesktop (selector);

    // The modes are visited out of order, so every click moves the value away from the previous
    // one.
    for (int mode : { 3, 0, 5, 1, 4, 2 })
    {
        const auto centre = selector.buttons[(size_t) mode].getBounds().getCentre();
        press (selector, centre);
        release (selector, centre);
        // Lets the messages posted by the click be delivered before the parameter is read.
        pumpMessages (10);

        EXPECT_EQ (rig.value ("brindle_row2_seqdir"), (float) mode) << mode;
        LitButtons::tick (selector);
        EXPECT_EQ (LitButtons::pattern (selector.buttons), LitButtons::only (mode, 6)) << mode;
    }

    EXPECT_TRUE (assertions.none());
}
} // namespace
