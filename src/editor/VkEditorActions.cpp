/*
 * Routes the editor's listener calls to actions. A button click is looked up in
 * VkEditorButtonTable by component ID and dispatched by kind: to the header actions here, to the
 * randomise/reset and set-all members, or to hooks the editor fills in. The MIDI-learn flag and
 * the copy and paste choices are references into the editor, so reads see its current state and
 * writing the flag changes it there.
 */
#include "editor/VkEditorActions.h"

#include "editor/VkSnapshotCopyPaste.h"
#include "processor/VkbrindleAudioProcessor.h"

VkEditorActions::VkEditorActions (VkbrindleAudioProcessor& p, juce::Random& random, bool& learnMode,
                                  const int& copySource, const int& pasteTarget)
    : randomiseReset (p, random), setAll (p), learnPopup (p), processor (p), midiLearnMode (learnMode),
      copySourceSnapshot (copySource), pasteTargetSnapshot (pasteTarget)
{
}

void VkEditorActions::buttonClicked (juce::Button& button)
{
    if (const auto* action = VkEditorButtonTable::find (button.getComponentID()))
        run (*action, button.getToggleState());
}

void VkEditorActions::run (const VkEditorButtonTable::Action& action, bool toggleState)
{
    using Kind = VkEditorButtonTable::Kind;

    switch (action.kind)
    {
        // Only this kind uses the toggle state: the clicked button's state becomes the editor's
        // learn flag.
        case Kind::midiLearnMode:        midiLearnMode = toggleState; break;
        case Kind::copyPaste:            pushCopyPaste(); break;
        case Kind::undo:                 undo(); break;
        case Kind::redo:                 redo(); break;
        case Kind::panic:                panic(); break;
        case Kind::restartRow:           restartRow (action.a); break;
        case Kind::saveCustomScale:      call (saveCustomScale); break;
        case Kind::loadCustomScale:      call (loadCustomScale); break;
        case Kind::randomiseOrResetStep: randomiseReset.randomizeOrResetStep (action.a, action.b); break;
        case Kind::randomiseOrResetRow:  randomiseReset.randomizeOrResetValueRow (action.a, action.b, action.c); break;
        case Kind::setAll:               setAll.applySetAllOperation (action.a, action.b); break;
        case Kind::pluginMenu:           call (showPluginMenu); break;
        case Kind::presetMenu:           call (showPresetMenu); break;
        case Kind::previousPreset:       call (previousPreset); break;
        case Kind::nextPreset:           call (nextPreset); break;
    }
}

void VkEditorActions::sliderValueChanged (juce::Slider& slider)
{
    // In learn mode, a right-button or ctrl move belongs to the learn popup, and the set-all box
    // has no parameter to learn, so the move is dropped.
    if (midiLearnMode && VkMidiLearnPopup::isMenuPress (juce::ModifierKeys::currentModifiers))
        return;

    setAll.sliderValueChanged (slider);
}

void VkEditorActions::mouseDown (const juce::MouseEvent& event, juce::Component& editor)
{
    learnPopup.mouseDown (event, midiLearnMode, editor);
}

void VkEditorActions::mouseDrag (const juce::MouseEvent& event)
{
    learnPopup.mouseDrag (event, midiLearnMode);
}

void VkEditorActions::pushCopyPaste()
{
    // The boxes are reset after a delay only when a copy actually happened and the editor has
    // plugged in its timer.
    if (VkSnapshotCopyPaste::copy (processor, copySourceSnapshot, pasteTargetSnapshot) && startCopyPasteBoxReset)
        startCopyPasteBoxReset (VkSnapshotCopyPaste::boxResetDelayMs);
}

void VkEditorActions::undo()
{
    // The guard makes a click with an empty history do nothing.
    if (processor.undoManager->canUndo())
        processor.undoManager->undo();
}

void VkEditorActions::redo()
{
    if (processor.undoManager->canRedo())
        processor.undoManager->redo();
}

void VkEditorActions::panic()
{
    // This only raises a request flag in the engine; nothing is stopped here on the message
    // thread.
    processor.engine->panicRequest.store (true, std::memory_order_relaxed);
}

void VkEditorActions::restartRow (int row)
{
    // Rows come from the table as 1..3 and the engine takes 0-based indices, so row 1 restarts
    // index 0.
    processor.engine->requestRestartRow (row - 1);
}

void VkEditorActions::call (const std::function<void()>& hook)
{
    if (hook)
        hook();
}
