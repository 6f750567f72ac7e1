/*
 * Wraps one Xlib display connection for a test host. It creates, resizes, raises and destroys
 * parent windows, reads their geometry back, injects pointer and key events through XTest, and
 * lists the shown top-level windows. open() must succeed first, since every method uses display.
 * The error handler set in open() counts X errors in atomics. destroyWindow() records the window
 * and its descendants in a fixed table, so the handler can count errors naming them apart. Most
 * calls end with XSync so the server has handled the request on return, and the destructor
 * restores the previous handler after closing.
 */
#include "X11Connection.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <unistd.h>

namespace vst2host
{

namespace
{
    // The handler can be entered from any thread using Xlib, so both counters are atomic.
    std::atomic<int> errors { 0 };
    std::atomic<int> errorsOnDestroyed { 0 };

    // Written by the host's thread only, read by any thread that gets an
    // error; ids past the last slot are not remembered.
    std::array<std::atomic<unsigned long>, 4096> destroyedWindows {};
    // Number of filled slots in destroyedWindows. It is stored with release after the slot's id,
    // so a reader that acquires it sees every id below it.
    std::atomic<size_t> destroyedCount { 0 };

    bool wasDestroyed (unsigned long id)
    {
        // Only slots below the acquired count are scanned, so a slot still being written is never
        // read.
        const size_t count = destroyedCount.load (std::memory_order_acquire);

        for (size_t i = 0; i < count; ++i)
            if (destroyedWindows[i].load (std::memory_order_relaxed) == id)
                return true;

        return false;
    }

    int countError (Display*, XErrorEvent* event)
    {
        ++errors;

        // resourceid is the id the failed request named; a match with any remembered destroyed
        // window also counts the error apart.
        if (event != nullptr && wasDestroyed (event->resourceid))
            ++errorsOnDestroyed;

        return 0;
    }

    std::vector<Window> childrenOf (Display* display, Window window)
    {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        std::vector<Window> list;

        // A failed query yields an empty list.
        if (! XQueryTree (display, window, &root, &parent, &children, &count))
            return list;

        list.assign (children, children + count);

        if (children != nullptr)
            XFree (children);

        return list;
    }

    bool hasProperty (Display* display, Window window, Atom property)
    {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;

        // Asking for zero length fetches only the type, so the property's existence is tested
        // without reading its value; type None means it is absent.
        if (XGetWindowProperty (display, window, property, 0, 0, False, AnyPropertyType, &type, &format, &items,
                                &after, &data) != Success)
            return false;

        if (data != nullptr)
            XFree (data);

        return type != None;
    }

    // -1 when the window carries no _NET_WM_PID.
    long processOf (Display* display, Window window)
    {
        const Atom pidAtom = XInternAtom (display, "_NET_WM_PID", False);
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        long pid = -1;

        // The value is accepted only as one 32-bit CARDINAL. Xlib returns format-32 data as an
        // array of long, hence the read through unsigned long.
        if (XGetWindowProperty (display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                                &data) == Success
            && data != nullptr && type == XA_CARDINAL && format == 32 && items == 1)
            pid = static_cast<long> (*reinterpret_cast<unsigned long*> (data));

        if (data != nullptr)
            XFree (data);

        return pid;
    }

    // The window below the given one that carries WM_STATE, a few levels down; 0 when none does.
    Window managedWindowBelow (Display* display, Window window, Atom wmState, int levels)
    {
        const auto children = childrenOf (display, window);

        for (const Window child : children)
            if (hasProperty (display, child, wmState))
                return child;

        // All direct children are checked before any is descended into; with levels 3 the search
        // reaches three generations below window.
        if (levels > 1)
            for (const Window child : children)
                if (const Window found = managedWindowBelow (display, child, wmState, levels - 1); found != 0)
                    return found;

        return 0;
    }

    // The window a window manager's frame holds (it carries WM_STATE);
    // without a window manager, the top-level window itself.
    Window clientWindow (Display* display, Window topLevel, Atom wmState)
    {
        if (hasProperty (display, topLevel, wmState))
            return topLevel;

        // If nothing within three levels carries WM_STATE, the top-level window stands for itself.
        const Window found = managedWindowBelow (display, topLevel, wmState, 3);
        return found != 0 ? found : topLevel;
    }

