#pragma once

#include <memory>

#include <juce_audio_processors/juce_audio_processors.h>

#include "editor/RandomizeHandler.h"
#include "editor/VkBrindle_GuiMain.h"
#include "editor/VkEditorActions.h"
#include "editor/VkBrindle_PluginMenuPresetHandler.h"
#include "editor/VkDocumentOpener.h"
#include "editor/VkJuceFileDialogs.h"
#include "editor/VkJuceMessages.h"
#include "editor/VkMenuActions.h"
#include "editor/VkSharedDefaultLook.h"
#include "processor/VkbrindleAudioProcessor.h"

/**
    The plug-in's editor window. It holds the main container, which builds the
    whole panel tree, and a corner handle that resizes the window at the
    design ratio within 0.4 to 5 times the design size; a size stored in the
    settings file is applied unchanged when the window opens, and the current
    size is stored back every second, so the next window opens at it.

    It is the slider, button and combo-box listener of every action control
    and the mouse listener of the whole container, and keeps the MIDI note
    settings chosen in the "Midi" page in the processor and the settings file.
    It polls the undo manager for the Undo and Redo buttons and hands the
    engine's custom-scale note map to the row-1 note displays, 400 ms after
    the map last changed, so a burst of key edits is shown once.

    The editor's look is the process-wide default while any editor of any
    instance is open (VkSharedDefaultLook), so alert boxes, menus without a
    look of their own and tooltips are drawn in the plug-in's style.

    In a host, whatever runs after the editor has closed runs on JUCE's own
    message thread, and the wrapper keeps an editor alive while anything is
    modal. So everything the editor opens goes with it, at once: dialogs
    (with the save dialog's New Folder prompt) and message boxes are not
    modal and are deleted with their owners here, menus
    sit inside the editor (not in the wrapper's window, whose children the
    wrapper deletes), and the wrapper's window leaves the screen as the
    editor leaves it.

    Thread contract: message thread only, like the framework's editors. It
    reads and writes the processor's note settings with single atomic stores
    and takes no lock that block processing takes.
*/
class VkbrindleAudioProcessorEditor : public juce::AudioProcessorEditor,
                                      public juce::Slider::Listener,
                                      public juce::Button::Listener,
                                      public juce::ComboBox::Listener,
                                      public RandomizeHandler,
                                      public juce::MultiTimer,
                                      public juce::AsyncUpdater,
                                      public VkBrindle_PluginMenuPresetHandler,
                                      public VkMenuActions::Editor,
                                      public juce::Value::Listener
{
public:
    enum TimerIds
    {
        undoRedoTimerId = 0,      // Undo and Redo follow the undo manager
        windowSizeTimerId = 2,    // the window size, and stores that failed, go into the per-user files
        customScaleTimerId = 3    // the custom-scale map reaches the note displays
    };

    static constexpr int undoRedoIntervalMs = 500;
    static constexpr int windowSizeIntervalMs = 1000;
    static constexpr int customScaleQuietMs = 400;
    static constexpr int tooltipDelayMs = 700;

    explicit VkbrindleAudioProcessorEditor (VkbrindleAudioProcessor& owner);
    ~VkbrindleAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    /** The MIDI-learn popup's hook: the editor hears every click in the window. */
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;

    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override {}
    void sliderDragEnded (juce::Slider*) override {}

    /** The dispatcher of the window's action buttons, by component ID. */
    void buttonClicked (juce::Button*) override;

    /** The MIDI note menus of the "Midi" page (base, transposer, re-trigger
        notes: stored in the processor, then the settings file rewritten) and
        the header's copy and paste boxes (-1 for "--", else snapshot 0..7).
        A box showing no item, or an item outside its menu, changes nothing:
        a stored note must always be one the menu can show. */
    void comboBoxChanged (juce::ComboBox*) override;

    /** Leaving the window it was placed in, the editor takes that window
        off the screen (see the definition). */
    void parentHierarchyChanged() override;

    /** The dispatcher of the plug-in and preset menus' item IDs. */
    void handleMenuResult (int itemId);

    juce::Component& editorComponent() override { return *this; }
    VkBrindle_GuiCommon* mainContainer() override;

    /** The custom-scale map changed: (re)starts its 400 ms hand-over. */
    void valueChanged (juce::Value&) override;

    void timerCallback (int timerID) override;
    void handleAsyncUpdate() override {}

    /** The design size, from which the drag limits and the ratio follow. */
    static constexpr float designWidth = 1252.0f, designHeight = 760.0f;

    std::unique_ptr<VkBrindle_GuiMain> guiMain;
    std::unique_ptr<juce::ResizableCornerComponent> resizer;
    juce::ComponentBoundsConstrainer constrainer;
    VkbrindleAudioProcessor& processor;

private:
    VkSharedDefaultLook sharedLook;
    juce::Component::SafePointer<juce::Component> windowHolder;   // the top level while the editor has a parent

public:
    VKBrindle_CustomLookAndFeel& customLookAndFeel;
    juce::TooltipWindow tooltipWindow { nullptr, tooltipDelayMs };
    const float baseWidth = designWidth;
    const float baseHeight = designHeight;
    int copySourceSnapshot = 0;
    int pasteTargetSnapshot = 0;
    juce::Value customScaleText;
    bool midiLearnMode = false;

    /** What the action buttons, the set-all controls and the MIDI-learn popup do. */
    VkEditorActions actions { processor, *random, midiLearnMode, copySourceSnapshot, pasteTargetSnapshot };

private:
    // What the menus, the preset buttons and the custom-scale files open:
    // JUCE's own dialogs and message boxes, and xdg-open for folders. Their
    // windows go with them, before the look they are drawn with.
    VkJuceMessages messages;
    VkJuceFileDialogs fileDialogs { messages };
    VkDocumentOpener documentOpener;

public:
    VkMenuActions menuActions { processor, *this, *this, fileDialogs, messages, documentOpener };

private:
    /** Gives the row-1 note displays the engine's custom-scale map. */
    void handOverCustomScaleText (const juce::String& text);
    void showSetAllTarget();
    void applyStoredSkin();
    void updateUndoRedoButtons();
    void storeWindowSize();
    static void removeFinishedModalItems();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkbrindleAudioProcessorEditor)
};
