/*
 * Tests VkMidiLearnPopup, the menu that arms or removes a MIDI learn for the parameter behind a
 * control, on top of the editor actions in PlayingActionsRig. requestFor decides from a press and
 * the learn mode whether a menu opens, and for which parameter. buildMenu lists Learn, UnLearn, a
 * separator and the assigned controller, and handleResult acts on the chosen ID. The processor is
 * the learn handler, so arming, binding through a controller message and the written MIDI table
 * file are all checked on it.
 */
#include <gtest/gtest.h>

#include "PlayingActionsRig.h"
#include "gui/elements/ButtonBinding.h"
#include "gui/elements/SliderBinding.h"
#include "storage/VkUserFiles.h"

namespace
{
const juce::String lfoRate ("brindle_lfo1_rate");
const juce::String swingAmount ("brindle_swing_amount");

// Builds a single-click mouse event at (2, 2) whose event and origin component are both c, with
// the given buttons and keys, without any window on screen.
juce::MouseEvent pressOn (juce::Component& c, juce::ModifierKeys mods)
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), { 2.0f, 2.0f }, mods,
                             juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                             juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                             juce::MouseInputSource::defaultTiltY, &c, &c, now, { 2.0f, 2.0f }, now, 1, false);
}

// Right and ctrl plus left are the presses that can open the menu; a plain left press is the
// negative case.
const juce::ModifierKeys right (juce::ModifierKeys::rightButtonModifier);
const juce::ModifierKeys ctrlLeft (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::ctrlModifier);
const juce::ModifierKeys left (juce::ModifierKeys::leftButtonModifier);

/** The processor on fresh per-user files, with the editor's actions and a
    few controls as the panels name them. */
struct LearnRig : PlayingActionsRig
{
    LearnRig()
    {
        // Each control tests one way of naming a parameter: its own component ID, the name of a
        // part's parent, only a parent's component ID, or only its own name. The push button's ID
        // names no parameter.
        rateKnob.setComponentID (lfoRate);
        pushButton.setComponentID ("copypaste_push");
        swingKnob.setName (swingAmount);
        swingKnob.addChildComponent (swingPart);
        idOnlyParent.setComponentID (swingAmount);
        idOnlyParent.addChildComponent (idOnlyPart);
        namedKnob.setName (lfoRate);
    }

    VkMidiLearnHandler& handler() { return p(); }
    VkMidiLearnPopup& popup() { return actions.learnPopup; }

    /** A controller message through a block, then the timer that completes a learn. */
    void sendController (int number, int value)
    {
        // One 64-sample block carries a control change (status 0xb0, channel 1) at sample 0. The
        // learnedControllerTimerId tick then completes a learn armed by the popup.
        block (64, { { 0, 0xb0, number, value } });
        p().timerCallback (VkbrindleAudioProcessor::learnedControllerTimerId);
    }

    juce::String fileText() const { return VkUserFiles::getMidiTableFile().loadFileAsString(); }

    juce::Slider rateKnob, swingKnob, namedKnob;
    juce::TextButton pushButton { "Push" };
    juce::Component swingPart, idOnlyParent, idOnlyPart;
};

// Separators are recorded with ID -1, and each item's enabled flag is appended to the caller's
// vector in the same order.
std::vector<std::pair<int, juce::String>> itemsOf (const juce::PopupMenu& menu, std::vector<bool>& enabled)
{
    std::vector<std::pair<int, juce::String>> items;
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        items.push_back ({ item.isSeparator ? -1 : item.itemID, item.text });
        enabled.push_back (item.isEnabled);
    }
    return items;
}
} // namespace

TEST (MidiLearnPopup, OpensOnlyInLearnModeOnARightOrCtrlPressOnAControlThatStandsForAParameter)
{
    LearnRig rig;

    // A request comes only in learn mode, from a right or ctrl press on a control whose component
    // ID is a parameter or on a part of a control named after one. Its target is the pressed
    // component itself.
    const struct { bool mode; juce::Component* control; juce::ModifierKeys mods; const char* expected; } cases[] = {
        { false, &rig.rateKnob, right, "" },
        { true, &rig.rateKnob, right, "brindle_lfo1_rate" },
        { true, &rig.rateKnob, ctrlLeft, "brindle_lfo1_rate" },
        { true, &rig.rateKnob, left, "" },
        { true, &rig.pushButton, right, "" },
        { true, &rig.swingPart, right, "brindle_swing_amount" },
        { true, &rig.swingPart, left, "" },
        { true, &rig.idOnlyPart, right, "" },   // the parent's ID does not count, only its name
        { true, &rig.namedKnob, right, "" },    // nor the control's own name
    };

    for (const auto& c : cases)
    {
        const auto request = rig.popup().requestFor (pressOn (*c.control, c.mods), c.mode);
        const juce::String expected (c.expected);

        EXPECT_EQ (request.has_value(), expected.isNotEmpty()) << expected << " mode " << c.mode;
        if (request)
        {
            EXPECT_EQ (request->parameterId, expected);
            EXPECT_EQ (request->target, c.control);
        }
    }

    // In mode, through the editor's entry: a plain click opens nothing and arms nothing.
    rig.click ("midilearn", true);
    // A left press through the editor's mouseDown in learn mode must not arm a learn.
    rig.actions.mouseDown (pressOn (rig.rateKnob, left), rig.rateKnob);
    EXPECT_FALSE (rig.handler().learnActive.load());
}

