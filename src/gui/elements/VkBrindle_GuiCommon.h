#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/elements/PaletteTable.h"
#include "gui/elements/RotaryKnob.h"
#include "lookandfeel/VkBrindle_CLAF_Knob4.h"
#include "lookandfeel/VKBrindle_LookAndFeel_NumbBox.h"
#include "lookandfeel/VkBrindle_CLAF_NoteDispLabel2.h"
#include "lookandfeel/VkBrindle_CLAF_FlatButton.h"
#include "lookandfeel/VkBrindle_CLAF_DispLabel.h"
#include "lookandfeel/VkBrindle_StepLed.h"
#include "lookandfeel/VkBrindle_CLAF_RndRstButton.h"
#include "lookandfeel/VkBrindle_CLAF_OctSlider.h"
#include "lookandfeel/VkBrindle_CLAF_StepOnOff2.h"
#include "lookandfeel/VkBrindle_CLAF_FlatComboBox.h"
#include "lookandfeel/VkBrindle_CLAF_TabPanel.h"
#include "lookandfeel/VkBrindle_CLAF_FlatDispLabel.h"
#include "lookandfeel/VkBrindle_CLAF_LfoKnob2.h"
#include "lookandfeel/VkBrindle_CLAF_LfoRateSyncButton.h"
#include "lookandfeel/VkBrindle_CLAF_CtrlSlider.h"
#include "lookandfeel/VkBrindle_CLAF_LfoDepthKnob.h"
#include "lookandfeel/VkBrindle_CLAF_SimpleNameLabel.h"
#include "lookandfeel/VkBrindle_PanelLabel.h"
#include "lookandfeel/VkBrindle_ParamNameLabel.h"
#include "lookandfeel/VkBrindle_CLAF_SetAllKnobButton.h"
#include "lookandfeel/VkBrindle_CLAF_OutputMinMaxLabel.h"
#include "lookandfeel/VkBrindle_CLAF_FlatNormalKnob.h"
#include "lookandfeel/VkCLAF_CompanyLabel.h"
#include "lookandfeel/VkBrindle_CLAF_MenuButton.h"
#include "lookandfeel/VkBrindle_CLAF_NumbBox2.h"
#include "lookandfeel/VkCLAF_UndoRedoButton.h"
#include "lookandfeel/VkCLAF_OutlinedComboBox.h"
#include "lookandfeel/VkBrindle_CLAF_TieMuteButton.h"
#include "lookandfeel/VkCLAF_PresetNameLabel.h"
#include "lookandfeel/VkCLAF_MidiPanicButton.h"
#include "lookandfeel/VkBrindle_CLAF_FlatButton2.h"
#include "lookandfeel/VkBrindle_CLAF_FlatComboBox2.h"
#include "lookandfeel/VkBrindle_CLAF_PanelRndRstButton.h"
#include "lookandfeel/VkBrindle_CLAF_SlaveButton.h"
#include "lookandfeel/VkBrindle_CLAF_ReTrigButton.h"
#include "lookandfeel/VkBrindle_MidiTranspLabel.h"
#include "lookandfeel/VkCLAF_CircleButton.h"
#include "lookandfeel/VkCLAF_CopyPastePushButton.h"
#include "lookandfeel/VkBrindle_CLAF_PolarityButton.h"
#include "lookandfeel/VkBrindle_CLAF_BaseMidiNoteLabel.h"
#include "lookandfeel/VkCLAF_MidiMuteButton.h"
#include "lookandfeel/VkCLAF_CustomKeyCompKeyButton.h"
#include "lookandfeel/VkCLAF_MidiLockButton.h"

/** Base of every panel and element of the editor and of its main container:
    a component that is also a timer, a deferred updater and a slider
    listener, so every derived class finds the same hooks in the same places.

    Each object has its own set of looks, its own palette (PaletteTable's
    construction column until the first skin), the reference width by which
    fixed designs are scaled, and the number of the skin it shows. setColourTheme loads a skin and runs
    applyColours, the derived class's colour hook, which recolours its own
    controls from the palette and passes the same skin number on to its child
    panels: so a skin set on the main container reaches the whole tree.

    The base starts no timer and posts no update. A derived class that shows
    state changing elsewhere restarts the deferred update from its timer or
    slider callback (cancelPendingUpdate, triggerAsyncUpdate) and touches its
    children only in handleAsyncUpdate, when the value differs from the one it
    last showed. Derived classes destroy their child controls before this base,
    so no control still uses one of its looks when they go.

    Message thread only. */
