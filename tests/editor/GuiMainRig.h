#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "editor/VkBrindle_GuiMain.h"
#include "support/gui/BoundControlTest.h"
#include "support/gui/ComboReports.h"
#include "support/gui/PluginRig.h"

/** Builds the main container on the real processor exactly as the editor
    does, handing it listeners that record what the editor would hear. Keep
    this alive longer than every container it builds. Message thread. */
struct GuiMainListeners
{
    struct SliderReports : juce::Slider::Listener
    {
        void sliderValueChanged (juce::Slider* s) override { heard.emplace_back (s->getComponentID(), s->getValue()); }
        std::vector<std::pair<juce::String, double>> heard;
    };

    struct ButtonReports : juce::Button::Listener
    {
        void buttonClicked (juce::Button* b) override { heard.push_back (b->getComponentID()); }
        std::vector<juce::String> heard;
    };

    std::unique_ptr<VkBrindle_GuiMain> buildOn (PluginRig& rig)
    {
        auto& p = rig.processor();
        auto& engine = *p.engine;

        return std::make_unique<VkBrindle_GuiMain> (
            rig.state(), &sliders, &buttons, &combos, &p.selectedTabIndex, &p.knobRangeOctaves,
            p.pluginVersionText, p.presetName, p.transposerNote.load(), p.retriggerNotes, p.baseMidiNote.load(),
            engine.row1StepValue, engine.row2StepValue, engine.row3StepValue, p.row1RootValue, p.row1ScaleValue,
            engine.seqUnit.customScaleOn, engine.seqUnit.customScaleRoot);
    }

    SliderReports sliders;
    ButtonReports buttons;
    ComboReports combos;
};

/** Fixture for offscreen tests of the container. */
class GuiMainRig : public BoundControlTest, protected GuiMainListeners
{
protected:
    std::unique_ptr<VkBrindle_GuiMain> build() { return buildOn (rig); }

    /** Built, laid out at w x h and shown, as in the editor (what is hidden takes no clicks). */
    std::unique_ptr<VkBrindle_GuiMain> buildAt (int w, int h)
    {
        auto main = build();
        main->setSize (w, h);
        main->setVisible (true);
        return main;
    }
};
