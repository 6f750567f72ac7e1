#pragma once

#include <array>
#include <atomic>

#include "gui/elements/VkBrindle_ComboBox_MenuItemHandler.h"
#include "gui/elements/VkBrindle_GuiCommon.h"

/** The re-trigger section of the MIDI settings page: under the title
    "Midi >> ReTrigger" one note menu per row ("SEQ1".."SEQ3"). An incoming
    note-on equal to a row's note restarts that row.

    The notes are no parameters: each menu (component ID
    "midiReTrigger_assignedNote" + row) lists "---" (item 1, no note) and the
    MIDI notes 0..127 as "C-1".."G9" (item note + 2), and only reports the
    user's pick to the editor's combo listener, which stores it. The menus keep
    the colours set on their look in every skin; the background and the title
    follow the skin.

    Message thread only. */
class MidiReTriggerPanel : public VkBrindle_GuiCommon, public VkBrindle_ComboBox_MenuItemHandler
{
public:
    static constexpr int numRows = 3;
    using StoredNotes = std::array<std::atomic<int>, numRows>;

    /** Selects each row's stored note (-1 = none), reported to comboListener
        once the message loop runs. */
    MidiReTriggerPanel (juce::ComboBox::Listener* comboListener, const StoredNotes& reTriggerNotes);
    ~MidiReTriggerPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    /** "C-1" for 0, "C4" for 60, "G9" for 127: sharps, octave = note / 12 - 1. */
    static juce::String noteName (int note);

private:
    std::array<juce::ComboBox, numRows> noteMenus;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiReTriggerPanel)
};