TEST (MidiLearnPopup, MenuOffersLearnAndUnlearnAndShowsTheAssignedControllerGreyedOut)
{
    LearnRig rig;

    const struct { int controller; const char* text; } cases[] = {
        { 7, "Assigned CC: 7" }, { 0, "Assigned CC: 0" }, { -1, "Assigned CC: ---" }, { 127, "Assigned CC: 127" },
    };

    for (const auto& c : cases)
    {
        // All 128 controller slots are emptied before each case, so only the case's controller
        // names lfoRate. With none bound, the item reads "---".
        for (int n = 0; n < 128; ++n)
            rig.handler().ccTable.set (n, {});
        if (c.controller >= 0)
            rig.handler().ccTable.set (c.controller, lfoRate);

        std::vector<bool> enabled;
        const auto items = itemsOf (rig.popup().buildMenu (lfoRate), enabled);

        const std::vector<std::pair<int, juce::String>> expected {
            { 1, "Midi Learn" }, { 2, "Midi UnLearn" }, { -1, "" }, { 3, c.text }
        };
        EXPECT_EQ (items, expected);
        // Only the assigned-controller line is disabled; it informs rather than offers a choice.
        EXPECT_EQ (enabled, (std::vector<bool> { true, true, true, false }));
    }
}

TEST (MidiLearnPopup, LearnArmsWithAFiveSecondTimeOutAfterWhichAControllerBindsNothing)
{
    LearnRig rig;

    // Result 1 arms a learn. A second arm replaces the parameter of the first instead of queueing
    // it.
    rig.popup().handleResult (swingAmount, 1);
    rig.popup().handleResult (lfoRate, 1);   // a second learn takes over

    EXPECT_TRUE (rig.handler().learnActive.load());
    EXPECT_EQ (rig.handler().learnParamId, lfoRate);
    EXPECT_TRUE (rig.handler().isLearnTimerRunning());
    EXPECT_EQ (rig.handler().getLearnTimerInterval(), 5000);

    // Calling timerCallback stands in for the 5000 ms passing and ends the learn. A later
    // controller therefore binds nothing, and every table entry stays empty.
    rig.handler().timerCallback();   // the 5000 ms pass
    EXPECT_FALSE (rig.handler().learnActive.load());

    rig.sendController (20, 64);
    EXPECT_EQ (rig.handler().getLearnedController (lfoRate), -1);
    EXPECT_EQ (rig.handler().ccTable.joinIntoString (""), "");
}

TEST (MidiLearnPopup, TurningTheModeOffLeavesAnArmedLearnToComplete)
{
    LearnRig rig;

    rig.click ("midilearn", true);
    ASSERT_TRUE (rig.midiLearnMode);
    const auto request = rig.popup().requestFor (pressOn (rig.rateKnob, right), rig.midiLearnMode);
    ASSERT_TRUE (request.has_value());
    rig.popup().handleResult (request->parameterId, 1);
    // Turning the mode off after arming does not cancel the learn: the next controller binds and
    // the table file is written.
    rig.click ("midilearn", false);

    rig.sendController (20, 64);

    EXPECT_EQ (rig.handler().getLearnedController (lfoRate), 20);
    EXPECT_FALSE (rig.handler().learnActive.load());
    EXPECT_TRUE (rig.fileText().contains (lfoRate));
}

