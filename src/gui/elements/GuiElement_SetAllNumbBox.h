#pragma once

#include "gui/elements/VkBrindle_GuiCommon.h"

/** The value box of row 1's set-all panel: "SetAll-" and a percentage, dragged
    up or right to raise it. It binds no parameter: the invisible rotary slider
    under the label (0..1 in steps of 0.01) reports every change, during a drag
    too, to the editor's slider listener as "setallknob", and the editor writes
    the value into the chosen lane of every row-1 step. The text follows from
    an 80 ms tick. Message thread only. */
class GuiElement_SetAllNumbBox : public VkBrindle_GuiCommon
{
public:
    /** editor may be null (nobody hears the changes). */
    explicit GuiElement_SetAllNumbBox (juce::Slider::Listener* editor);
    ~GuiElement_SetAllNumbBox() override;

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    void timerCallback() override;
    void applyColours() override;
    void handleAsyncUpdate() override;

    RotaryKnob dragSlider;
    juce::Label valueLabel;
    int shownValue = -1;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GuiElement_SetAllNumbBox)
};
