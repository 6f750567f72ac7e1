#include <gtest/gtest.h>

#include "gui/panels/MidiTranspPanel.h"
#include "gui/panels/PanelChildren.h"
#include "support/gui/AssertionRecorder.h"
#include "support/gui/ComboReports.h"
#include "support/gui/OnScreenFixture.h"
#include "support/gui/PluginRig.h"
#include "support/gui/RecordingHost.h"

namespace
{
class MidiTranspKeyboardOnScreen : public OnScreenFixture
{
protected:
    AssertionRecorder assertions;
    PluginRig rig;
    RecordingHost host { rig.processor() };
    ComboReports reports;
};

// Through the window's peer, as a user's pointer: hover, press and a drag
// across keys change neither the held key nor any parameter, and the
// keyboard never takes the focus that typed notes would need.
TEST_F (MidiTranspKeyboardOnScreen, PointerLightsNothingAndFocusStaysAway)
{
    rig.setWithoutHost ("brindle_row1_tp", 19.0f / 24.0f);
    MidiTranspPanel panel (rig.state(), &reports, 60);
    panel.setSize (322, 92);
    showOnDesktop (panel);
    pumpMessages (30);

    auto* keyboard = PanelChildren::find<juce::MidiKeyboardComponent> (panel);
    ASSERT_NE (keyboard, nullptr);
    const auto held = [&] {
        std::vector<int> notes;
        for (int n = 0; n < 128; ++n)
            if (panel.getKeyboardState().isNoteOnForChannels (0xffff, n))
                notes.push_back (n);
        return notes;
    };
    ASSERT_EQ (held(), std::vector<int> { 19 });
    host.clear();

    const juce::Point<int> firstKey { 5, 50 }, middleKey { 150, 50 };
    moveTo (*keyboard, firstKey);
    press (*keyboard, firstKey);
    pumpMessages (30);
    EXPECT_EQ (held(), std::vector<int> { 19 }) << "while pressed";

    moveTo (*keyboard, middleKey);
    release (*keyboard, middleKey);
    keyboard->grabKeyboardFocus();   // typed keys would play notes once it had focus
    pumpMessages (30);

    EXPECT_EQ (held(), std::vector<int> { 19 });
    EXPECT_FALSE (keyboard->hasKeyboardFocus (false));
    EXPECT_EQ (rig.value ("brindle_row1_tp"), 19.0f);
    EXPECT_TRUE (host.events().empty());
    EXPECT_TRUE (reports.reports.size() == 1u) << "only the stored centre note";
    EXPECT_TRUE (assertions.none());
}
} // namespace
