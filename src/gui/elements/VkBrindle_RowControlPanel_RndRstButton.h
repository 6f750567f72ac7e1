#pragma once

#include <memory>

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/elements/ButtonBinding.h"
#include "gui/elements/VkBrindle_GuiCommon.h"

/** One lane of row 1's lane random and reset panel: the lane's caption letter
    over two toggles, "R" bound to "rnd_seq1_<lane>" and "C" to
    "rst_seq1_<lane>". A click sets the trigger to 1; the processor then
    randomises or resets that lane of all sixteen steps and sets the trigger
    back to 0, which the binding shows, so the toggle is off again for the
    next click. The colours follow the skin. Message thread only. */
class VkBrindle_RowControlPanel_RndRstButton : public VkBrindle_GuiCommon
{
public:
    /** lane: note, oct, velo, gate, prob, tie or mute. */
    VkBrindle_RowControlPanel_RndRstButton (const juce::String& captionLetter, const juce::String& lane,
                                            juce::AudioProcessorValueTreeState& state);
    ~VkBrindle_RowControlPanel_RndRstButton() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void applyColours() override;
    void handleAsyncUpdate() override;

    /** Where the caption is fitted, for a w x h lane. */
    static juce::Rectangle<int> captionArea (int w, int h);

    juce::String caption;
    juce::TextButton rndButton;
    juce::TextButton rstButton;
    std::unique_ptr<ButtonBinding> rndAttachment;
    std::unique_ptr<ButtonBinding> rstAttachment;

private:
    void colourButtons();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_RowControlPanel_RndRstButton)
};
