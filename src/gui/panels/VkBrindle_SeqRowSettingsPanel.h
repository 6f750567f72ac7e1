#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/elements/VkBrindle_GuiCommon.h"
#include "gui/panels/VkBrindle_SeqRowSettingPanelUnit.h"

/** The "SEQ Settings" tab's page: the settings units of rows 1, 2 and 3 side
    by side, row 1's on the left 40 % (root, scale, custom scale, knob range,
    octave, transpose, swing), rows 2 and 3 on 30 % each, with thin lines
    between them. The units bind their own controls; the page only builds,
    places and re-skins them, and hands them the editor's button listener for
    the custom scale's Save and Load. Its own timer never runs. Message
    thread only. */
class VkBrindle_SeqRowSettingsPanel : public VkBrindle_GuiCommon
{
public:
    VkBrindle_SeqRowSettingsPanel (juce::AudioProcessorValueTreeState& state, juce::Button::Listener* buttonListener);
    ~VkBrindle_SeqRowSettingsPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void applyColours() override;

    /** Where the two lines are drawn on a page w wide. */
    static int firstLineX (int w) noexcept;
    static int secondLineX (int w) noexcept;

    /** Index 0 is row 1's unit, 1 row 2's, 2 row 3's. */
    juce::OwnedArray<VkBrindle_SeqRowSettingPanelUnit> units;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_SeqRowSettingsPanel)
};
