#pragma once

#include <memory>

#include "gui/elements/GuiElement_SetAllNumbBox.h"
#include "gui/elements/VkBrindle_GuiCommon.h"
#include "gui/elements/VkBrindle_SetAllVeloGateProb_TargetParamSelectButton.h"

/** Row 1's set-all strip: the target selector ("-", "V", "G", "P") on the left
    62 %, the value box on the right 35 %. Both report to the editor's slider
    listener, as "setalltarget" and "setallknob"; the editor writes the value
    into the chosen lane of all sixteen steps. Message thread only. */
class VkBrindle_SetAllVeloGateProbPanel : public VkBrindle_GuiCommon
{
public:
    /** editor may be null (nobody hears the controls). */
    explicit VkBrindle_SetAllVeloGateProbPanel (juce::Slider::Listener* editor);
    ~VkBrindle_SetAllVeloGateProbPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void applyColours() override;

    std::unique_ptr<VkBrindle_SetAllVeloGateProb_TargetParamSelectButton> targetSelector;
    std::unique_ptr<GuiElement_SetAllNumbBox> valueBox;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_SetAllVeloGateProbPanel)
};
