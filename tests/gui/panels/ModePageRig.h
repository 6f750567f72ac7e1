#pragma once

#include <memory>

#include "gui/elements/ButtonListenerRecorder.h"
#include "gui/elements/SliderListenerRecorder.h"
#include "gui/panels/VkBrindle_ModePanel_Brindle.h"
#include "support/gui/BoundControlTest.h"
#include "support/gui/ComboReports.h"

/** Fixture of the mode page tests: the page built as the main container
    builds it, from the real processor's members and the engine's Values, with
    recorders in place of the editor's listeners. Message thread. */
class ModePageTest : public BoundControlTest
{
protected:
    std::unique_ptr<VkBrindle_ModePanel_Brindle> build()
    {
        auto& p = rig.processor();
        auto& engine = *p.engine;
        return std::make_unique<VkBrindle_ModePanel_Brindle> (
            rig.state(), &sliders, &buttons, &combos, &p.selectedTabIndex, &p.knobRangeOctaves,
            p.transposerNote.load(), p.retriggerNotes, p.baseMidiNote.load(), guiWidth, engine.row1StepValue,
            engine.row2StepValue, engine.row3StepValue, p.row1RootValue, p.row1ScaleValue,
            engine.seqUnit.customScaleOn, engine.seqUnit.customScaleRoot);
    }

    int& selectedTabIndex() { return rig.processor().selectedTabIndex; }

    ButtonListenerRecorder buttons;
    SliderListenerRecorder sliders;
    ComboReports combos;
    juce::Value guiWidth { juce::var (1252.0) };
};
