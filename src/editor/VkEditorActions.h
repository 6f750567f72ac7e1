#pragma once

#include <functional>

#include <juce_gui_basics/juce_gui_basics.h>

#include "editor/VkEditorButtonTable.h"
#include "editor/VkMidiLearnPopup.h"
#include "editor/VkRandomiseResetActions.h"
#include "editor/VkSetAllActions.h"

class VkbrindleAudioProcessor;

/** What the editor's listeners do: the editor owns one of these and passes
    on every button click, slider change of an action control and mouse-down
    inside its container. Header actions (MIDI-learn mode, snapshot copy and
    paste, undo, redo, panic, row restart) are here; the step actions,
    set-all and the MIDI-learn popup are the members below. What only the
    editor can do (menus, preset stepping, custom-scale files, the container's
    box-reset timer) it plugs into the hooks; an empty hook does nothing.
    Message thread. */
class VkEditorActions
{
public:
    /** The editor's state that these actions use: its generator, its
        "Midi Learn" toggle state and its "Copy from" / "Paste to" choices
        (-1 for "--"), all of which must outlive this object. */
    VkEditorActions (VkbrindleAudioProcessor& processor, juce::Random& random, bool& midiLearnMode,
                     const int& copySourceSnapshot, const int& pasteTargetSnapshot);

    /** Runs the action of the button's component ID; any other ID does nothing. */
    void buttonClicked (juce::Button& button);

    /** Runs an action of the table; toggleState is the clicked button's. */
    void run (const VkEditorButtonTable::Action& action, bool toggleState);

    /** The set-all knob and target selector; other sliders do nothing. In
        MIDI-learn mode a move made with a menu press (right button or ctrl)
        does nothing either: the set-all box stands for no parameter. */
    void sliderValueChanged (juce::Slider& slider);

    /** A mouse-down anywhere in the editor: the MIDI-learn popup, when in mode. */
    void mouseDown (const juce::MouseEvent& event, juce::Component& editor);
    void mouseDrag (const juce::MouseEvent& event);

    void pushCopyPaste();
    void undo();
    void redo();
    void panic();
    /** row 1..3: the row plays its order's first step at its next step. */
    void restartRow (int row);

    /** Starts the container's timer that sets both boxes back to "--". */
    std::function<void (int delayMs)> startCopyPasteBoxReset;
    std::function<void()> saveCustomScale, loadCustomScale;
    std::function<void()> showPluginMenu, showPresetMenu, previousPreset, nextPreset;

    VkRandomiseResetActions randomiseReset;
    VkSetAllActions setAll;
    VkMidiLearnPopup learnPopup;

private:
    static void call (const std::function<void()>& hook);

    VkbrindleAudioProcessor& processor;
    bool& midiLearnMode;
    const int& copySourceSnapshot;
    const int& pasteTargetSnapshot;
};
