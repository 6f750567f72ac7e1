#pragma once

#include <array>

#include "gui/elements/VkBrindle_GuiCommon.h"

/** A narrow strip of four small push buttons for row 2 or 3: "R" and "C"
    for the row's step values, then "R" and "C" for its on/off switches. The
    strip does no work: each click reaches the editor's button listener as
    "row<R>_knob_rnd", "_knob_rst", "_onoff_rnd" or "_onoff_rst". The buttons
    are half as wide again as the strip and begin left of it, so each shows
    over the strip's whole width. Message thread only. */
class VkBrindle_GeneralRow_RndRstButtonsPanel : public VkBrindle_GuiCommon
{
public:
    /** row 2 or 3; listener may be null (nobody hears the clicks). */
    VkBrindle_GeneralRow_RndRstButtonsPanel (int row, juce::Button::Listener* listener);
    ~VkBrindle_GeneralRow_RndRstButtonsPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void applyColours() override;
    void handleAsyncUpdate() override;

    const int row;
    std::array<juce::TextButton, 4> rndRstButtons;

private:
    void setButtonColours (juce::TextButton&);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_GeneralRow_RndRstButtonsPanel)
};
