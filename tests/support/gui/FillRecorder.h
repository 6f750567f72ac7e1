#pragma once

#include <functional>
#include <vector>

#include <juce_graphics/juce_graphics.h>

/** Draws like OffscreenRender::call and also notes every fill in order: the
    kind of operation, the fill it used (colour or gradient, exactly as set)
    and the bounds of what was filled, in image coordinates. An image drawn
    through the current fill (as a drop shadow is) counts as one image fill. For what pixels
    cannot show, such as an exact alpha byte under an opaque fill or where a
    gradient starts.

        auto rec = FillRecorder::call (100, 100, [&] (juce::Graphics& g) { look.drawRotarySlider (g, ...); });
        for (auto& f : rec.fills)
            if (f.fill.isGradient()) ...

    Message thread. */
namespace FillRecorder
{
struct Fill
{
    enum class Kind
    {
        rectangle,
        path,
        image,
        glyph
    };

    Kind kind;
    juce::FillType fill;
    juce::Rectangle<float> bounds;
    juce::Image image;   // for images: what was drawn (the alpha mask, when drawn through the fill)
};

struct Recording
{
    juce::Image image;
    std::vector<Fill> fills;
};

Recording call (int w, int h, const std::function<void (juce::Graphics&)>& draw);
} // namespace FillRecorder
