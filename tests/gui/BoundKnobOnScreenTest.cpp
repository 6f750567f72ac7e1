/*
 * Drags a snapping transpose knob with real pointer events, so hover, the drag and its listeners
 * run as they would in a host. The test expects every parameter value seen during the drag to be
 * whole. It also expects the final value to match the knob and the host to receive one gesture
 * that begins first and ends last. The fixture owns the recorder of assertions, the plugin rig and
 * a host that records what the processor reports, with the host built on the rig's processor.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gui/elements/SliderBinding.h"
#include "gui/elements/VkBrindle_GuiCommon.h"
#include "support/gui/AssertionRecorder.h"
#include "support/gui/OnScreenFixture.h"
#include "support/gui/PluginRig.h"
#include "support/gui/RecordingHost.h"

namespace
{
class BoundKnobOnScreen : public OnScreenFixture
{
protected:
    AssertionRecorder assertions;
    PluginRig rig;
    // Declared after rig, so the rig's processor already exists when the host is built from it.
    RecordingHost host { rig.processor() };
};

// The user's own path: pointer moves and button changes through the window's
// peer, so hover, the drag and the mouse listeners run as they do in a host.
TEST_F (BoundKnobOnScreen, DraggedTransposeKnobLeavesWholeValuesInItsParameter)
{
    juce::Component window;
    window.setSize (120, 120);
    VkBrindle_GuiCommon::SnapKnobTp knob ("tp");
    knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    knob.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    knob.setBounds (30, 30, 60, 60);
    window.addAndMakeVisible (knob);
    SliderBinding binding (rig.state(), "brindle_row1_tp", knob);

    showOnDesktop (window);
    moveTo (knob, { 30, 30 });
    EXPECT_TRUE (knob.isMouseOver());
    press (knob, { 30, 30 });

    std::vector<float> seen;

    for (int step = 1; step <= 25; ++step)
    {
        // Each move goes one pixel further up and a third of a pixel right. The parameter is read
        // after each move, so the values in between are checked too, not just the last one.
        moveTo (knob, { 30 + step / 3, 30 - step });
        seen.push_back (rig.value ("brindle_row1_tp"));
    }

    release (knob, { 30 + 8, 5 });
    pumpMessages (20);

    for (auto v : seen)
        EXPECT_EQ (v, std::round (v)) << v;

    // Above 12 shows the upward drag actually moved the value, not just that it stayed whole.
    EXPECT_GT (rig.value ("brindle_row1_tp"), 12.0f);
    EXPECT_EQ (rig.value ("brindle_row1_tp"), (float) knob.getValue());
    ASSERT_FALSE (host.events().empty());
    EXPECT_EQ (host.events().front().kind, RecordingHost::gestureBegin);
    EXPECT_EQ (host.events().back().kind, RecordingHost::gestureEnd);
    EXPECT_TRUE (assertions.none());
}
} // namespace