class VkBrindle_GuiCommon : public juce::Component,
                            public juce::AsyncUpdater,
                            public juce::Timer,
                            public juce::Slider::Listener
{
public:
    VkBrindle_GuiCommon();
    ~VkBrindle_GuiCommon() override;

    void timerCallback() override;
    void sliderValueChanged (juce::Slider*) override;

    /** colourThemeId = 3000 + skin, the whole palette from that skin (a number
        outside 0..4 counts as 0), then applyColours. Runs the hook every time,
        also for the skin already shown. */
    void setColourTheme (int skinNumber);

    /** The colour hook: recolour own controls, then setColourTheme
        (colourThemeId - 3000) on each child derived from this class. */
    virtual void applyColours();

    void handleAsyncUpdate() override;

    /** The skin number to forward to children. */
    int skinNumber() const noexcept { return colourThemeId - themeIdBase; }

    /** The whole-number knobs of row 1's settings: 0..4, 0..4 and 0..24 (see RotaryKnob). */
    class SnapKnobKnobRange : public RotaryKnob
    {
    public:
        explicit SnapKnobKnobRange (const juce::String& name) : RotaryKnob (name, 4) {}
    };

    class SnapKnobGoct : public RotaryKnob
    {
    public:
        explicit SnapKnobGoct (const juce::String& name) : RotaryKnob (name, 4) {}
    };

    class SnapKnobTp : public RotaryKnob
    {
    public:
        explicit SnapKnobTp (const juce::String& name) : RotaryKnob (name, 24) {}
    };

    /** The whole part of value within 0..upperBound; upperBound for NaN. */
    static double wholeNumberWithin (double value, int upperBound) noexcept;

    static constexpr int themeIdBase = 3000;

    /** One object of every look, each named after its class (inside derived
        classes the type is then ::Name). The derived classes' controls attach
        to these and are destroyed before them. Each look has its own colour
        table, so a colour set on one panel's member reaches only that panel's
        controls. */
    ::VkBrindle_CLAF_Knob4 VkBrindle_CLAF_Knob4;
    ::VKBrindle_LookAndFeel_NumbBox VKBrindle_LookAndFeel_NumbBox;
    ::VkBrindle_CLAF_NoteDispLabel2 VkBrindle_CLAF_NoteDispLabel2;
    ::VkBrindle_CLAF_FlatButton VkBrindle_CLAF_FlatButton;
    ::VkBrindle_CLAF_DispLabel VkBrindle_CLAF_DispLabel;
    ::VkBrindle_StepLed VkBrindle_StepLed;
    ::VkBrindle_CLAF_RndRstButton VkBrindle_CLAF_RndRstButton;
    ::VkBrindle_CLAF_OctSlider VkBrindle_CLAF_OctSlider;
    ::VkBrindle_CLAF_StepOnOff2 VkBrindle_CLAF_StepOnOff2;
    ::VkBrindle_CLAF_FlatComboBox VkBrindle_CLAF_FlatComboBox;
    ::VkBrindle_CLAF_TabPanel VkBrindle_CLAF_TabPanel;
    ::VkBrindle_CLAF_FlatDispLabel VkBrindle_CLAF_FlatDispLabel;
    ::VkBrindle_CLAF_LfoKnob2 VkBrindle_CLAF_LfoKnob2;
    ::VkBrindle_CLAF_LfoRateSyncButton VkBrindle_CLAF_LfoRateSyncButton;
    ::VkBrindle_CLAF_CtrlSlider VkBrindle_CLAF_CtrlSlider;
    ::VkBrindle_CLAF_LfoDepthKnob VkBrindle_CLAF_LfoDepthKnob;
    ::VkBrindle_CLAF_SimpleNameLabel VkBrindle_CLAF_SimpleNameLabel;
    ::VkBrindle_PanelLabel VkBrindle_PanelLabel;
    ::VkBrindle_ParamNameLabel VkBrindle_ParamNameLabel;
    ::VkBrindle_CLAF_SetAllKnobButton VkBrindle_CLAF_SetAllKnobButton;
    ::VkBrindle_CLAF_OutputMinMaxLabel VkBrindle_CLAF_OutputMinMaxLabel;
    ::VkBrindle_CLAF_FlatNormalKnob VkBrindle_CLAF_FlatNormalKnob;
    ::VkCLAF_CompanyLabel VkCLAF_CompanyLabel;
    ::VkBrindle_CLAF_MenuButton VkBrindle_CLAF_MenuButton;
    ::VkBrindle_CLAF_NumbBox2 VkBrindle_CLAF_NumbBox2;
    ::VkCLAF_UndoRedoButton VkCLAF_UndoRedoButton;
    ::VkCLAF_OutlinedComboBox VkCLAF_OutlinedComboBox;
    ::VkBrindle_CLAF_TieMuteButton VkBrindle_CLAF_TieMuteButton;
    ::VkCLAF_PresetNameLabel VkCLAF_PresetNameLabel;
    ::VkCLAF_MidiPanicButton VkCLAF_MidiPanicButton;
    ::VkBrindle_CLAF_FlatButton2 VkBrindle_CLAF_FlatButton2;
    ::VkBrindle_CLAF_FlatComboBox2 VkBrindle_CLAF_FlatComboBox2;
    ::VkBrindle_CLAF_PanelRndRstButton VkBrindle_CLAF_PanelRndRstButton;
    ::VkBrindle_CLAF_SlaveButton VkBrindle_CLAF_SlaveButton;
    ::VkBrindle_CLAF_ReTrigButton VkBrindle_CLAF_ReTrigButton;
    ::VkBrindle_MidiTranspLabel VkBrindle_MidiTranspLabel;
    ::VkCLAF_CircleButton VkCLAF_CircleButton;
    ::VkCLAF_CopyPastePushButton VkCLAF_CopyPastePushButton;
    ::VkBrindle_CLAF_PolarityButton VkBrindle_CLAF_PolarityButton;
    ::VkBrindle_CLAF_BaseMidiNoteLabel VkBrindle_CLAF_BaseMidiNoteLabel;
    ::VkCLAF_MidiMuteButton VkCLAF_MidiMuteButton;
    ::VkCLAF_CustomKeyCompKeyButton VkCLAF_CustomKeyCompKeyButton;
    ::VkCLAF_MidiLockButton VkCLAF_MidiLockButton;

    PaletteTable::Palette palette = PaletteTable::constructionColumn();
    float referenceWidth = 1252.0f;
    int colourThemeId = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_GuiCommon)
};
