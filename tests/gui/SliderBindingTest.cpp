/*
 * Checks how SliderBinding sets up a slider from its parameter and how mouse input on the slider
 * reaches the host. Range, interval and default come from the parameter. A drag is bracketed by
 * one gesture begin and one gesture end, the right button sends nothing, and the linear track is
 * inset at both ends. A snapping transpose knob sends only whole values. HeadlessMouse synthesises
 * the input, and the fixture's host records what the host heard.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gui/elements/SliderBinding.h"
#include "gui/elements/VkBrindle_GuiCommon.h"
#include "support/gui/BoundControlTest.h"
#include "support/gui/HeadlessMouse.h"

namespace
{
using SliderBindings = BoundControlTest;

TEST_F (SliderBindings, TakesRangeIntervalAndDefaultFromTheParameter)
{
    // For example, brindle_row1_tp runs 0 to 24 with default 12, and the slider must start at that
    // default.
    const struct { const char* id; double min, max, interval, byDefault; } cases[] = {
        { "brindle_row1_step1velo", 0.0, 1.0, 0.0, 0.79 },
        { "brindle_snapshot", 0.0, 7.0, 1.0, 0.0 },
        { "brindle_row1_tp", 0.0, 24.0, 0.0, 12.0 },
        { "brindle_row1_seqstepsize", 0.0, 14.0, 0.0, 14.0 },
    };

    for (auto& c : cases)
    {
        juce::Slider slider;
        SliderBinding binding (rig.state(), c.id, slider);

        EXPECT_EQ (slider.getMinimum(), c.min) << c.id;
        EXPECT_EQ (slider.getMaximum(), c.max) << c.id;
        EXPECT_EQ (slider.getInterval(), c.interval) << c.id;
        EXPECT_NEAR (slider.getDoubleClickReturnValue(), c.byDefault, 1e-6) << c.id;
        EXPECT_NEAR (slider.getValue(), c.byDefault, 1e-6) << c.id;
    }
}

TEST_F (SliderBindings, DragIsOneGestureAndTheOwnersDoubleClickValueWins)
{
    juce::Slider slider (juce::Slider::LinearHorizontal, juce::Slider::NoTextBox);
    slider.setSize (200, 20);
    SliderBinding binding (rig.state(), "brindle_row1_step2gate", slider);
    // Set after the binding, so this value must replace the default the binding installed.
    slider.setDoubleClickReturnValue (true, 0.25);
    const auto index = rig.index ("brindle_row1_step2gate");

    HeadlessMouse mouse (slider);
    mouse.press ({ 100.0f, 10.0f });
    mouse.dragTo ({ 150.0f, 10.0f });
    mouse.dragTo ({ 190.0f, 10.0f });
    mouse.release();

    auto heard = host.events();
    // At least a begin, one value and an end.
    ASSERT_GE (heard.size(), 3u);
    EXPECT_EQ (heard.front(), (RecordingHost::Event { RecordingHost::gestureBegin, index, 0.0f }));
    EXPECT_EQ (heard.back(), (RecordingHost::Event { RecordingHost::gestureEnd, index, 0.0f }));

    for (size_t i = 1; i + 1 < heard.size(); ++i)
        EXPECT_EQ (heard[i].kind, RecordingHost::value) << i;

    // The last value before the end must equal the slider's final value exactly, so nothing is
    // lost in between.
    EXPECT_FLOAT_EQ (heard[heard.size() - 2].value, (float) slider.getValue());
    EXPECT_FLOAT_EQ (rig.value ("brindle_row1_step2gate"), (float) slider.getValue());
    // On the 9 to 191 track, x 190 gives (190 - 9) / 182, about 0.995.
    EXPECT_GT (slider.getValue(), 0.9);

    host.clear();
    mouse.doubleClick ({ 50.0f, 10.0f });
    EXPECT_FLOAT_EQ (rig.value ("brindle_row1_step2gate"), 0.25f);
    // A double click sets 0.25 and also ends with a gesture end.
    EXPECT_EQ (host.events().back(), (RecordingHost::Event { RecordingHost::gestureEnd, index, 0.0f }));
}

TEST_F (SliderBindings, RightButtonMovesNothingTheHostHears)
{
    juce::Slider slider (juce::Slider::LinearHorizontal, juce::Slider::NoTextBox);
    slider.setSize (200, 20);
    SliderBinding binding (rig.state(), "brindle_row1_step2gate", slider);
    const auto before = rig.value ("brindle_row1_step2gate");

    // All mouse events in this test carry the right button.
    HeadlessMouse mouse (slider, juce::ModifierKeys::rightButtonModifier);
    mouse.press ({ 100.0f, 10.0f });
    mouse.dragTo ({ 190.0f, 10.0f });
    mouse.release();

    EXPECT_TRUE (host.events().empty());
    EXPECT_EQ (rig.value ("brindle_row1_step2gate"), before);
    // The slider must not stay where the drag left it. It returns to the parameter's value.
    EXPECT_NEAR (slider.getValue(), before, 1e-6) << "the slider returns to the parameter";
}

TEST_F (SliderBindings, LinearTrackIsInsetByTheThumbRadiusAtEachEnd)
{
    // 200 x 20: inset min (7, 10, 100) + 2 = 9, so the track runs from x 9 to 191.
    juce::Slider slider (juce::Slider::LinearHorizontal, juce::Slider::NoTextBox);
    slider.setSize (200, 20);
    SliderBinding binding (rig.state(), "brindle_row1_step2gate", slider);

    // Worked: x 100 gives (100 - 9) / 182 = 0.5, and x 191 gives 1.0. The 0.003 tolerance is about
    // half of one pixel's step (1 / 182 ≈ 0.0055).
    const struct { float x; double expected; } cases[] = { { 9.0f, 0.0 }, { 100.0f, 0.5 }, { 191.0f, 1.0 } };

    for (auto& c : cases)
    {
        HeadlessMouse mouse (slider);
        mouse.press ({ c.x, 10.0f });
        mouse.release();
        EXPECT_NEAR (rig.value ("brindle_row1_step2gate"), c.expected, 0.003) << c.x;
    }
}

TEST_F (SliderBindings, DraggedOrScrolledTransposeKnobWritesWholeValuesOnly)
{
    VkBrindle_GuiCommon::SnapKnobTp knob ("tp");
    knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    knob.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    knob.setSize (60, 60);
    // The component ID matches the bound parameter.
    knob.setComponentID ("brindle_row1_tp");
    SliderBinding binding (rig.state(), "brindle_row1_tp", knob);
    const auto index = rig.index ("brindle_row1_tp");

    HeadlessMouse mouse (knob);
    mouse.press ({ 30.0f, 30.0f });

    // Forty small diagonal moves with fractional offsets make the raw drag values fall between
    // whole numbers.
    for (int step = 1; step <= 40; ++step)
        mouse.dragTo ({ 30.0f + 0.37f * (float) step, 30.0f - 1.13f * (float) step });

    mouse.release();

    // Six small downward wheel steps add a second source of in-between values.
    for (int step = 0; step < 6; ++step)
        mouse.wheel ({ 30.0f, 30.0f }, -0.07f);

    int valuesHeard = 0;

    for (auto& e : host.events())
    {
        if (e.kind != RecordingHost::value)
            continue;

        ++valuesHeard;
        // Maps the heard value back to the parameter's real range. For example, 13/24 ≈ 0.5417
        // gives 13.
        const auto real = rig.parameter ("brindle_row1_tp").convertFrom0to1 (e.value);
        EXPECT_EQ (e.index, index);
        EXPECT_NEAR (real, std::round (real), 1e-4) << "the host heard " << real;
    }

    EXPECT_GE (valuesHeard, 3);
    const auto finalValue = rig.value ("brindle_row1_tp");
    // The final value differs from the default of 12, so the knob really moved.
    EXPECT_NE (finalValue, 12.0f);
    EXPECT_NEAR (finalValue, std::round (finalValue), 1e-4);
}
} // namespace
