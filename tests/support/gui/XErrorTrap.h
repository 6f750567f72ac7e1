#pragma once

/** Keeps X protocol errors from ending the test process. Xlib's default
    handler exits on the first error, and on a bare X server without a window
    manager the framework's windows provoke a few harmless ones; the framework
    installs its own handler only in stand-alone applications. This one counts
    them and carries on. Process-wide; the previous handler is restored on
    destruction. (Its own file: Xlib's names clash with the framework's.) */
class XErrorTrap
{
public:
    XErrorTrap();
    ~XErrorTrap();

    /** X errors seen since the process started. */
    static int errorCount() noexcept;

    XErrorTrap (const XErrorTrap&) = delete;
    XErrorTrap& operator= (const XErrorTrap&) = delete;

private:
    void* previousHandler = nullptr;
};
