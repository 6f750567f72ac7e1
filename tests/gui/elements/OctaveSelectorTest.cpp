/*
 * Checks the step octave selector, a slider bound to one step's octave parameter. It covers how a
 * dragged value snaps to whole octaves 0 to 4, and how the slider is scaled by the editor's width,
 * held in a juce::Value that each test shares with the selector. It also checks the selector's ID,
 * tooltip, host behaviour and mouse gestures. After each width change the test calls resized() and
 * reads the new transform.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gui/elements/VkBrindle_GuiElement_MultiButton.h"
#include "support/gui/BoundControlTest.h"
#include "support/gui/HeadlessMouse.h"

namespace
{
using OctaveSelector = BoundControlTest;

TEST_F (OctaveSelector, SnapsToFiveUnequalZonesWithEachThresholdGoingUp)
{
    juce::Value width (1252);
    VkBrindle_GuiElement_MultiButton selector (7, rig.state(), width);

    // Zones are 0.12, 1.54, 0.83, 1.15 and 0.36 wide, with thresholds at 0.12f, 1.66f, 2.49f and
    // 3.64f taken as floats widened to double. A value exactly on a threshold goes up, while the
    // double just below it stays down. Out-of-range attempts such as -1 clamp to 0.
    const struct { double attempt, octave; } cases[] = {
        { -1.0, 0.0 }, { 0.11, 0.0 }, { 0.13, 1.0 }, { 1.65, 1.0 }, { 1.67, 2.0 }, { 2.48, 2.0 },
        { 2.5, 3.0 },  { 3.63, 3.0 }, { 3.65, 4.0 }, { 4.0, 4.0 },
        { (double) 0.12f, 1.0 }, { (double) 1.66f, 2.0 }, { (double) 2.49f, 3.0 }, { (double) 3.64f, 4.0 },
        { std::nextafter ((double) 0.12f, 0.0), 0.0 }, { std::nextafter ((double) 3.64f, 0.0), 3.0 },
    };

    for (auto& c : cases)
        EXPECT_EQ (selector.selectorSlider.snapValue (c.attempt, juce::Slider::absoluteDrag), c.octave) << c.attempt;
}

TEST_F (OctaveSelector, ScalesItsDesignByTheWholeEditorWidth)
{
    juce::Value width (1252);
    VkBrindle_GuiElement_MultiButton selector (1, rig.state(), width);

    // Scale is the width truncated to an int over 1252, so 939.75 becomes 939 / 1252 and 1252.9
    // gives exactly 1.0. The widths 0, 0.6 (truncated to 0) and -5 fall back to 1.0 rather than a
    // zero or negative scale.
    const struct { juce::var guiWidth; float scale; } cases[] = {
        { 626, 0.5f }, { 2504, 2.0f }, { 1252.9, 1.0f }, { 939.75, 939.0f / 1252.0f }, { 0, 1.0f }, { 0.6, 1.0f }, { -5, 1.0f },
    };

    for (auto& c : cases)
    {
        width = c.guiWidth;
        selector.setSize (60, 20);
        selector.resized();
        const auto t = selector.selectorSlider.getTransform();

        // The slider keeps its 49 x 14 bounds inside the 60 x 20 element at every width; only the
        // transform scales it, with no shear and no x offset.
        EXPECT_EQ (selector.selectorSlider.getBounds(), juce::Rectangle<int> (0, 0, 49, 14)) << c.guiWidth.toString();
        EXPECT_FLOAT_EQ (t.mat00, c.scale) << c.guiWidth.toString();
        EXPECT_FLOAT_EQ (t.mat11, c.scale) << c.guiWidth.toString();
        EXPECT_EQ (t.mat01, 0.0f);
        EXPECT_EQ (t.mat02, 0.0f);
    }
}

TEST_F (OctaveSelector, CarriesItsParameterIdAndReturnsToOctaveTwoOnDoubleClick)
{
    juce::Value width (1252);

    for (int step : { 1, 7, 16 })
    {
        VkBrindle_GuiElement_MultiButton selector (step, rig.state(), width);
        const auto id = "brindle_row1_step" + juce::String (step) + "oct";
        selector.setSize (49, 14);

        EXPECT_EQ (selector.selectorSlider.getComponentID(), id);
        EXPECT_EQ (selector.selectorSlider.getTooltip(), "Step Octave");
        EXPECT_TRUE (selector.selectorSlider.isVisible());

        // 2.7 / 4 is the normalised form of 2.7 on the 0 to 4 range; set this way it stays 2.7, so
        // snapping applies only to drags.
        rig.setWithoutHost (id, 2.7f / 4.0f);
        EXPECT_FLOAT_EQ ((float) selector.selectorSlider.getValue(), 2.7f) << "a host value is not snapped";

        HeadlessMouse mouse (selector.selectorSlider);
        mouse.press ({ 3.0f, 7.0f });
        mouse.release();
        EXPECT_EQ (rig.value (id), 0.0f) << step << ": the far left gives 0";

        // A double-click resets to 2, whatever the press before it left.
        mouse.doubleClick ({ 30.0f, 7.0f });
        EXPECT_EQ (rig.value (id), 2.0f) << step;
    }
}
} // namespace
