#pragma once

#include "gui/elements/VkBrindle_GuiCommon.h"

/** The "R" (randomise) and "C" (reset) push buttons of one row-1 step. They
    change nothing themselves: each click reaches the editor's button listener
    as "seqmode2_rndrststep_step<N>_rnd" or "_rst", and the editor rewrites
    the step's seven lanes. Their colours are fixed and follow no skin.
    Message thread only. */
class VkBrindle_GuiElement_RndRstButton : public VkBrindle_GuiCommon
{
public:
    /** step 1..16; editor may be null (nobody hears the clicks). */
    VkBrindle_GuiElement_RndRstButton (int step, juce::Button::Listener* editor);
    ~VkBrindle_GuiElement_RndRstButton() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void handleAsyncUpdate() override;

    juce::TextButton rndButton;
    juce::TextButton rstButton;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_GuiElement_RndRstButton)
};
