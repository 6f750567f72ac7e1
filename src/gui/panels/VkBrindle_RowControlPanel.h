#pragma once

#include <memory>

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/elements/ButtonBinding.h"
#include "gui/elements/VkBrindle_GuiCommon.h"
#include "gui/elements/VkBrindle_PanelMenu.h"
#include "gui/panels/VkBrindle_SeqDirPanel.h"

/** The timing controls of one row: its step-order selector, menus for speed,
    step size and start step and, for rows 2 and 3, "Slave" (bound: the row
    follows row 1's steps) and "ReTrig" (a push button reported to the
    editor's button listener as "retrig_seq<R>", which restarts the row).
    Message thread. */
class VkBrindle_RowControlPanel : public VkBrindle_GuiCommon
{
public:
    /** actionListener: the editor's button listener; row 1..3. */
    VkBrindle_RowControlPanel (juce::AudioProcessorValueTreeState& state, juce::Button::Listener* actionListener,
                               int row);
    ~VkBrindle_RowControlPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void applyColours() override;

    std::unique_ptr<VkBrindle_SeqDirPanel> stepOrderSelector;
    juce::OwnedArray<VkBrindle_PanelMenu> menus;
    juce::TextButton reTrigButton;
    juce::TextButton slaveButton;
    std::unique_ptr<ButtonBinding> slaveAttachment;
    int row;

private:
    void layOutRowOne (int w, int h, int gap);
    void layOutOtherRow (int w, int h, int gap);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_RowControlPanel)
};
