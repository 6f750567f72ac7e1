#pragma once

#include <atomic>
#include <memory>

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/elements/VkBrindle_GuiCommon.h"
#include "gui/panels/MidiReTriggerPanel.h"
#include "gui/panels/VkBrindle_GeneralRowPanel.h"
#include "gui/panels/VkBrindle_LfoPanel.h"
#include "gui/panels/VkBrindle_MidiSettingPanel.h"
#include "gui/panels/VkBrindle_Row1PanelMain.h"
#include "gui/panels/VkBrindle_SeqRowSettingsPanel.h"

/** Everything below the editor's header: row 1's panel on top, the panels
    of rows 2 and 3 under it, and at the bottom the settings tabs "SEQ
    Settings", "LFO" and "Midi". The page builds and owns all six panels and
    the tabbed component (which only shows the three pages, never owns them),
    hands each panel the shared objects it needs, lays them out from fractions
    of its own size and passes skins down to them.

    The tab in front is kept in the processor (selectedTabIndex), so an editor
    opened later shows the same tab: the page opens on it and writes the
    current index back from its 10 ms tick, which touches nothing on screen.

    Message thread only. */
class VkBrindle_ModePanel_Brindle : public VkBrindle_GuiCommon
{
public:
    /** selectedTabIndex and knobRangeOctaves point into the processor, which
        outlives the editor; retriggerNotes is only read while building. The
        Values are copies sharing the processor's and the engine's sources. */
    VkBrindle_ModePanel_Brindle (juce::AudioProcessorValueTreeState& state,
                                 juce::Slider::Listener* sliderListener,
                                 juce::Button::Listener* buttonListener,
                                 juce::ComboBox::Listener* comboListener,
                                 int* selectedTabIndex,
                                 const std::atomic<int>* knobRangeOctaves,
                                 int transposerNote,
                                 const MidiReTriggerPanel::StoredNotes& retriggerNotes,
                                 int baseMidiNote,
                                 juce::Value guiWidthValue,
                                 juce::Value row1StepValue,
                                 juce::Value row2StepValue,
                                 juce::Value row3StepValue,
                                 juce::Value row1RootValue,
                                 juce::Value row1ScaleValue,
                                 juce::Value customScaleOn,
                                 juce::Value customScaleRoot);
    ~VkBrindle_ModePanel_Brindle() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback() override;
    void applyColours() override;

    /** Hands the custom-scale note map ("0_1_2_..._11") to row 1's knobs
        through the row-1 unit's deferred update; nothing without that unit. */
    void setCustomScaleMapText (const juce::String& mapText);

    static constexpr int tickMs = 10;
    static constexpr int seqSettingsTab = 0, lfoTab = 1, midiTab = 2;

    std::unique_ptr<VkBrindle_Row1PanelMain> row1Panel;
    juce::OwnedArray<VkBrindle_GeneralRowPanel> rowPanels;
    std::unique_ptr<juce::TabbedComponent> tabs;
    std::unique_ptr<VkBrindle_LfoPanel> lfoPanel;
    std::unique_ptr<VkBrindle_SeqRowSettingsPanel> rowSettingsPanel;
    std::unique_ptr<VkBrindle_MidiSettingPanel> midiPanel;

private:
    void buildTabs();
    void setTabColours();

    int* selectedTab = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_ModePanel_Brindle)
};
