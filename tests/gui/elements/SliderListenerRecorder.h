#pragma once

#include <utility>
#include <vector>

#include <juce_gui_basics/juce_gui_basics.h>

/** Stands in for the editor's slider listener: every value change heard, as
    (component ID, value). */
struct SliderListenerRecorder : juce::Slider::Listener
{
    void sliderValueChanged (juce::Slider* s) override { heard.emplace_back (s->getComponentID(), s->getValue()); }

    std::vector<std::pair<juce::String, double>> heard;
};
