#pragma once

#include <array>
#include <memory>
#include <vector>

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/elements/ButtonBinding.h"
#include "gui/elements/SliderBinding.h"
#include "gui/elements/VkBrindle_ComboBox_MenuItemHandler.h"
#include "gui/elements/VkBrindle_GuiCommon.h"
#include "gui/panels/VkBrindle_CustomScalePanel.h"
#include "gui/panels/VkBrindle_RootScalePanel.h"
#include "gui/panels/VkBrindle_TargetParamPanel.h"

/** The settings of one sequencer row, in one of two kinds chosen by the row
    index given to the constructor:

    - row 1 (index 0): knob range, global octave, transpose and swing knobs,
      the swing polarity switch, and the root and scale panel or, while the
      "Custom" switch is on, the custom-scale panel in the same place;
    - rows 2 and 3 (index 1, 2): random range, output minimum and output range
      knobs and the row's routing-target panel.

    Members of the other kind are built with the unit but never configured or
    added; its owned members stay empty. Every control is bound to its
    parameter, so the unit listens to nothing itself; the only clicks it
    passes on are the custom-scale panel's Save and Load, to the editor's
    button listener. Row 1's 200 ms tick swaps the two scale panels when the
    "Custom" switch has changed, whatever changed it. Message thread. */
class VkBrindle_SeqRowSettingPanelUnit : public VkBrindle_GuiCommon, public VkBrindle_ComboBox_MenuItemHandler
{
public:
    VkBrindle_SeqRowSettingPanelUnit (juce::AudioProcessorValueTreeState& state,
                                      juce::Button::Listener* buttonListener, int rowIndex);
    ~VkBrindle_SeqRowSettingPanelUnit() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback() override;
    void applyColours() override;

    static constexpr int timerIntervalMs = 200;

    /** Row 1's captions: "Root / Scale" over the scale panels, then one per knob. */
    static constexpr int rootScaleCaption = 0;
    static constexpr int firstKnobCaption = 1;

    /** Rows 2 and 3: the two group captions, and the order of outputKnobs. */
    static constexpr int rndGroupCaption = 0;
    static constexpr int minMaxGroupCaption = 1;
    static constexpr int outputMinimum = 0;
    static constexpr int outputRange = 1;
    static constexpr int randomRange = 2;

    int rowIndex;
    std::unique_ptr<VkBrindle_TargetParamPanel> targetParamPanel;
    juce::Label titleLabel;
    std::array<juce::Label, 5> captionLabels;
    std::unique_ptr<VkBrindle_GuiCommon::SnapKnobKnobRange> knobRangeKnob;
    std::unique_ptr<VkBrindle_GuiCommon::SnapKnobGoct> globalOctaveKnob;
    std::unique_ptr<VkBrindle_GuiCommon::SnapKnobTp> transposeKnob;
    RotaryKnob swingKnob;
    juce::TextButton swingPolarityButton;
    std::unique_ptr<ButtonBinding> swingPolarityAttachment;
    std::array<RotaryKnob, 3> outputKnobs;
    std::vector<std::unique_ptr<SliderBinding>> sliderAttachments;
    std::unique_ptr<VkBrindle_RootScalePanel> rootScalePanel;
    std::unique_ptr<VkBrindle_CustomScalePanel> customScalePanel;
    juce::TextButton customScaleButton;
    std::unique_ptr<ButtonBinding> customScaleAttachment;
    std::array<juce::Label, 3> knobCaptionLabels;
    int lastCustomState = 0;

private:
    bool isRowOne() const noexcept { return rowIndex == 0; }

    void buildRowOne (juce::AudioProcessorValueTreeState&, juce::Button::Listener*);
    void buildValueRow (juce::AudioProcessorValueTreeState&);

    /** Look, arc, drag style, no text box, the knob colours, added; then bound
        under its parameter ID. */
    void addKnob (RotaryKnob&, juce::LookAndFeel&, juce::AudioProcessorValueTreeState&, const juce::String& id);
    void addCaption (juce::Label&, const juce::String& name, const juce::String& text, juce::LookAndFeel&,
                     juce::Justification);

    void layoutRowOne();
    void layoutValueRow();

    /** The knobs that exist in this kind of unit. */
    std::vector<juce::Slider*> knobs();
    void colourKnob (juce::Slider&);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_SeqRowSettingPanelUnit)
};
