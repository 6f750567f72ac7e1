#pragma once

#include <array>

#include "gui/elements/VkBrindle_GuiCommon.h"

/** Seven glyph buttons that change all sixteen step values of one row at
    once: min, down, rotate left, centre, rotate right, up, max. They hold no
    state: a click reaches the editor's button listener as
    "setall_row<R>_button<k>" and the editor rewrites the row's step values
    (row 1's note lane, the value lane of rows 2 and 3). Message thread only. */
class VkBrindle_SetAllKnobsButtons : public VkBrindle_GuiCommon
{
public:
    static constexpr int numButtons = 7;

    /** editor may be null (nobody hears the clicks); rowIndex 0..2 for rows 1..3. */
    VkBrindle_SetAllKnobsButtons (juce::Button::Listener* editor, int rowIndex);
    ~VkBrindle_SetAllKnobsButtons() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void applyColours() override;

    std::array<juce::TextButton, numButtons> buttons;
    const int rowIndex;

private:
    void setButtonColours (juce::TextButton&);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_SetAllKnobsButtons)
};
