#pragma once

#include <vector>

#include <juce_gui_basics/juce_gui_basics.h>

/** Stands in for the editor's button listener: the component ID of every click heard. */
struct ButtonListenerRecorder : juce::Button::Listener
{
    void buttonClicked (juce::Button* b) override { heard.push_back (b->getComponentID()); }

    std::vector<juce::String> heard;
};