TEST (MidiLearnPopup, UnlearnRemovesABindingAndRewritesTheFileButLeavesAnUnboundParameterAlone)
{
    LearnRig rig;
    rig.popup().handleResult (lfoRate, 1);
    rig.sendController (7, 1);
    ASSERT_EQ (rig.handler().getLearnedController (lfoRate), 7);
    ASSERT_TRUE (rig.fileText().contains (lfoRate));

    // Unbound, while a learn is armed: nothing at all, the file not even written.
    rig.popup().handleResult (swingAmount, 1);
    ASSERT_TRUE (VkUserFiles::getMidiTableFile().deleteFile());
    rig.popup().handleResult ("brindle_lfo2_rate", 2);
    EXPECT_TRUE (rig.handler().learnActive.load());
    EXPECT_EQ (rig.handler().learnParamId, swingAmount);
    EXPECT_FALSE (VkUserFiles::getMidiTableFile().exists());

    // Bound: the entry goes, the arm ends, the file is rewritten without it.
    rig.popup().handleResult (lfoRate, 2);
    EXPECT_EQ (rig.handler().ccTable[7], "");
    EXPECT_EQ (rig.handler().ccTable.size(), 128);
    EXPECT_FALSE (rig.handler().learnActive.load());
    EXPECT_EQ (rig.handler().learnParamId, swingAmount);
    ASSERT_TRUE (VkUserFiles::getMidiTableFile().exists());
    EXPECT_FALSE (rig.fileText().contains (lfoRate));
}

TEST (MidiLearnPopup, DismissedOrInformationResultsDoNothing)
{
    LearnRig rig;
    rig.handler().ccTable.set (9, lfoRate);

    // 0 is a dismissed menu, 3 the disabled information line, and 4 and -1 name no item. None of
    // them arms a learn or removes the binding on controller 9.
    for (int result : { 0, 3, 4, -1 })
        rig.popup().handleResult (lfoRate, result);

    EXPECT_FALSE (rig.handler().learnActive.load());
    EXPECT_EQ (rig.handler().getLearnedController (lfoRate), 9);
}

TEST (MidiLearnPopup, MenuOptionsScaleWithTheEditorsSize)
{
    juce::Slider target;

    // Expected minimum width and item height: 20 and 22 at 1126 x 684, 22 and 25 at 1252 x 760,
    // and 9 and 10 at 500 x 304.
    const struct { int w, h, minimumWidth, itemHeight; } sizes[] = {
        { 1126, 684, 20, 22 }, { 1252, 760, 22, 25 }, { 500, 304, 9, 10 },
    };

    for (const auto& s : sizes)
    {
        const auto options = VkMidiLearnPopup::menuOptions (target, s.w, s.h);
        EXPECT_EQ (options.getMinimumWidth(), s.minimumWidth) << s.w;
        EXPECT_EQ (options.getStandardItemHeight(), s.itemHeight) << s.w;
        EXPECT_EQ (options.getMaximumNumColumns(), 4);
        EXPECT_EQ (options.getTargetComponent(), &target);
    }
}

TEST (MidiLearnPopup, FindsTheParameterBoundToAControlWhateverItsIdOrToTheControlAPartBelongsTo)
{
    LearnRig rig;
    auto& state = *rig.p().valueTreeState;
    juce::TextButton mute ("Mute");
    juce::Slider strip;
    juce::Component stripPart;
    strip.setComponentID ("ctrlslider");
    strip.addChildComponent (stripPart);

    // The parameter is found through the bindings attached to mute and strip, even though strip's
    // ID "ctrlslider" names no parameter. A child of strip resolves to strip's binding.
    const ButtonBinding muteBinding (state, "brindle_midimute", mute);
    const SliderBinding stripBinding (state, "brindle_snapshot", strip);

    EXPECT_EQ (rig.popup().parameterIdFor (mute), "brindle_midimute");
    EXPECT_EQ (rig.popup().parameterIdFor (strip), "brindle_snapshot");
    EXPECT_EQ (rig.popup().parameterIdFor (stripPart), "brindle_snapshot");
}

TEST (MidiLearnPopup, InLearnModeAMenuPressKeepsAPressedButtonFromClickingOnRelease)
{
    LearnRig rig;
    juce::Component editor;

    // In learn mode, a right or ctrl press sets a pressed button back to normal so its release
    // does not click it. A plain left press, or learn mode off, leaves it down, and a drag with
    // the same keys must behave the same way.
    const struct { bool mode; juce::ModifierKeys mods; juce::Button::ButtonState after; } cases[] = {
        { true, right, juce::Button::buttonNormal },
        { true, ctrlLeft, juce::Button::buttonNormal },
        { true, left, juce::Button::buttonDown },
        { false, right, juce::Button::buttonDown },
    };

    for (const auto& c : cases)
    {
        rig.pushButton.setState (juce::Button::buttonDown);
        rig.popup().mouseDown (pressOn (rig.pushButton, c.mods), c.mode, editor);
        EXPECT_EQ (rig.pushButton.getState(), c.after) << c.mode << " " << c.mods.getRawFlags();

        rig.pushButton.setState (juce::Button::buttonDown);
        rig.popup().mouseDrag (pressOn (rig.pushButton, c.mods), c.mode);
        EXPECT_EQ (rig.pushButton.getState(), c.after) << "dragged, " << c.mode << " " << c.mods.getRawFlags();
    }
}
