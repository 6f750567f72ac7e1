#pragma once

#include <vector>

#include <juce_gui_basics/juce_gui_basics.h>

/** Records every area a component is asked to redraw, its children's
    included, without a window: installed as the component's cached image,
    which the framework tells of each repaint (in the component's own
    coordinates) before passing it on. Message thread.

        auto* recorder = new RepaintRecorder();
        panel.setCachedComponentImage (recorder);   // the panel owns it
        recorder->clear();                          // installing it asks for one repaint
        ...
        panel.setCachedComponentImage (nullptr); */
class RepaintRecorder : public juce::CachedComponentImage
{
public:
    void paint (juce::Graphics&) override {}
    bool invalidateAll() override { ++wholeRepaints; return true; }
    bool invalidate (const juce::Rectangle<int>& area) override { areas.push_back (area); return true; }
    void releaseResources() override {}

    void clear()
    {
        areas.clear();
        wholeRepaints = 0;
    }

    std::vector<juce::Rectangle<int>> areas;
    int wholeRepaints = 0;
};
