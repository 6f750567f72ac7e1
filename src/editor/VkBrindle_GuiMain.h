#pragma once

#include <array>
#include <atomic>
#include <memory>

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/elements/ButtonBinding.h"
#include "gui/elements/VkBrindle_GuiCommon.h"
#include "gui/elements/VkBrindle_SnapshotButton.h"
#include "gui/panels/VkBrindle_ModePanel_Brindle.h"

/** The editor window's one full-size child: the header (painted title,
    version, plug-in menu, preset name and browsing, undo and redo, mute, MIDI
    learn, panic, maker label), the snapshot selector and the snapshot
    copy-and-paste group in the strip along the bottom, and the mode page with
    the rows and the settings tabs below the header.

    It holds no action logic: every action control carries a component ID and
    reports to the listener the editor hands in, which dispatches on the ID.
    Mute and the snapshot selector are bound to their parameters, so they
    follow the processor's own changes (learned controllers, snapshot
    automation) as well as the host.

    Everything is laid out from the container's width and height; the
    snapshot selector is drawn in design pixels and scaled as one picture, so
    what it shows and where its clicks land agree at every size.
    guiWidthValue publishes the current width to the panels that scale fixed
    designs by it; they hear of a new width before any child moves.

    Its timer runs only in the 100 ms after a copy-and-paste push (the editor
    starts it) and then puts both boxes back to "--". Message thread only. */
class VkBrindle_GuiMain : public VkBrindle_GuiCommon
{
public:
    using RetriggerNotes = MidiReTriggerPanel::StoredNotes;

    /** The pointers and the re-trigger notes point into the processor, which
        outlives the editor; the Values are copies sharing the processor's and
        the engine's sources. */
    VkBrindle_GuiMain (juce::AudioProcessorValueTreeState& state,
                       juce::Slider::Listener* sliderListener,
                       juce::Button::Listener* buttonListener,
                       juce::ComboBox::Listener* comboListener,
                       int* selectedTabIndex,
                       const std::atomic<int>* knobRangeOctaves,
                       const juce::String& versionText,
                       juce::Value presetName,
                       int transposerNote,
                       const RetriggerNotes& retriggerNotes,
                       int baseMidiNote,
                       juce::Value row1StepValue,
                       juce::Value row2StepValue,
                       juce::Value row3StepValue,
                       juce::Value row1RootValue,
                       juce::Value row1ScaleValue,
                       juce::Value customScaleOn,
                       juce::Value customScaleRoot);
    ~VkBrindle_GuiMain() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    /** The one-shot reset after a push: both boxes back to "--" (reported to
        the combo listener when they showed a snapshot), then the timer stops. */
    void timerCallback() override;

    void applyColours() override;
    void handleAsyncUpdate() override;

    /** Text colour first, then the enabled state, so a disabled button is
        never drawn in the enabled colour. */
    void setUndoButtonEnabled (bool enabled);
    void setRedoButtonEnabled (bool enabled);

    /** Rows and settings tabs below the header; released before everything else. */
    std::unique_ptr<VkBrindle_ModePanel_Brindle> modePanel;

    juce::String versionText;
    juce::Label companyLabel;
    juce::Label presetNameLabel;
    juce::TextButton panicButton;
    juce::TextButton muteButton;
    std::unique_ptr<ButtonBinding> muteAttachment;
    juce::TextButton pluginMenuButton, presetButton, presetLeftButton, presetRightButton, versionButton;
    juce::TextButton undoButton, redoButton;
    const juce::uint32 undoRedoDisabledTextColour = 0xFF282828u;
    const juce::uint32 undoRedoEnabledTextColour = 0xFFCCCCCCu;
    juce::Value guiWidthValue;
    juce::Label snapshotLabel;
    juce::Label copyPasteLabel;
    juce::Label copyArrowLabel, pasteArrowLabel;
    std::unique_ptr<VkBrindle_SnapshotButton> snapshotSelector;
    juce::ComboBox copySourceBox, pasteTargetBox;
    juce::TextButton pushButton;
    juce::TextButton midiLearnButton;

    /** The header's fixed colours, which no skin changes. */
    static constexpr juce::uint32 headerColour = 0xFF5C5C5Cu;
    static constexpr juce::uint32 headerLineColour = 0x25FFFFFFu;
    static constexpr juce::uint32 titleColour = 0xFFDDDDDDu;

    /** Where the title is drawn for a container of w x h. */
    static juce::Rectangle<int> titleArea (int w, int h);

    /** The snapshot selector's bounds in design pixels, before scaling. */
    static constexpr int selectorX = 286, selectorY = 730, selectorW = 249, selectorH = 22;

private:
    void buildPanicMuteAndLearn (juce::AudioProcessorValueTreeState& state, juce::Button::Listener* buttonListener);
    void buildHeaderRow (juce::Button::Listener* buttonListener);
    void buildFooter (juce::AudioProcessorValueTreeState& state, juce::Button::Listener* buttonListener,
                      juce::ComboBox::Listener* comboListener);
    void setUpCaption (juce::Label& caption, const juce::String& text);
    void setUpSnapshotBox (juce::ComboBox& box, const juce::String& boxID, const juce::String& tooltip,
                           juce::ComboBox::Listener* comboListener);
    void publishWidth (int width);
    void layOutHeader (int w, int h);
    void layOutFooter (int w, int h);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_GuiMain)
};
