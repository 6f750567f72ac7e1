/*
 * Reads a window's pixels over a fresh X connection: XGetImage fetches the area in ZPixmap form,
 * and each pixel is split by the image's red, green and blue masks, scaled to 0..255 and packed as
 * opaque 0xFFRRGGBB.
 */
#include "support/gui/XWindowPixels.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace XWindowPixels
{
namespace
{
struct DisplayCloser
{
    void operator() (Display* d) const { XCloseDisplay (d); }
};

struct ImageDestroyer
{
    void operator() (XImage* image) const { XDestroyImage (image); }
};

/** One colour channel of a pixel as 0..255, from the channel's mask. */
std::uint32_t channel (unsigned long pixel, unsigned long mask)
{
    // Guards the shift loop below, which would not end on a mask with no set bit.
    if (mask == 0)
        return 0;

    int shift = 0;
    while (((mask >> shift) & 1u) == 0)
        ++shift;

    const auto maximum = mask >> shift;
    // Scales the field to 0..255: for a red mask of 0xF800 the shift is 11 and maximum is 31, so a
    // field of 16 gives 16 * 255 / 31 = 131 and 31 gives 255.
    return (std::uint32_t) (((pixel & mask) >> shift) * 255u / maximum);
}
} // namespace

std::vector<std::uint32_t> read (unsigned long window, int width, int height)
{
    const std::unique_ptr<Display, DisplayCloser> display (XOpenDisplay (nullptr));

    if (display == nullptr || width <= 0 || height <= 0)
        return {};

    // Declared after the display, so on every return path the image is destroyed before the
    // connection closes.
    const std::unique_ptr<XImage, ImageDestroyer> image (XGetImage (display.get(), (Window) window, 0, 0,
                                                                    (unsigned) width, (unsigned) height,
                                                                    AllPlanes, ZPixmap));
    if (image == nullptr)
        return {};

    std::vector<std::uint32_t> pixels;
    pixels.reserve ((size_t) width * (size_t) height);

    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const auto p = XGetPixel (image.get(), x, y);
            pixels.push_back (0xFF000000u | channel (p, image->red_mask) << 16 | channel (p, image->green_mask) << 8
                              | channel (p, image->blue_mask));
        }
    }

    return pixels;
}
} // namespace XWindowPixels
