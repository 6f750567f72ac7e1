/*
 * Shows a root and scale panel on the desktop with root D and the second scale applied, then
 * hovers, presses and releases the mouse over two white and two black keys, some of them held.
 * Afterwards the held keys must be unchanged, and no note events, no host events and no parameter
 * changes may have happened.
 */
#include <gtest/gtest.h>

#include "gui/panels/HeldKeys.h"
#include "gui/panels/VkBrindle_RootScalePanel.h"
#include "support/gui/OnScreenFixture.h"
#include "support/gui/PluginRig.h"
#include "support/gui/RecordingHost.h"

namespace
{
class RootScaleKeyboardOnScreen : public OnScreenFixture
{
protected:
    // Logs every note on and off that the keyboard state reports, so any click that gets through
    // to the keys shows up here.
    struct NoteRecorder : juce::MidiKeyboardState::Listener
    {
        void handleNoteOn (juce::MidiKeyboardState*, int, int note, float) override { events.add ("on " + juce::String (note)); }
        void handleNoteOff (juce::MidiKeyboardState*, int, int note, float) override { events.add ("off " + juce::String (note)); }
        juce::StringArray events;
    };

    PluginRig rig;
    RecordingHost host { rig.processor() };
};

TEST_F (RootScaleKeyboardOnScreen, ClicksAndHoverOnTheKeysChangeNothing)
{
    VkBrindle_RootScalePanel panel (rig.state());
    panel.setSize (360, 120);
    // Normalised inputs: 2/12 gives root 2 (D) and 1/22 gives scale 1, which holds the seven notes
    // asserted below.
    rig.setWithoutHost ("brindle_row1_root", 2.0f / 12.0f);
    rig.setWithoutHost ("brindle_row1_scale", 1.0f / 22.0f);
    // The timer sees the change and the synchronous update applies it, so the held keys are set
    // before the panel is shown.
    panel.timerCallback();
    panel.handleUpdateNowIfNeeded();
    ASSERT_EQ (heldKeys (panel.keyboardState), "1 2 4 6 7 9 11");

    showOnDesktop (panel);
    NoteRecorder notes;
    panel.keyboardState.addListener (&notes);

    const auto kb = panel.keyboard.getBounds();
    // At this size a white key is 48 px wide, so +24 and +72 are the middles of C and D near the
    // bottom; +48 and +96 near the top fall on the black keys.
    const juce::Point<int> spots[] = {
        { kb.getX() + 24, kb.getBottom() - 5 },   // C, not held
        { kb.getX() + 72, kb.getBottom() - 5 },   // D, held
        { kb.getX() + 48, kb.getY() + 10 },       // C#, held, black
        { kb.getX() + 96, kb.getY() + 10 },       // D#, not held, black
    };

    for (auto spot : spots)
    {
        moveTo (panel, spot);
        pumpMessages (60);
        press (panel, spot);
        pumpMessages (60);
        release (panel, spot);
        pumpMessages (60);
    }

    // Ending by hovering on C, with a longer pump, lets any hover handling run before the checks.
    moveTo (panel, spots[0]);
    pumpMessages (120);

    EXPECT_EQ (heldKeys (panel.keyboardState), "1 2 4 6 7 9 11");
    EXPECT_TRUE (notes.events.isEmpty()) << notes.events.joinIntoString (", ");
    EXPECT_TRUE (host.events().empty());
    // rig.value gives the plain, not the normalised, value: 2 and 1, as they were set.
    EXPECT_EQ (rig.value ("brindle_row1_root"), 2.0f);
    EXPECT_EQ (rig.value ("brindle_row1_scale"), 1.0f);

    panel.keyboardState.removeListener (&notes);
}
} // namespace
