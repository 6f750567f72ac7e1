/*
 * Renders components or a drawing callback into new software ARGB images.
 */
#include "support/gui/OffscreenRender.h"

namespace OffscreenRender
{
juce::Image component (juce::Component& c)
{
    return c.createComponentSnapshot (c.getLocalBounds(), true, 1.0f);
}

juce::Image component (juce::Component& c, int w, int h)
{
    c.setBounds (0, 0, w, h);
    return component (c);
}

juce::Image call (int w, int h, const std::function<void (juce::Graphics&)>& draw)
{
    // Sizes below 1 become 1, so a zero or negative request still yields a valid one-pixel image.
    juce::Image image (juce::Image::ARGB, juce::jmax (1, w), juce::jmax (1, h), true, juce::SoftwareImageType());
    {
        // The Graphics is scoped so it is finished before the image is returned.
        juce::Graphics g (image);
        draw (g);
    }
    return image;
}
} // namespace OffscreenRender
