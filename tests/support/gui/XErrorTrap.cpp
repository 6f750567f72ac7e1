/*
 * Swaps Xlib's process-wide error handler for one that only increments a shared counter, and puts
 * the previous handler back on destruction.
 */
#include "support/gui/XErrorTrap.h"

#include <X11/Xlib.h>

#include <atomic>

namespace
{
std::atomic<int> errors { 0 };

int countError (Display*, XErrorEvent*)
{
    ++errors;
    return 0;
}
} // namespace

XErrorTrap::XErrorTrap()
    : previousHandler (reinterpret_cast<void*> (XSetErrorHandler (countError)))
{
}

XErrorTrap::~XErrorTrap()
{
    XSetErrorHandler (reinterpret_cast<XErrorHandler> (previousHandler));
}

int XErrorTrap::errorCount() noexcept
{
    return errors.load();
}
