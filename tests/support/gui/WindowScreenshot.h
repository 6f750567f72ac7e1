#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A screenshot of a component's own window on the X display: the pixels
    the server shows, not a drawing the framework makes on request (for
    that: createComponentSnapshot). The component must be on the desktop
    (OnScreenFixture::showOnDesktop) at a scale of one. Message thread.

        const auto seen = WindowScreenshot::take (editor); */
namespace WindowScreenshot
{
/** The window's pixels as an opaque ARGB image of the peer's size; an
    invalid image when the component has no window or it cannot be read. */
juce::Image take (juce::Component& onDesktop);
} // namespace WindowScreenshot
