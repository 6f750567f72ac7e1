#pragma once

#include <functional>

#include <juce_gui_basics/juce_gui_basics.h>

/** Drawing into images without a display (DISPLAY may be unset). Every image
    is ARGB, starts fully transparent and is w x h pixels at scale 1.
    Message thread. */
namespace OffscreenRender
{
/** The component as it paints itself and its children, over its own bounds
    (set them first). */
juce::Image component (juce::Component& component);

/** The component at size w x h (sets its bounds to 0, 0, w, h first). */
juce::Image component (juce::Component& component, int w, int h);

/** Whatever draw paints into a Graphics on a w x h image, e.g.
        OffscreenRender::call (120, 30, [&] (juce::Graphics& g) { look.drawTooltip (g, "Tip", 120, 30); }); */
juce::Image call (int w, int h, const std::function<void (juce::Graphics&)>& draw);
} // namespace OffscreenRender
