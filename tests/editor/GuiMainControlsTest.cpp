/*
 * Checks the header container the fixture builds: its children's stacking order, the text, ID,
 * name, look and colours of each button, which listener hears a click at a control's centre, and
 * which displays let clicks fall through. It also checks the two-way mute binding, the snapshot
 * lights, the copy and paste boxes and the timer that resets them, the order in which undo and
 * redo change colour and enablement, and that destroying the container with reports or the timer
 * still pending stays quiet. Clicks go through clickAt, which presses on whatever lies under a
 * container point and then runs the message loop so that reports posted asynchronously arrive
 * before the test looks at the fixture's recorders.
 */
#include <gtest/gtest.h>

#include "GuiMainRig.h"
#include "gui/elements/LitButtons.h"
#include "support/gui/ComponentSearch.h"
#include "support/gui/HeadlessMouse.h"
#include "support/gui/MessagePump.h"

namespace
{
using GuiMainControls = GuiMainRig;

/** A click where the container shows point: on whatever lies there. */
juce::Component* clickAt (VkBrindle_GuiMain& main, juce::Point<int> point)
{
    // The component that takes a click at the point, so a display that lets clicks through yields
    // the control beneath it.
    auto* hit = main.getComponentAt (point);

    // When the point is on bare container or outside it, no press is made, but the loop still runs
    // and the hit is returned for the caller to check.
    if (hit != nullptr && hit != &main)
    {
        HeadlessMouse mouse (*hit);
        // The press is in the hit component's own coordinates, converted from the container's.
        mouse.press (hit->getLocalPoint (&main, point).toFloat());
        mouse.release();
    }

    // 20 ms is enough for reports the click posts to the message loop to be delivered.
    MessagePump::run (20);
    return hit;
}

// Children are listed in stacking order, so the push button comes last and lies on top. The timer
// starts only on a push, never during construction.
TEST_F (GuiMainControls, BuildsItsControlsInStackingOrderVisibleAndOpaqueWithTheTimerStopped)
{
    auto main = build();
    auto& m = *main;
    const std::vector<juce::Component*> expected {
        &m.panicButton,      &m.muteButton,        &m.midiLearnButton,  m.modePanel.get(),
        &m.pluginMenuButton, &m.presetButton,      &m.presetLeftButton, &m.presetRightButton,
        &m.versionButton,    &m.undoButton,        &m.redoButton,       &m.companyLabel,
        &m.presetNameLabel,  &m.snapshotLabel,     m.snapshotSelector.get(), &m.copyPasteLabel,
        &m.copyArrowLabel,   &m.pasteArrowLabel,   &m.copySourceBox,    &m.pasteTargetBox,
        &m.pushButton,
    };

    std::vector<juce::Component*> children;
    // Copied into a vector so the whole sequence is compared at once and a mismatch prints both.
    for (auto* child : m.getChildren())
        children.push_back (child);

    EXPECT_EQ (children, expected);
    for (auto* child : children)
        EXPECT_TRUE (child->isVisible());
    EXPECT_TRUE (m.isOpaque());
    EXPECT_FALSE (m.isTimerRunning());
}

TEST_F (GuiMainControls, HeaderControlsCarryTheTextsNamesIdsAndLooksTheEditorAndLooksGoBy)
{
    auto main = build();
    auto& m = *main;

    // The expected look is held by reference and compared by address, so the check is that the
    // button uses that very look-and-feel object.
    struct Case { juce::TextButton& button; const char* text; const char* id; const char* name; juce::LookAndFeel& look; };
    const Case cases[] = {
        { m.panicButton, "Panic", "midipanic", "", m.VkCLAF_MidiPanicButton },
        { m.muteButton, "Mute", "", "Mute", m.VkCLAF_MidiMuteButton },
        { m.midiLearnButton, "Midi Learn", "midilearn", "", m.VkCLAF_MidiMuteButton },
        { m.pluginMenuButton, "Menu", "plugin_menu", "Menu Buttons", m.VkBrindle_CLAF_MenuButton },
        { m.presetButton, "", "button_preset", "Menu Buttons", m.VkBrindle_CLAF_MenuButton },
        { m.presetLeftButton, "R", "button_preset_left", "Menu Buttons", m.VkBrindle_CLAF_MenuButton },
        { m.presetRightButton, "Q", "button_preset_right", "Menu Buttons", m.VkBrindle_CLAF_MenuButton },
        { m.versionButton, "ver 1.5.0", "", "Menu Buttons", m.VkBrindle_CLAF_MenuButton },
        { m.undoButton, "Undo", "undo", "Undo/Redo Buttons", m.VkCLAF_UndoRedoButton },
        { m.redoButton, "Redo", "redo", "Undo/Redo Buttons", m.VkCLAF_UndoRedoButton },
        { m.pushButton, "Push", "copypaste_push", "", m.VkCLAF_CopyPastePushButton },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (c.button.getButtonText(), c.text);
        EXPECT_EQ (c.button.getComponentID(), c.id) << c.text;
        EXPECT_EQ (c.button.getName(), c.name) << c.text;
        EXPECT_EQ (&c.button.getLookAndFeel(), &c.look) << c.text;
        // Tests the first character of the expected ID: buttons without an ID (mute, version) are
        // not searched for.
        if (*c.id != 0)
        {
            EXPECT_EQ (ComponentSearch::findById (m, c.id), &c.button) << c.id;
        }
    }

    EXPECT_TRUE (m.muteButton.getClickingTogglesState());
    EXPECT_TRUE (m.midiLearnButton.getClickingTogglesState());

    EXPECT_EQ (&m.companyLabel.getLookAndFeel(), &m.VkCLAF_CompanyLabel);
    EXPECT_EQ (m.companyLabel.getText(), "");
    EXPECT_EQ (&m.presetNameLabel.getLookAndFeel(), &m.VkCLAF_PresetNameLabel);
    EXPECT_EQ (m.VkCLAF_PresetNameLabel.findColour (juce::Label::textColourId), juce::Colour (0xFFDDDDDDu));

    // In the order button, button-on, text-off, text-on.
    const juce::Colour panic[] = { juce::Colour (0xFFCCCCCCu), juce::Colour (0xFF454545u),
                                   juce::Colour (0xFF484848u), juce::Colour (0xFFCCCCCCu) };
    EXPECT_EQ (m.panicButton.findColour (juce::TextButton::buttonColourId), panic[0]);
    EXPECT_EQ (m.panicButton.findColour (juce::TextButton::buttonOnColourId), panic[1]);
    EXPECT_EQ (m.panicButton.findColour (juce::TextButton::textColourOffId), panic[2]);
    EXPECT_EQ (m.panicButton.findColour (juce::TextButton::textColourOnId), panic[3]);

    for (auto* b : { &m.undoButton, &m.redoButton })
    {
        EXPECT_EQ (b->findColour (juce::TextButton::buttonColourId), juce::Colours::white);
        EXPECT_EQ (b->findColour (juce::TextButton::textColourOffId), juce::Colour (0xFF282828u));
    }
}

TEST_F (GuiMainControls, HeaderClicksReachTheButtonListenerByIdAndDisplaysTakeNone)
{
    // An explicit size gives the controls laid-out bounds, so their centres are real click points.
    auto main = buildAt (1126, 684);
    auto& m = *main;

    struct Case { juce::Component& clickedOn; const char* heard; };
    const Case cases[] = {
        { m.presetNameLabel, "button_preset" },   // falls through the name to the button under it
        { m.pluginMenuButton, "plugin_menu" },
        { m.presetLeftButton, "button_preset_left" },
        { m.presetRightButton, "button_preset_right" },
        { m.undoButton, "undo" },
        { m.redoButton, "redo" },
        { m.panicButton, "midipanic" },
        { m.midiLearnButton, "midilearn" },
        { m.pushButton, "copypaste_push" },
    };

    for (const auto& c : cases)
    {
        // Cleared before each case, so exactly the one ID this click produced must be heard.
        buttons.heard.clear();
        clickAt (m, c.clickedOn.getBounds().getCentre());
        EXPECT_EQ (buttons.heard, std::vector<juce::String> { c.heard }) << c.heard;
    }

    buttons.heard.clear();
    // Each display must pass its click to something beneath it that is not null, and none of those
    // clicks may reach the button or slider listener.
    for (juce::Component* display : { (juce::Component*) &m.versionButton, (juce::Component*) &m.snapshotLabel,
                                      (juce::Component*) &m.copyPasteLabel, (juce::Component*) &m.copyArrowLabel,
                                      (juce::Component*) &m.pasteArrowLabel })
    {
        auto* hit = clickAt (m, display->getBounds().getCentre());
        EXPECT_NE (hit, display);
        EXPECT_NE (hit, nullptr);
    }
    EXPECT_TRUE (buttons.heard.empty());
    EXPECT_TRUE (sliders.heard.empty());
}

TEST_F (GuiMainControls, MidiLearnTogglesOnEachClickAndNothingElseSetsIt)
{
    auto main = buildAt (1126, 684);
    auto& learn = main->midiLearnButton;

    // Starting from off, three clicks alternate the toggle on, off, on.
    for (bool expected : { true, false, true })
    {
        clickAt (*main, learn.getBounds().getCentre());
        EXPECT_EQ (learn.getToggleState(), expected);
    }

    // Writing the mute parameter leaves learn on from the last click.
    rig.setWithoutHost ("brindle_midimute", 0.0f);
    EXPECT_TRUE (learn.getToggleState());
}

TEST_F (GuiMainControls, PresetNameLabelFollowsThePresetNameForItsWholeLife)
{
    auto main = buildAt (1126, 684);
    EXPECT_EQ (main->presetNameLabel.getText(), "Preset");

    // Set through the processor, then the loop is run so the change is delivered.
    rig.processor().setPresetName ("Night Bass");
    MessagePump::run (20);
    EXPECT_EQ (main->presetNameLabel.getText(), "Night Bass");

    // Plain assignment with no loop run: the label must show the new name straight away.
    rig.processor().presetName = "Other";
    EXPECT_EQ (main->presetNameLabel.getText(), "Other");
}

TEST_F (GuiMainControls, MuteFollowsItsParameterBothWays)
{
    auto main = buildAt (1126, 684);
    auto& mute = main->muteButton;
    EXPECT_FALSE (mute.getToggleState());

    // Set without the host, the button must follow at once, with no loop run.
    rig.setWithoutHost ("brindle_midimute", 1.0f);   // a learned controller, say
    EXPECT_TRUE (mute.getToggleState());
    rig.setWithoutHost ("brindle_midimute", 0.0f);
    EXPECT_FALSE (mute.getToggleState());

    // Cleared so the recorded host events hold only the gesture this click makes, ending at 1.0.
    host.clear();
    clickAt (*main, mute.getBounds().getCentre());
    EXPECT_TRUE (mute.getToggleState());
    EXPECT_EQ (rig.value ("brindle_midimute"), 1.0f);
    EXPECT_EQ (host.events(), gesture ("brindle_midimute", 1.0f));
    EXPECT_TRUE (buttons.heard.empty()) << "mute reports to no listener";
}

TEST_F (GuiMainControls, SnapshotSelectorLightsTheSnapshotTheProcessorHolds)
{
    auto main = buildAt (1126, 684);
    auto& buttonsShown = main->snapshotSelector->buttons;
    MessagePump::run (20);
    // Right after building, only the first of the eight lights is on.
    EXPECT_EQ (LitButtons::pattern (buttonsShown), LitButtons::only (0, 8));

    for (int snapshot : { 4, 7, 0 })
    {
        // The parameter is normalised over eight snapshots: 4 is 4/7, about 0.571, and it must
        // light button 4 alone.
        rig.setWithoutHost ("brindle_snapshot", (float) snapshot / 7.0f);
        MessagePump::run (20);
        EXPECT_EQ (LitButtons::pattern (buttonsShown), LitButtons::only (snapshot, 8)) << snapshot;
    }
}

TEST_F (GuiMainControls, CopyAndPasteBoxesOfferNoneAndTheEightSnapshotsAndReportNoneOnceListening)
{
    auto main = build();

    // Item ID 1 is "--" (none); snapshot n has ID n + 1, so the nine IDs run 1..9.
    for (auto [box, id, tip] : { std::tuple { &main->copySourceBox, "copypaste_copy", "Copy from" },
                                 std::tuple { &main->pasteTargetBox, "copypaste_paste", "Paste to" } })
    {
        EXPECT_EQ (box->getComponentID(), id);
        EXPECT_EQ (box->getTooltip(), tip);
        EXPECT_FALSE (box->isTextEditable());
        EXPECT_EQ (box->getJustificationType(), juce::Justification::centredLeft);
        EXPECT_EQ (&box->getLookAndFeel(), &main->VkBrindle_CLAF_FlatComboBox);
        ASSERT_EQ (box->getNumItems(), 9);
        EXPECT_EQ (box->getItemText (0), "--");
        EXPECT_EQ (box->getItemId (0), 1);
        for (int n = 1; n <= 8; ++n)
        {
            EXPECT_EQ (box->getItemText (n), juce::String (n));
            EXPECT_EQ (box->getItemId (n), n + 1);
        }
        EXPECT_EQ (box->getSelectedId(), 1);
    }

    // Nothing is reported while building; after 30 ms of loop each box has reported ID 1 once.
    EXPECT_TRUE (combos.reports.empty()) << "told from the message loop, not during construction";
    MessagePump::run (30);
    EXPECT_EQ (combos.of ("copypaste_copy"), std::vector<int> { 1 });
    EXPECT_EQ (combos.of ("copypaste_paste"), std::vector<int> { 1 });
}

TEST_F (GuiMainControls, TimerPutsBothBoxesBackToNoneAfterAPushAndStops)
{
    auto main = buildAt (1126, 684);
    MessagePump::run (30);

    // Synchronous changes report at once; the list is cleared so only reports from the timer's run
    // are counted.
    main->copySourceBox.setSelectedId (3, juce::sendNotificationSync);
    main->pasteTargetBox.setSelectedId (6, juce::sendNotificationSync);
    combos.reports.clear();

    main->startTimer (100);                                      // what the push does
    MessagePump::run (40);
    // At 40 ms the timer has not fired, so the copy box reports 5 now and later reports 1 when the
    // timer resets it.
    main->copySourceBox.setSelectedId (5, juce::sendNotificationSync);   // chosen again meanwhile
    EXPECT_EQ (main->pasteTargetBox.getSelectedId(), 6) << "not before the 100 ms";

    // The timer stops itself after resetting both boxes; up to 1000 ms is allowed for that.
    ASSERT_TRUE (MessagePump::until ([&] { return ! main->isTimerRunning(); }, 1000));
    MessagePump::run (30);

    EXPECT_EQ (main->copySourceBox.getSelectedId(), 1);
    EXPECT_EQ (main->pasteTargetBox.getSelectedId(), 1);
    EXPECT_EQ (combos.of ("copypaste_copy"), (std::vector<int> { 5, 1 }));
    // Paste was at 6 before the clear, so the reset gives its single report of 1.
    EXPECT_EQ (combos.of ("copypaste_paste"), std::vector<int> { 1 });
}

TEST_F (GuiMainControls, UndoAndRedoTakeTheirTextColourBeforeTheirEnabledState)
{
    // Records the text colour at the moment enablement changes, which shows whether the colour was
    // set first.
    struct EnablementWatcher : juce::ComponentListener
    {
        void componentEnablementChanged (juce::Component& c) override
        {
            colourThen.push_back (c.findColour (juce::TextButton::textColourOffId));
        }
        std::vector<juce::Colour> colourThen;
    };

    auto main = buildAt (1126, 684);
    const juce::Colour enabled (0xFFCCCCCCu), disabled (0xFF282828u);

    for (auto [button, set] : { std::pair { &main->undoButton, &VkBrindle_GuiMain::setUndoButtonEnabled },
                                std::pair { &main->redoButton, &VkBrindle_GuiMain::setRedoButtonEnabled } })
    {
        EnablementWatcher watcher;
        button->addComponentListener (&watcher);

        for (bool on : { false, true, true, false })
        {
            (main.get()->*set) (on);
            EXPECT_EQ (button->isEnabled(), on);
            EXPECT_EQ (button->findColour (juce::TextButton::textColourOffId), on ? enabled : disabled);
        }

        // Enablement is reported only on an actual change, so the repeated true adds no entry and
        // four calls leave three records.
        EXPECT_EQ (watcher.colourThen, (std::vector<juce::Colour> { disabled, enabled, disabled }));
        button->removeComponentListener (&watcher);
    }
}

TEST_F (GuiMainControls, DestroyedWithItsFirstReportsPendingOrItsResetRunningIsQuiet)
{
    // Destroyed before its first reports are delivered; running the loop afterwards must deliver
    // none.
    build().reset();
    MessagePump::run (30);
    EXPECT_TRUE (combos.reports.empty());

    {
        // Left with the 100 ms reset timer running when the scope ends; the 150 ms run afterwards
        // passes the time it would have fired.
        auto main = buildAt (1126, 684);
        MessagePump::run (30);
        main->copySourceBox.setSelectedId (4, juce::sendNotificationSync);
        main->startTimer (100);
        combos.reports.clear();
    }
    MessagePump::run (150);
    EXPECT_TRUE (combos.reports.empty());
}
} // namespace
