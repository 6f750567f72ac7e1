#pragma once

#include <atomic>
#include <memory>

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/elements/VkBrindle_GuiCommon.h"
#include "gui/elements/VkBrindle_SetAllKnobsButtons.h"
#include "gui/panels/VkBrindle_GeneralRow_RndRstButtonsPanel.h"
#include "gui/panels/VkBrindle_GuiElement_RowKnobs.h"
#include "gui/panels/VkBrindle_RowControlPanel.h"

/** Row 2 or 3 across the page: the caption "SEQ<R>" with the set-all
    buttons beside it, the row control panel under them, then the random and
    reset strip and the sixteen step knobs. The panel binds nothing and hears
    nothing: its children are bound to the parameters or report to the
    editor's button listener, which the panel only hands down. Message thread
    only. */
class VkBrindle_GeneralRowPanel : public VkBrindle_GuiCommon
{
public:
    /** row 2 or 3. listener: the editor's button listener (may be null), for
        the row control panel, the set-all buttons and the strip.
        knobRangeOctaves and the Values go to the row knobs as they come:
        rowStepValue lights the playing step, the other four drive nothing on
        these rows but are kept by every knob unit. */
    VkBrindle_GeneralRowPanel (juce::AudioProcessorValueTreeState& state, int row, juce::Button::Listener* listener,
                               const std::atomic<int>* knobRangeOctaves, juce::Value rowStepValue,
                               juce::Value row1RootValue, juce::Value row1ScaleValue, juce::Value customScaleOn,
                               juce::Value customScaleRoot);
    ~VkBrindle_GeneralRowPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void applyColours() override;
    void handleAsyncUpdate() override;

    std::unique_ptr<VkBrindle_GuiElement_RowKnobs> rowKnobs;
    std::unique_ptr<VkBrindle_RowControlPanel> rowControlPanel;
    std::unique_ptr<VkBrindle_SetAllKnobsButtons> setAllKnobsButtons;
    std::unique_ptr<VkBrindle_GeneralRow_RndRstButtonsPanel> rndRstButtonsPanel;
    const int row;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_GeneralRowPanel)
};
