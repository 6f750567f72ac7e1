#pragma once

#include <memory>

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/elements/ComboBinding.h"
#include "gui/elements/VkBrindle_GuiCommon.h"

/** A caption on the left and a menu on the right, bound to one of a row's
    timing parameters: speed, step size or start step. The menu's name and
    component ID are the parameter ID, so the MIDI-learn popup finds the
    parameter from a right-click on the menu or on its text. Message thread. */
class VkBrindle_PanelMenu : public VkBrindle_GuiCommon
{
public:
    enum Kind { speed = 0, stepSize = 1, startStep = 2 };

    /** row 1..3, kind 0 speed, 1 step size, 2 start step. */
    VkBrindle_PanelMenu (juce::AudioProcessorValueTreeState& state, const juce::String& caption, int row, int kind);
    ~VkBrindle_PanelMenu() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void applyColours() override;

    /** The menu's texts for a kind and row, in the order of the parameter's values. */
    static juce::StringArray itemTexts (int row, int kind);

    /** "brindle_row<row>" and the kind's suffix. */
    static juce::String parameterID (int row, int kind);

    /** Where the caption is drawn, for a w x h element. */
    static juce::Rectangle<int> captionArea (int w, int h);

    juce::String caption;
    juce::ComboBox menu;
    std::unique_ptr<ComboBinding> attachment;
    int row;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_PanelMenu)
};
