#pragma once

#include <atomic>
#include <memory>

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/elements/VkBrindle_GuiCommon.h"
#include "gui/elements/VkBrindle_SetAllKnobsButtons.h"
#include "gui/panels/VkBrindle_GuiElement_Row1Unit.h"
#include "gui/panels/VkBrindle_Row1_RndRstPanel.h"
#include "gui/panels/VkBrindle_RowControlPanel.h"
#include "gui/panels/VkBrindle_SetAllVeloGateProbPanel.h"

/** Row 1 across the top of the page: on the right the sixteen step columns;
    on the left the caption "SEQ1" with the set-all buttons beside it, the
    row control panel with the "ReTrig" button over it, the lane random and
    reset panel and the set-all velocity, gate and probability panel. The
    panel keeps none of what it is given: it hands the state, the listeners
    and the Values to its children while it is built. The mode page and the
    editor reach row1Unit (custom-scale map) and setAllPanel (the target
    shown after reopening) directly. Message thread only. */
class VkBrindle_Row1PanelMain : public VkBrindle_GuiCommon
{
public:
    /** sliderListener hears only the set-all panel's two sliders,
        buttonListener the step columns' random and reset pairs, the set-all
        buttons and "ReTrig" (either may be null). The Values go to the row-1
        unit as they come. */
    VkBrindle_Row1PanelMain (juce::AudioProcessorValueTreeState& state, juce::Slider::Listener* sliderListener,
                             juce::Button::Listener* buttonListener, const std::atomic<int>* knobRangeOctaves,
                             juce::Value guiWidthValue, juce::Value row1StepValue, juce::Value row1RootValue,
                             juce::Value row1ScaleValue, juce::Value customScaleOn, juce::Value customScaleRoot);
    ~VkBrindle_Row1PanelMain() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void applyColours() override;
    void handleAsyncUpdate() override;

    std::unique_ptr<VkBrindle_GuiElement_Row1Unit> row1Unit;
    std::unique_ptr<VkBrindle_RowControlPanel> rowControlPanel;
    std::unique_ptr<VkBrindle_Row1_RndRstPanel> rndRstPanel;
    std::unique_ptr<VkBrindle_SetAllKnobsButtons> setAllKnobsButtons;
    std::unique_ptr<VkBrindle_SetAllVeloGateProbPanel> setAllPanel;
    juce::TextButton reTrigButton;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_Row1PanelMain)
};
