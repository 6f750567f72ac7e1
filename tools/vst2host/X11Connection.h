#pragma once

#include <string>
#include <vector>

// Xlib's own names (Window, Display, None, Bool, Status) would clash with the
// interface declarations, so this header shows none of them.
struct _XDisplay;

namespace vst2host
{

/** Width and height of a window, or of what a plug-in reports or asks for. */
struct PixelSize
{
    int width = 0;
    int height = 0;

    bool operator== (const PixelSize& other) const noexcept { return width == other.width && height == other.height; }
};

struct PixelPoint
{
    int x = 0;
    int y = 0;
};

/**
    The host's own connection to the X server: the parent windows it gives
    plug-in editors, and a pointer that it moves and clicks through the XTest
    extension, as a user would.

    While it is open, X protocol errors are counted instead of ending the
    process: Xlib's default handler exits on the first one, and a plug-in
    opening its window on a bare server without a window manager provokes a
    few harmless ones (real hosts install their own handler too). The handler
    is process-wide and so also sees the errors of the plug-in's connection.
    An error about a window the host destroyed, or one that was inside it
    then, is counted apart: a plug-in still using a window after the host
    took it away.

    Thread contract: the thread that drives the plug-ins. Opening calls
    XInitThreads, so it must come before the first plug-in is loaded.
*/
class X11Connection
{
public:
    X11Connection() = default;
    ~X11Connection();

    X11Connection (const X11Connection&) = delete;
    X11Connection& operator= (const X11Connection&) = delete;

    /** Returns false with a message when there is no display or no XTest. */
    bool open (std::string& error);

    /** A mapped top-level window at the given place, synchronised with the server. */
    unsigned long createWindow (PixelPoint origin, PixelSize size);
    void resizeWindow (unsigned long window, PixelSize size);
    void destroyWindow (unsigned long window);
    void raiseWindow (unsigned long window);

    /** What the server says, after every request made so far has been handled. */
    PixelSize windowSize (unsigned long window);
    PixelPoint windowOriginOnScreen (unsigned long window);
    PixelSize screenSize() const;

    void movePointer (PixelPoint to);
    void pressButton (int button = 1);
    void releaseButton (int button = 1);

    /** Presses and releases the key of an X keysym name ("Return", "Escape",
        "a"); false for a name the keyboard has no key for. */
    bool tapKey (const std::string& keysymName);

    /** Types printable ASCII characters, with Shift where a character needs
        it; false, having typed nothing, when one has no key. */
    bool typeText (const std::string& text);

    /** How many windows the server has as children of the given one. */
    int childWindowCount (unsigned long window);

    /** The names (WM_NAME, "" for none) of the top-level windows on the
        screen, bottom to top, that are shown (mapped) and belong to this
        process: a window marked with another process's _NET_WM_PID is left
        out, one without the mark is counted, and the given windows (the
        host's own) are left out. Under a window manager, a frame stands for
        the window it holds. Read with the server grabbed, so the plug-in's
        threads cannot change the windows while they are listed. */
    std::vector<std::string> shownTopLevelWindowNames (const std::vector<unsigned long>& leaveOut);

    /** X protocol errors seen while the connection was open. */
    static int errorCount() noexcept;

    /** Of those, the errors about windows destroyed by destroyWindow(). */
    static int errorsOnDestroyedWindows() noexcept;

private:
    void sync();
    void rememberDestroyed (unsigned long window);

    _XDisplay* display = nullptr;
    void* previousErrorHandler = nullptr;
};

} // namespace vst2host
