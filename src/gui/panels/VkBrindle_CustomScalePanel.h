#pragma once

#include <array>
#include <memory>

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/elements/ButtonBinding.h"
#include "gui/elements/ComboBinding.h"
#include "gui/elements/VkBrindle_GuiCommon.h"

/** Row 1's custom scale: twelve on/off keys laid out as one piano octave
    ("customkey1" .. "customkey12", C to B), the custom-scale root menu and the
    "Save" and "Load" buttons, whose clicks go to the editor's button listener.
    Every control follows its parameter through its binding; the panel keeps
    no scale state and starts no timer. Message thread. */
class VkBrindle_CustomScalePanel : public VkBrindle_GuiCommon, public juce::ComboBox::Listener
{
public:
    /** buttonListener hears "Save" and "Load" (component IDs
        "customScale_save" and "customScale_load"); may be null. */
    VkBrindle_CustomScalePanel (juce::AudioProcessorValueTreeState& state, juce::Button::Listener* buttonListener);
    ~VkBrindle_CustomScalePanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void applyColours() override;
    void comboBoxChanged (juce::ComboBox*) override;

    /** Places the keys as one octave in the area above the menu strip. */
    void layoutKeyButtons();

    /** True for C, D, E, F, G, A, B (k = semitones above C). */
    static bool isWhiteKey (int k) noexcept;

    static constexpr int numKeys = 12;

    std::array<juce::TextButton, numKeys> keyButtons;
    std::array<std::unique_ptr<ButtonBinding>, numKeys> keyAttachments;
    juce::TextButton saveButton;
    juce::TextButton loadButton;
    juce::ComboBox rootMenu;
    std::unique_ptr<ComboBinding> rootAttachment;

private:
    void colourKey (int k);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_CustomScalePanel)
};
