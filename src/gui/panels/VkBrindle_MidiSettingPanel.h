#pragma once

#include <memory>

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/elements/ButtonBinding.h"
#include "gui/elements/SliderBinding.h"
#include "gui/elements/VkBrindle_GuiCommon.h"
#include "gui/panels/MidiReTriggerPanel.h"
#include "gui/panels/MidiTranspPanel.h"

/** The "Midi" page of the mode page: the MIDI output channel knob "ch"
    ("Out CH", shown as 1..16) with its "Lock" toggle, the transposer strip,
    the re-trigger menus and the "Base Midi Note" menu with its note that the
    setting lives in the per-user settings file.

    The knob and the toggle are parameter controls. The centre, re-trigger and
    base notes are no parameters: the page shows the values it was built with
    and every menu only reports the user's pick to the editor's combo listener
    (the base-note menu as "basemidinote", item k = note 12 k), which stores it.

    Message thread only. */
class VkBrindle_MidiSettingPanel : public VkBrindle_GuiCommon
{
public:
    /** The notes as the processor holds them when the editor opens; the base
        note shows the multiple of 12 at or below it, nothing outside 12..107. */
    VkBrindle_MidiSettingPanel (juce::AudioProcessorValueTreeState& state, juce::ComboBox::Listener* comboListener,
                                int transposerNote, const MidiReTriggerPanel::StoredNotes& reTriggerNotes,
                                int baseMidiNote);
    ~VkBrindle_MidiSettingPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void applyColours() override;

    static constexpr int numBaseNotes = 8;

private:
    RotaryKnob channelKnob { "ch", 15 };   // whole numbers 0..15; the look shows channel value + 1
    std::unique_ptr<SliderBinding> channelKnobAttachment;
    juce::Label titleLabel;
    juce::Label channelLabel;
    juce::Label baseNoteLabel;
    juce::ComboBox baseNoteMenu;
    std::unique_ptr<MidiTranspPanel> transposerPanel;
    std::unique_ptr<MidiReTriggerPanel> reTriggerPanel;
    juce::TextButton lockButton;
    std::unique_ptr<ButtonBinding> lockButtonAttachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_MidiSettingPanel)
};
