/*
 * Answers a host's editor calls with an X11 window of its own: open connects to the display and
 * maps a child of the host's window at rect's size, and idle drains the X events. A left-button
 * drag asks the host through audioMasterSizeWindow for the new size and resizes on consent; a
 * right-button press starts a countdown of idle calls that ends in a separate popup window. close
 * frees the popup, the window and the connection and resets the drag and countdown state; open and
 * the destructor call it first, so reopening starts from nothing.
 */
#include "ProbeEditor.h"

#include <X11/Xlib.h>

ProbeEditor::ProbeEditor (AEffect& e, audioMasterCallback h) : effect (e), host (h)
{
}

ProbeEditor::~ProbeEditor()
{
    close();
}

bool ProbeEditor::open (unsigned long parentWindow)
{
    close();
    display = XOpenDisplay (nullptr);

    if (display == nullptr)
        return false;

    const int screen = DefaultScreen (display);
    window = XCreateSimpleWindow (display, parentWindow, 0, 0, static_cast<unsigned> (rect.right - rect.left),
                                  static_cast<unsigned> (rect.bottom - rect.top), 0,
                                  WhitePixel (display, screen), WhitePixel (display, screen));
    // Button1MotionMask reports motion only while the left button is held, which is exactly the
    // drag.
    XSelectInput (display, window, ButtonPressMask | ButtonReleaseMask | Button1MotionMask);
    XMapWindow (display, window);
    // XSync makes the window exist on the server before open reports success.
    XSync (display, False);
    return true;
}

void ProbeEditor::idle()
{
    if (display == nullptr)
        return;

    // The countdown set by a right press runs down one per idle call: from 3 the popup appears on
    // the third idle after the one that read the press, and from 0 it never appears.
    if (popupDueIn > 0 && --popupDueIn == 0)
        showPopup();

    while (XPending (display) > 0)
    {
        XEvent event {};
        XNextEvent (display, &event);

        // The press point is kept in root coordinates with the size at that moment, so each new
        // size is the press size plus the pointer's offset: 900 x 547 dragged by 150, 91 asks for
        // 1050 x 638.
        if (event.type == ButtonPress && event.xbutton.button == Button1)
        {
            dragging = true;
            pressX = event.xbutton.x_root;
            pressY = event.xbutton.y_root;
            pressWidth = rect.right - rect.left;
            pressHeight = rect.bottom - rect.top;
        }
        else if (event.type == ButtonPress && event.xbutton.button == Button3 && popup == 0)
        {
            popupDueIn = idlesBeforePopup;
        }
        else if (event.type == MotionNotify && dragging)
        {
            askForSize (pressWidth + event.xmotion.x_root - pressX, pressHeight + event.xmotion.y_root - pressY);
        }
        else if (event.type == ButtonRelease && event.xbutton.button == Button1 && dragging)
        {
            askForSize (pressWidth + event.xbutton.x_root - pressX, pressHeight + event.xbutton.y_root - pressY);
            dragging = false;
        }
    }
}

void ProbeEditor::close()
{
    if (display == nullptr)
        return;

    // The popup is destroyed while the display connection it belongs to is still open.
    if (popup != 0)
        XDestroyWindow (display, popup);

    XDestroyWindow (display, window);
    XCloseDisplay (display);
    display = nullptr;
    window = 0;
    popup = 0;
    popupDueIn = 0;
    dragging = false;
}

void ProbeEditor::showPopup()
{
    const int screen = DefaultScreen (display);
    popup = XCreateSimpleWindow (display, RootWindow (display, screen), 400, 300, 120, 80, 0,
                                 BlackPixel (display, screen), BlackPixel (display, screen));
    XStoreName (display, popup, "probe popup");
    XMapWindow (display, popup);
    XSync (display, False);
}

void ProbeEditor::askForSize (int width, int height)
{
    // Non-positive and unchanged sizes are skipped, so repeated motion to the same point never
    // reaches the host.
    if (width < 1 || height < 1 || (width == rect.right - rect.left && height == rect.bottom - rect.top))
        return;

    // A refusal from the host, a zero return, leaves rect and the window as they were.
    if (host (&effect, audioMasterSizeWindow, width, height, nullptr, 0.0f) == 0)
        return;

    // rect keeps its left and top and moves right and bottom, so later size reads see the new
    // size.
    rect.right = static_cast<VstInt16> (rect.left + width);
    rect.bottom = static_cast<VstInt16> (rect.top + height);
    XResizeWindow (display, window, static_cast<unsigned> (width), static_cast<unsigned> (height));
    XSync (display, False);
}
