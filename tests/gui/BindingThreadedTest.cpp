/*
 * Checks that sliders, toggles and a combo box bound to plugin parameters follow values written
 * from another thread. The message thread is pumped while an automation thread writes every
 * parameter for 3000 rounds. Halfway through the first third, four of the slider bindings are
 * destroyed. At the end the kept controls must show the last round's values, the dropped sliders
 * must still hold what they showed when unbound, and the host must have seen no events.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "gui/elements/BindingPump.h"
#include "gui/elements/ButtonBinding.h"
#include "gui/elements/ComboBinding.h"
#include "gui/elements/SliderBinding.h"
#include "support/gui/BoundControlTest.h"
#include "support/gui/MessagePump.h"

namespace
{
juce::String veloId (int step)
{
    return "brindle_row1_step" + juce::String (step) + "velo";
}

juce::String tieId (int step)
{
    return "brindle_row1_step" + juce::String (step) + "tie";
}

constexpr int rounds = 3000;

// The automation's value of step s in round r, normalised; the last round's is the final one.
float veloAt (int round, int step)
{
    // Values run from 0 to 1 in steps of 0.01. For example, round 2999, step 1 gives (20993 + 13)
    // % 101 = 99, so 0.99.
    return (float) ((round * 7 + step * 13) % 101) / 100.0f;
}

float tieAt (int round, int step)
{
    // Alternates between 0 and 1 each round, with neighbouring steps out of phase.
    return (float) ((round + step) % 2);
}

using BindingThreaded = BoundControlTest;

TEST_F (BindingThreaded, ControlsFollowAnotherThreadAndDestroyedBindingsHearNoMore)
{
    constexpr int kept = 4, dropped = 4;
    std::vector<std::unique_ptr<juce::Slider>> sliders;
    std::vector<std::unique_ptr<SliderBinding>> sliderBindings;

    for (int step = 1; step <= kept + dropped; ++step)
    {
        sliders.push_back (std::make_unique<juce::Slider>());
        sliderBindings.push_back (std::make_unique<SliderBinding> (rig.state(), veloId (step), *sliders.back()));
    }

    juce::ToggleButton tie1, tie2;
    ButtonBinding tieBinding1 (rig.state(), tieId (1), tie1);
    ButtonBinding tieBinding2 (rig.state(), tieId (2), tie2);

    juce::ComboBox order;
    order.addItemList ({ "Fwd", "Rev", "Ping", "Pong", "Rnd", "Walk" }, 1);
    ComboBinding orderBinding (rig.state(), "brindle_row1_seqdir", order);

    std::atomic<int> roundsDone { 0 };
    std::atomic<bool> started { false };

    // The lambda captures by reference. The vectors, controls and rig are all declared before it
    // and outlive the thread because of the join below.
    std::thread automation ([&] {
        started = true;

        for (int r = 0; r < rounds; ++r)
        {
            for (int step = 1; step <= kept + dropped; ++step)
                rig.setWithoutHost (veloId (step), veloAt (r, step));

            rig.setWithoutHost (tieId (1), tieAt (r, 1));
            rig.setWithoutHost (tieId (2), tieAt (r, 2));
            // r % 6 over 6 walks through the six combo entries. In the last round, 2999 % 6 = 5.
            rig.setWithoutHost ("brindle_row1_seqdir", (float) (r % 6) / 6.0f);
            roundsDone = r + 1;
        }
    });

    // Unbind half the sliders while the automation runs.
    MessagePump::until ([&] { return roundsDone.load() >= rounds / 3; }, 20000);
    std::vector<double> valueAtUnbinding;

    for (int i = kept; i < kept + dropped; ++i)
    {
        sliderBindings[(size_t) i].reset();
        // The value is read after the binding is gone, so any later change to this slider would
        // come from a write that should no longer reach it.
        valueAtUnbinding.push_back (sliders[(size_t) i]->getValue());
    }

    // Pumping messages while waiting lets the bindings deliver updates during the run, not only at
    // the end.
    MessagePump::until ([&] { return roundsDone.load() == rounds; }, 60000);
    automation.join();
    ASSERT_TRUE (started);
    ASSERT_EQ (roundsDone.load(), rounds);

    // Let the pump's timer fire at least once after the last change.
    MessagePump::run (3 * BindingPump::intervalMs);

    const int last = rounds - 1;

    for (int step = 1; step <= kept; ++step)
        EXPECT_NEAR (sliders[(size_t) step - 1]->getValue(), veloAt (last, step), 1e-6) << "step " << step;

    for (int i = kept; i < kept + dropped; ++i)
        EXPECT_EQ (sliders[(size_t) i]->getValue(), valueAtUnbinding[(size_t) (i - kept)]) << "unbound slider " << i;

    EXPECT_EQ (tie1.getToggleState(), tieAt (last, 1) >= 0.5f);
    EXPECT_EQ (tie2.getToggleState(), tieAt (last, 2) >= 0.5f);
    EXPECT_EQ (order.getSelectedItemIndex(), last % 6);
    // Every write went through setWithoutHost, and the bindings only showed those values. So no
    // begin, change or end may have reached the host.
    EXPECT_TRUE (host.events().empty());
}
} // namespace
