/*
 * Captures what the X server shows for a component's native window. The peer's handle becomes an X
 * window id, XWindowPixels reads the peer-sized area, and the packed 0xFFRRGGBB words are copied
 * row by row into an ARGB image.
 */
#include "support/gui/WindowScreenshot.h"

#include "support/gui/XWindowPixels.h"

namespace WindowScreenshot
{
juce::Image take (juce::Component& onDesktop)
{
    auto* peer = onDesktop.getPeer();

    if (peer == nullptr)
        return {};

    const auto size = peer->getBounds();
    const auto window = (unsigned long) (juce::pointer_sized_uint) peer->getNativeHandle();
    const auto pixels = XWindowPixels::read (window, size.getWidth(), size.getHeight());

    // A failed read comes back empty, so any count other than width times height yields an invalid
    // image rather than a partial one.
    if (pixels.size() != (size_t) size.getWidth() * (size_t) size.getHeight())
        return {};

    juce::Image image (juce::Image::ARGB, size.getWidth(), size.getHeight(), false);
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < data.height; ++y)
        for (int x = 0; x < data.width; ++x)
            data.setPixelColour (x, y, juce::Colour (pixels[(size_t) (y * data.width + x)]));

    return image;
}
} // namespace WindowScreenshot
