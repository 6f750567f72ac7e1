#pragma once

#include "HostContext.h"
#include "HostOptions.h"
#include "Vst2Plugin.h"
#include "X11Connection.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace vst2host
{

/**
    The editor command: loads the plug-in once per instance and opens every
    instance's editor in an X11 window of the host's, as a host on Linux does
    (effEditGetRect, a parent window of that size, effEditOpen with it, then
    effEditIdle about every 20 ms while it is open, effEditClose before the
    window goes). A size the plug-in asks for with audioMasterSizeWindow is
    applied to its window. Corner drags and the script's clicks and keys go
    through the X server, so the plug-in sees the same events as from a
    user's mouse and keyboard. Before each close or unload it reports the
    windows the process has open on the screen (the plug-in's menus, dialogs
    and message boxes), and after it how many windows the plug-in left
    inside the window it was given. A script can wait, within a bound, for
    one of those windows to come, instead of for a fixed time that a slow
    machine may overrun.

    It prints what it saw (see hostUsage()): what each editor reported, the
    sizes it asked for and what the server made of the windows.

    Thread contract: runs on the calling thread, which drives the plug-ins
    and their editors.
*/
class EditorSession
{
public:
    /** Returns the process exit status: 0 done, 1 no display, a plug-in that
        could not be loaded, or a drag that would start off the screen. */
    static int run (const HostOptions& options, std::FILE* out, std::FILE* err);

private:
    struct Instance
    {
        int number = 0;
        std::unique_ptr<Vst2Plugin> plugin;     // nullptr once unloaded
        unsigned long window = 0;       // 0 while the editor is closed
    };

    EditorSession (const HostOptions& options, X11Connection& x11, std::FILE* out);

    void openEditor (Instance& instance);
    void closeEditor (Instance& instance);
    void unload (Instance& instance);
    bool runScript (Instance& instance, std::FILE* err);
    bool runStep (Instance& instance, const ScriptStep& step, std::FILE* err);
    bool pointAt (Instance& instance, int x, int y, std::FILE* err);
    void closeAll (bool reportTheOthers);
    bool drag (Instance& instance, CornerDrag travel, std::FILE* err);

    void awaitWindow (Instance& instance, const std::string& name, int milliseconds);
    std::vector<std::string> shownWindowNames();

    void idleFor (double seconds);
    void idleOnce();

    PixelSize editorRect (Instance& instance);
    void report (Instance& instance);
    void reportWindowsOpen (Instance& instance);
    bool applySizeRequest (AEffect* effect, int width, int height);

    std::vector<Instance*> closingOrder();

    const HostOptions& options;
    X11Connection& x11;
    std::FILE* out;

    std::vector<std::unique_ptr<Instance>> instances;
    long long idleCalls = 0;
};

} // namespace vst2host
