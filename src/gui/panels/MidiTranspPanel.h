#pragma once

#include <memory>

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_audio_utils/juce_audio_utils.h>

#include "gui/elements/ButtonBinding.h"
#include "gui/elements/SliderBinding.h"
#include "gui/elements/VkBrindle_GuiCommon.h"

/** The MIDI transposer strip: the transposer's on/off switch, its captions,
    the menu of centre notes "C0".."C8" and a 25-key keyboard (notes 0..24)
    that shows row 1's transposition "brindle_row1_tp" as one held key, the
    middle key standing for no transposition.

    The centre note is no parameter: the menu (component ID
    "miditransp_assignmenu", item k = note 12 k) only reports the user's pick
    to the editor's combo listener, which stores it. The keyboard is a display:
    no mouse, and its state feeds no MIDI anywhere.

    The transposition is followed through a hidden slider bound to the
    parameter (never a child): the processor's transposer writes the parameter
    without telling the host, which the binding still sees. Every change of
    that slider restarts the deferred update, which redraws the held key.

    Message thread only. */
class MidiTranspPanel : public VkBrindle_GuiCommon
{
public:
    MidiTranspPanel (juce::AudioProcessorValueTreeState& state, juce::ComboBox::Listener* comboListener,
                     int transposerNote);
    ~MidiTranspPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void sliderValueChanged (juce::Slider*) override;
    void applyColours() override;
    void handleAsyncUpdate() override;

    /** The notes the keyboard shows held; read-only for those who look. */
    const juce::MidiKeyboardState& getKeyboardState() const noexcept { return keyboardState; }

    static constexpr int numKeyboardNotes = 25;
    static constexpr int numCentreNotes = 9;

private:
    void selectCentreNote (int transposerNote);
    void colourKeys();

    juce::TextButton onOffButton;
    std::unique_ptr<ButtonBinding> onOffAttachment;
    juce::Label titleLabel;
    juce::Label centreLabel;
    juce::MidiKeyboardState keyboardState;
    juce::MidiKeyboardComponent keyboard { keyboardState, juce::MidiKeyboardComponent::horizontalKeyboard };
    juce::ComboBox assignMenu;
    juce::Slider transposeKnob;
    std::unique_ptr<SliderBinding> transposeKnobAttachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiTranspPanel)
};
