/*
 * Runs one set of behaviour checks over a slider, a toggle and a combo box, each bound to a
 * parameter. BoundControl gives every kind the same handles for reading what the control shows,
 * making a user edit and attaching a ControlRecorder. The cases table pairs each maker with a
 * parameter id and the numbers expected. Each test uses the fixture's rig to set values without
 * the host and to read parameters, and uses host to see which events reached the host.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "gui/elements/ButtonBinding.h"
#include "gui/elements/ComboBinding.h"
#include "gui/elements/SliderBinding.h"
#include "support/gui/BoundControlTest.h"
#include "support/gui/ControlRecorder.h"
#include "support/gui/MessagePump.h"

namespace
{
/** One control of each kind behind the same questions: what it shows, how the
    user edits it, who listens to it. */
struct BoundControl
{
    std::unique_ptr<juce::Component> control;
    // Declared after control, so it is destroyed first, while the control it was given still
    // exists.
    std::unique_ptr<ParameterBinding> binding;
    std::function<double()> shown;
    std::function<void()> userEdit;
    std::function<void (ControlRecorder&)> watch;
};

BoundControl boundSlider (juce::AudioProcessorValueTreeState& state, const juce::String& id, double userValue)
{
    auto slider = std::make_unique<juce::Slider>();
    // The raw pointer stays valid after the unique_ptr moves into BoundControl, because moving the
    // pointer does not move the slider. The lambdas rely on this.
    auto* s = slider.get();
    BoundControl b { std::move (slider), std::make_unique<SliderBinding> (state, id, *s), {}, {}, {} };
    b.shown = [s] { return s->getValue(); };
    b.userEdit = [s, userValue] { s->setValue (userValue, juce::sendNotificationSync); };
    b.watch = [s] (ControlRecorder& r) { r.watch (*s); };
    return b;
}

BoundControl boundToggle (juce::AudioProcessorValueTreeState& state, const juce::String& id)
{
    auto button = std::make_unique<juce::ToggleButton>();
    auto* t = button.get();
    BoundControl b { std::move (button), std::make_unique<ButtonBinding> (state, id, *t), {}, {}, {} };
    b.shown = [t] { return t->getToggleState() ? 1.0 : 0.0; };
    b.userEdit = [t] {
        t->triggerClick();
        // Button::triggerClick delivers the click asynchronously, so messages are pumped for the
        // edit to land before the caller checks.
        MessagePump::run (5);
    };
    b.watch = [t] (ControlRecorder& r) { r.watch (*t); };
    return b;
}

BoundControl boundCombo (juce::AudioProcessorValueTreeState& state, const juce::String& id, int items, int pickedId)
{
    auto combo = std::make_unique<juce::ComboBox>();
    auto* c = combo.get();

    for (int i = 1; i <= items; ++i)
        c->addItem ("item " + juce::String (i), i);

    BoundControl b { std::move (combo), std::make_unique<ComboBinding> (state, id, *c), {}, {}, {} };
    // This reads the item ID, and items are numbered from 1, so the shown value is an ID rather
    // than an index.
    b.shown = [c] { return c->getSelectedId(); };
    b.userEdit = [c, pickedId] { c->setSelectedId (pickedId, juce::sendNotificationSync); };
    b.watch = [c] (ControlRecorder& r) { r.watch (*c); };
    return b;
}

struct BindingCase
{
    const char* name;
    const char* id;
    std::function<BoundControl (juce::AudioProcessorValueTreeState&)> make;
    float setNormalised;   // the system sets this without the host...
    double shownAfter;     // ...and the control shows this
    float userWrites;      // normalised value the host hears from the user edit
};

// Worked numbers: brindle_snapshot set to 3/7 shows 3.0, and dragging it to 5 makes the host hear
// 5/7. The toggle starts on, and its click turns it off, writing 0. For the combo, 2/7 shows item
// ID 3 and picking ID 2 writes 1/7, so the ID is one above the parameter value.
const BindingCase cases[] = {
    { "slider", "brindle_row1_step3velo", [] (auto& s) { return boundSlider (s, "brindle_row1_step3velo", 0.6); },
      0.25f, 0.25, 0.6f },
    { "slider with interval", "brindle_snapshot", [] (auto& s) { return boundSlider (s, "brindle_snapshot", 5.0); },
      3.0f / 7.0f, 3.0, 5.0f / 7.0f },
    { "toggle", "brindle_row1_step3tie", [] (auto& s) { return boundToggle (s, "brindle_row1_step3tie"); },
      1.0f, 1.0, 0.0f },
    { "combo", "brindle_row2_targetmenu_seq",
      [] (auto& s) { return boundCombo (s, "brindle_row2_targetmenu_seq", 4, 2); }, 2.0f / 7.0f, 3.0, 1.0f / 7.0f },
};

