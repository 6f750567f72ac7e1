#pragma once

#include <array>

#include "gui/elements/VkBrindle_GuiCommon.h"

/** Which of row 1's step lanes the set-all value box writes: "-" none, "V"
    velocity, "G" gate, "P" probability. Binds no parameter: its slider, over
    the buttons, reports every change to the editor's listener under the ID
    "setalltarget" with the value 0, 1.01, 2.01 or 3.01, whose whole part is
    the target. The buttons follow from a 150 ms tick. Message thread. */
class VkBrindle_SetAllVeloGateProb_TargetParamSelectButton : public VkBrindle_GuiCommon
{
public:
    explicit VkBrindle_SetAllVeloGateProb_TargetParamSelectButton (juce::Slider::Listener* editor);
    ~VkBrindle_SetAllVeloGateProb_TargetParamSelectButton() override;

    /** Shows target 0..3 (as kept by the processor) without telling the
        listener, so a reopened editor shows the lane the set-all box writes;
        the next tick lights it. A number outside 0..3 counts as 0. */
    void showTarget (int target);

    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback() override;
    void applyColours() override;
    void handleAsyncUpdate() override;

    class SnapSlider : public juce::Slider
    {
    public:
        double snapValue (double attemptedValue, DragMode) override;
    };

    static constexpr int numButtons = 4;

    /** The slider value standing for target 0..3. */
    static double valueOfTarget (int target) noexcept;

    SnapSlider selectorSlider;
    std::array<juce::TextButton, numButtons> buttons;
    int shownIndex = -1;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_SetAllVeloGateProb_TargetParamSelectButton)
};