    std::string windowName (Display* display, Window window)
    {
        XTextProperty property {};
        std::string name;

        if (! XGetWMName (display, window, &property) || property.value == nullptr)
            return name;

        char** list = nullptr;
        int count = 0;

        // Success is 0 and a positive return counts characters that could not be converted, so >=
        // Success also keeps a partly converted name.
        if (Xutf8TextPropertyToTextList (display, &property, &list, &count) >= Success && list != nullptr)
        {
            if (count > 0 && list[0] != nullptr)
                name = list[0];

            XFreeStringList (list);
        }

        XFree (property.value);
        return name;
    }
}

X11Connection::~X11Connection()
{
    if (display == nullptr)
        return;

    // XSync makes queued requests reach the server while countError is still installed, so their
    // errors are still counted before the connection closes.
    XSync (display, False);
    XCloseDisplay (display);
    XSetErrorHandler (reinterpret_cast<XErrorHandler> (previousErrorHandler));
}

bool X11Connection::open (std::string& error)
{
    // The plug-in talks to the server from its own threads as well.
    XInitThreads();

    // XInitThreads, just above, has to come before any connection is opened for Xlib's locking to
    // cover the plug-in's connections too.
    display = XOpenDisplay (nullptr);

    if (display == nullptr)
    {
        error = "cannot open the X display (is DISPLAY set?)";
        return false;
    }

    // Set before the XTest check. If XTest is missing, display stays set, and the destructor still
    // closes it and puts this previous handler back. It is kept as void* because the header shows
    // no Xlib types.
    previousErrorHandler = reinterpret_cast<void*> (XSetErrorHandler (countError));

    int eventBase = 0, errorBase = 0, major = 0, minor = 0;

    if (! XTestQueryExtension (display, &eventBase, &errorBase, &major, &minor))
    {
        error = "the X server has no XTest extension";
        return false;
    }

    return true;
}

unsigned long X11Connection::createWindow (PixelPoint origin, PixelSize size)
{
    const int screen = DefaultScreen (display);
    // Parented to the root, so it is a top-level window; border width 0, black border and
    // background.
    const Window window = XCreateSimpleWindow (display, RootWindow (display, screen), origin.x, origin.y,
                                               static_cast<unsigned> (size.width), static_cast<unsigned> (size.height),
                                               0, BlackPixel (display, screen), BlackPixel (display, screen));

    // Without a window manager the server keeps the asked place; with one,
    // this asks it to keep it as well.
    XSizeHints hints {};
    hints.flags = USPosition | USSize;
    hints.x = origin.x;
    hints.y = origin.y;
    hints.width = size.width;
    hints.height = size.height;
    XSetWMNormalHints (display, window, &hints);
    XStoreName (display, window, "vst2host editor");

    XMapWindow (display, window);
    // After the sync the window exists on the server before its id is handed to a plug-in.
    sync();
    return window;
}

void X11Connection::resizeWindow (unsigned long window, PixelSize size)
{
    XResizeWindow (display, window, static_cast<unsigned> (size.width), static_cast<unsigned> (size.height));
    sync();
}

void X11Connection::destroyWindow (unsigned long window)
{
    // The windows inside go with it.
    rememberDestroyed (window);
    // The tree is recorded before this call, because XQueryTree can no longer list the children of
    // a destroyed window.
    XDestroyWindow (display, window);
    sync();
}

void X11Connection::rememberDestroyed (unsigned long window)
{
    // Only the host's thread writes, so a relaxed load of the count is enough. Once all 4096 slots
    // are used, further ids are dropped, but children are still walked.
    const size_t slot = destroyedCount.load (std::memory_order_relaxed);

    if (slot < destroyedWindows.size())
    {
        destroyedWindows[slot].store (window, std::memory_order_relaxed);
        destroyedCount.store (slot + 1, std::memory_order_release);
    }

    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;

    if (! XQueryTree (display, window, &root, &parent, &children, &count))
        return;

    // Each child is recorded along with its own subtree, so every descendant is remembered.
    for (unsigned i = 0; i < count; ++i)
        rememberDestroyed (children[i]);

    if (children != nullptr)
        XFree (children);
}

void X11Connection::raiseWindow (unsigned long window)
{
    XRaiseWindow (display, window);
    sync();
}

PixelSize X11Connection::windowSize (unsigned long window)
{
    // Syncing first makes the answer reflect every earlier request, e.g. a resize just sent.
    sync();

    Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;

    // A failed query returns a 0 by 0 size.
    if (! XGetGeometry (display, window, &root, &x, &y, &width, &height, &border, &depth))
        return {};

    return { static_cast<int> (width), static_cast<int> (height) };
}

PixelPoint X11Connection::windowOriginOnScreen (unsigned long window)
{
    sync();

    int x = 0, y = 0;
    Window child = 0;
    // Translating the window's point (0, 0) into root coordinates gives its top-left corner on
    // screen.
    XTranslateCoordinates (display, window, DefaultRootWindow (display), 0, 0, &x, &y, &child);
    return { x, y };
}

PixelSize X11Connection::screenSize() const
{
    const int screen = DefaultScreen (display);
    return { DisplayWidth (display, screen), DisplayHeight (display, screen) };
}

void X11Connection::movePointer (PixelPoint to)
{
    // The coordinates are absolute on the default screen; CurrentTime means no delay.
    XTestFakeMotionEvent (display, DefaultScreen (display), to.x, to.y, CurrentTime);
    sync();
}

void X11Connection::pressButton (int button)
{
    XTestFakeButtonEvent (display, static_cast<unsigned> (button), True, CurrentTime);
    sync();
}

void X11Connection::releaseButton (int button)
{
    XTestFakeButtonEvent (display, static_cast<unsigned> (button), False, CurrentTime);
    sync();
}

bool X11Connection::tapKey (const std::string& keysymName)
{
    const KeySym keysym = XStringToKeysym (keysymName.c_str());
    // An unknown name gives NoSymbol, and a keysym no key produces gives keycode 0; both end in
    // false.
    const KeyCode code = keysym == NoSymbol ? 0 : XKeysymToKeycode (display, keysym);

    if (code == 0)
        return false;

    // Press and release are sent back to back, and one sync covers both.
    XTestFakeKeyEvent (display, code, True, CurrentTime);
    XTestFakeKeyEvent (display, code, False, CurrentTime);
    sync();
    return true;
}

bool X11Connection::typeText (const std::string& text)
{
    struct Stroke { KeyCode code; bool shifted; };
    std::vector<Stroke> strokes;
    // Left Shift's keycode, or 0 when the keyboard map has none.
    const KeyCode shift = XKeysymToKeycode (display, XK_Shift_L);

    // Printable ASCII characters are their own keysyms.
    for (const char c : text)
    {
        const auto keysym = static_cast<KeySym> (static_cast<unsigned char> (c));
        // A control character, or any byte from 0x7f up (including UTF-8 bytes, which are negative
        // as char), gives code 0 and rejects the whole text.
        const KeyCode code = c >= 0x20 && c < 0x7f ? XKeysymToKeycode (display, keysym) : 0;

        if (code == 0)
            return false;

        // Shift is needed when the key's first level yields another keysym. Example: 'A' is keysym
        // 0x41, and its key's level 0 gives 'a', so it is typed shifted.
        const bool shifted = XkbKeycodeToKeysym (display, code, 0, 0) != keysym;

        if (shifted && shift == 0)
            return false;

        // All strokes are gathered before any is sent, so a later character with no key leaves
        // nothing typed.
        strokes.push_back ({ code, shifted });
    }

    for (const auto& stroke : strokes)
    {
        if (stroke.shifted)
            XTestFakeKeyEvent (display, shift, True, CurrentTime);

        XTestFakeKeyEvent (display, stroke.code, True, CurrentTime);
        XTestFakeKeyEvent (display, stroke.code, False, CurrentTime);

        if (stroke.shifted)
            XTestFakeKeyEvent (display, shift, False, CurrentTime);
    }

    sync();
    return true;
}

int X11Connection::childWindowCount (unsigned long window)
{
    sync();

    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;

    // -1 tells a failed query apart from a window with no children.
    if (! XQueryTree (display, window, &root, &parent, &children, &count))
        return -1;

    if (children != nullptr)
        XFree (children);

    return static_cast<int> (count);
}

std::vector<std::string> X11Connection::shownTopLevelWindowNames (const std::vector<unsigned long>& leaveOut)
{
    const Atom wmState = XInternAtom (display, "WM_STATE", False);
    const long ownProcess = static_cast<long> (::getpid());
    std::vector<std::string> names;

    // The grab makes the server serve only this connection until XUngrabServer. Every path through
    // the loop continues to the next window, so the ungrab is always reached.
    XGrabServer (display);

    const auto isLeftOut = [&] (Window w)
    { return std::find (leaveOut.begin(), leaveOut.end(), static_cast<unsigned long> (w)) != leaveOut.end(); };

    // XQueryTree lists the root's children in stacking order, bottommost first, which gives the
    // names their order.
    for (const Window topLevel : childrenOf (display, DefaultRootWindow (display)))
    {
        XWindowAttributes attributes {};

        if (isLeftOut (topLevel) || ! XGetWindowAttributes (display, topLevel, &attributes)
            || attributes.map_state != IsViewable)
            continue;

        const Window window = clientWindow (display, topLevel, wmState);

        // Tested again on the client, because leaveOut may name either a frame or the window it
        // holds.
        if (isLeftOut (window))
            continue;

        // A window without the property (pid -1) is kept; only another process's pid excludes it.
        if (const long pid = processOf (display, window); pid >= 0 && pid != ownProcess)
            continue;

        names.push_back (windowName (display, window));
    }

    XUngrabServer (display);
    sync();
    return names;
}

int X11Connection::errorCount() noexcept
{
    // Static, because the counters are process-wide rather than per connection.
    return errors.load();
}

int X11Connection::errorsOnDestroyedWindows() noexcept
{
    return errorsOnDestroyed.load();
}

void X11Connection::sync()
{
    XSync (display, False);
}

} // namespace vst2host