using Bindings = BoundControlTest;

TEST_F (Bindings, ChangeWithoutHostMovesTheControlAtOnceAndTheHostHearsNothing)
{
    for (auto& c : cases)
    {
        auto bound = c.make (rig.state());
        // Clears the host log after binding, so only what setWithoutHost causes is checked.
        host.clear();

        rig.setWithoutHost (c.id, c.setNormalised);

        // Checked with no message pumping, so the control must move synchronously.
        EXPECT_EQ (bound.shown(), c.shownAfter) << c.name;
        EXPECT_TRUE (host.events().empty()) << c.name;
    }
}

TEST_F (Bindings, UserEditReachesTheHostAsOneGestureWithTheExactValue)
{
    for (auto& c : cases)
    {
        auto bound = c.make (rig.state());
        rig.setWithoutHost (c.id, c.setNormalised);
        host.clear();
        ControlRecorder recorder;
        bound.watch (recorder);

        bound.userEdit();

        EXPECT_EQ (host.events(), gesture (c.id, c.userWrites)) << c.name;
        // A count of exactly 1 means the control heard only the user's own change, not a second
        // one from the binding's write to the parameter.
        EXPECT_EQ (recorder.count(), 1) << c.name << ": the write came back to the control";
        EXPECT_FLOAT_EQ (rig.parameter (c.id).getValue(), c.userWrites) << c.name;
    }
}

TEST_F (Bindings, OtherListenersHearAChangeOnceAndAnUnchangedValueNotAtAll)
{
    for (auto& c : cases)
    {
        auto bound = c.make (rig.state());
        ControlRecorder recorder;
        bound.watch (recorder);

        rig.setWithoutHost (c.id, c.setNormalised);
        EXPECT_EQ (recorder.count(), 1) << c.name;
        ASSERT_FALSE (recorder.events.empty()) << c.name;
        EXPECT_EQ (recorder.events.back().value, c.shownAfter) << c.name;

        // Setting the same value again must neither notify listeners nor send anything to the
        // host.
        rig.setWithoutHost (c.id, c.setNormalised);
        EXPECT_EQ (recorder.count(), 1) << c.name;
        EXPECT_TRUE (host.events().empty()) << c.name << ": the update wrote back";
    }
}

TEST_F (Bindings, AControlBoundLaterShowsTheCurrentValue)
{
    for (auto& c : cases)
    {
        // The value is set before the control exists, so the binding must read it on construction.
        rig.setWithoutHost (c.id, c.setNormalised);
        auto bound = c.make (rig.state());

        EXPECT_EQ (bound.shown(), c.shownAfter) << c.name;
        EXPECT_TRUE (host.events().empty()) << c.name;
    }
}

TEST_F (Bindings, DestroyedBindingLeavesItsControlAlone)
{
    for (auto& c : cases)
    {
        auto bound = c.make (rig.state());
        const auto before = bound.shown();
        // Only the binding goes. The control stays alive and is still edited.
        bound.binding.reset();

        rig.setWithoutHost (c.id, c.setNormalised);
        bound.userEdit();

        // The parameter keeps the value set without the host, so the edit after the reset did not
        // reach it.
        EXPECT_FLOAT_EQ (rig.parameter (c.id).getValue(), c.setNormalised) << c.name;
        EXPECT_TRUE (host.events().empty()) << c.name;
        EXPECT_NE (bound.shown(), before) << c.name << ": the user's edit stays on the control";
    }
}

TEST_F (Bindings, UnknownParameterBindsNothing)
{
    // No fixture binding exists for this id, so the slider keeps 0.3 until the edit below.
    juce::Slider slider;
    slider.setValue (0.3);
    AssertionRecorder localAssertions;
    {
        SliderBinding binding (rig.state(), "no_such_parameter", slider);
        EXPECT_EQ (binding.getParameter(), nullptr);
        slider.setValue (0.7, juce::sendNotificationSync);
    }
    EXPECT_TRUE (host.events().empty());
}
} // namespace
