#pragma once

#include <cstdint>
#include <vector>

/** What the X server holds for a window, read back over a connection of its
    own: the pixels a user of the display sees, whatever the process that
    drew them believes it drew. Needs DISPLAY. (Its own file: Xlib's names
    clash with the framework's.) Any thread.

        const auto pixels = XWindowPixels::read (windowId, 1126, 684); */
namespace XWindowPixels
{
/** width x height pixels from the window's top-left, row by row, as
    0xFFRRGGBB; empty when the display cannot be opened or the window not
    read (not mapped, not wholly on the screen, no such window). */
std::vector<std::uint32_t> read (unsigned long window, int width, int height);
} // namespace XWindowPixels
