#pragma once

#include <array>
#include <memory>

#include <juce_audio_utils/juce_audio_utils.h>

#include "gui/elements/ComboBinding.h"
#include "gui/elements/VkBrindle_ComboBox_MenuItemHandler.h"
#include "gui/elements/VkBrindle_GuiCommon.h"

/** Row 1's root note and scale: two bound menus and, above them, a one-octave
    keyboard holding down the notes of the chosen scale on the chosen root.
    The keyboard only shows: it takes no clicks and its state feeds no MIDI.
    A 200 ms tick compares the menus' selections with the ones last shown and
    redraws the held keys through the deferred update. Message thread. */
class VkBrindle_RootScalePanel : public VkBrindle_GuiCommon, public VkBrindle_ComboBox_MenuItemHandler
{
public:
    explicit VkBrindle_RootScalePanel (juce::AudioProcessorValueTreeState& state);
    ~VkBrindle_RootScalePanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback() override;
    void applyColours() override;
    void handleAsyncUpdate() override;

    static constexpr int rootMenu = 0;
    static constexpr int scaleMenu = 1;

    juce::MidiKeyboardState keyboardState;
    juce::MidiKeyboardComponent keyboard { keyboardState, juce::MidiKeyboardComponent::horizontalKeyboard };
    std::array<juce::ComboBox, 2> menus;
    std::array<std::unique_ptr<ComboBinding>, 2> menuAttachments;
    int shownRoot = -1;
    int shownScale = -1;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_RootScalePanel)
};
