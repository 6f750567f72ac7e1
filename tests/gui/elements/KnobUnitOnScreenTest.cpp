#include <gtest/gtest.h>

#include "support/gui/AssertionRecorder.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/OnScreenFixture.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/PluginRig.h"
#include "support/gui/StepDisplayMirrors.h"

namespace
{
class KnobUnitOnScreen : public OnScreenFixture
{
protected:
    AssertionRecorder assertions;
    PluginRig rig;
    StepDisplayMirrors mirrors;

    static juce::Colour backgroundAfterTick (VkBrindle_GuiElement_KnobUnit& unit)
    {
        unit.timerCallback();
        return PixelProbe::at (OffscreenRender::component (unit), 2, 14);
    }
};

// The background between light and knob, (2, 14), tells hover apart.
TEST_F (KnobUnitOnScreen, BackgroundLightsWhileTheMouseIsOverOrDragsTheKnob)
{
    auto unit = mirrors.makeUnit (rig.state(), 4, 1);
    unit->setSize (62, 109);
    showOnDesktop (*unit);
    const auto idle = juce::Colour (unit->palette[1]);
    const auto lit = juce::Colour (unit->palette[2]);
    ASSERT_NE (idle, lit);

    moveTo (*unit, { 31, 90 });   // over the display only
    EXPECT_EQ (backgroundAfterTick (*unit), idle);
    moveTo (*unit, { 31, 6 });   // over the light only
    EXPECT_EQ (backgroundAfterTick (*unit), idle);

    moveTo (*unit, { 31, 40 });
    EXPECT_EQ (backgroundAfterTick (*unit), lit);

    // A drag that leaves the knob keeps it lit until the button comes up.
    press (*unit, { 31, 40 });
    moveTo (*unit, { 31, 100 });
    EXPECT_EQ (backgroundAfterTick (*unit), lit);
    release (*unit, { 31, 100 });
    EXPECT_EQ (backgroundAfterTick (*unit), idle);

    moveTo (*unit, { 31, 40 });
    EXPECT_EQ (backgroundAfterTick (*unit), lit);
    moveAway();
    EXPECT_EQ (backgroundAfterTick (*unit), idle);
}
} // namespace
