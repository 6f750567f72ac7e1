#pragma once

#include <array>
#include <memory>

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/elements/ButtonBinding.h"
#include "gui/elements/GuiElement_NumbBox.h"
#include "gui/elements/VkBrindle_GuiCommon.h"
#include "gui/elements/VkBrindle_GuiElement_MultiButton.h"
#include "gui/elements/VkBrindle_GuiElement_RndRstButton.h"

/** The lower part of a row-1 step column, top to bottom: the step's octave
    selector, its velocity, gate and probability boxes, the Tie and Mute
    toggles (bound to "brindle_row1_step<N>tie" / "mute" and carrying those
    IDs) and the step's random and reset pair, each the strip's full width at
    heights taken from fractions of the strip's height. A skin reaches the
    selector, the boxes and the pair; the toggles' text colours are fixed.
    Message thread only. */
class VkBrindle_GuiElement_Row1_StepBehaveUnit : public VkBrindle_GuiCommon
{
public:
    /** step 1..16; buttonListener hears the random and reset pair; guiWidth
        refers to the main container's width, for the octave selector. */
    VkBrindle_GuiElement_Row1_StepBehaveUnit (int step, juce::AudioProcessorValueTreeState& state,
                                              juce::Button::Listener* buttonListener, juce::Value guiWidth);
    ~VkBrindle_GuiElement_Row1_StepBehaveUnit() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void applyColours() override;

    /** The seven rows of the strip for a height, top to bottom: octave,
        velocity, gate, probability, Tie, Mute, random and reset; each x 0 and
        the given width. */
    static std::array<juce::Rectangle<int>, 7> layout (int width, int height);

    juce::OwnedArray<VkBrindle_GuiElement_MultiButton> octaveSelectors;
    juce::OwnedArray<GuiElement_NumbBox> numberBoxes;
    juce::TextButton tieButton;
    juce::TextButton muteButton;
    std::unique_ptr<VkBrindle_GuiElement_RndRstButton> rndRstButton;
    juce::OwnedArray<ButtonBinding> toggleAttachments;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_GuiElement_Row1_StepBehaveUnit)
};
