/*
 * Drives a VST2 plug-in's editors under X for a test run. run loads the requested instances and
 * opens an X window for each editor. It then goes through phases (open, idle, optional drag and
 * script, close, optional reopen), printing one line per event to out. Every wait goes through
 * idleFor, which sends effEditIdle to each instance that still has both a plug-in and a window.
 * Plug-in size requests return through the host context's window sizer into applySizeRequest, and
 * closingOrder sets the order of closing and unloading.
 */
#include "EditorSession.h"

#include "QuotedText.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

namespace vst2host
{

namespace
{
    // Within the corner handle of any editor that has one: a handle is at
    // least 9 pixels square, 2 pixels in from the edges.
    constexpr int cornerInset = 6;

    // The pace of effEditIdle rounds, 50 per second.
    constexpr auto idleInterval = std::chrono::milliseconds (20);

    // How long a closed editor's neighbours go on idling, so a fault that the
    // close left behind in them shows before they are closed too.
    constexpr double idleAfterClose = 0.5;

    // Sizes the ERect of the interface can carry.
    bool isDrawableSize (int width, int height)
    {
        // Zero and negative sizes fail too, e.g. 0 x 760.
        return width > 0 && height > 0 && width <= 32767 && height <= 32767;
    }

    // Unbinds the context however the session ends.
    struct ActiveContext
    {
        // Binds the context through the static setActive for as long as this object lives.
        explicit ActiveContext (HostContext& c) { HostContext::setActive (&c); }
        ~ActiveContext()                        { HostContext::setActive (nullptr); }
    };
}

int EditorSession::run (const HostOptions& options, std::FILE* out, std::FILE* err)
{
    // The connection is opened before any plug-in is loaded (XInitThreads
    // must precede every other Xlib call in the process).
    X11Connection x11;
    std::string error;

    if (! x11.open (error))
    {
        std::fprintf (err, "vst2host: error: %s\n", error.c_str());
        return 1;
    }

    HostContext host (options.sampleRate, options.blockSize);
    // Declared after host, so the binding is undone before host is destroyed, on every return
    // path.
    ActiveContext binding (host);
    EditorSession session (options, x11, out);

    // A plug-in's requests to resize its window reach applySizeRequest through this sizer.
    host.setWindowSizer ([&session] (AEffect* effect, int width, int height)
                         { return session.applySizeRequest (effect, width, height); });

    // Instances are numbered from 1, and each is opened with the session's sample rate and block
    // size before any editor opens.
    for (int i = 1; i <= options.editor.instances; ++i)
    {
        auto instance = std::make_unique<Instance>();
        instance->number = i;
        instance->plugin = Vst2Plugin::load (options.pluginPath, &HostContext::callback, error);

        if (instance->plugin == nullptr)
        {
            std::fprintf (err, "vst2host: error: %s\n", error.c_str());
            session.closeAll (false);
            return 1;
        }

        instance->plugin->open (options.sampleRate, options.blockSize);
        session.instances.push_back (std::move (instance));
    }

    std::fprintf (out, "phase open\n");

    // Opening idles the editors already open, so each later open runs while its earlier neighbours
    // are being idled.
    for (auto& instance : session.instances)
        session.openEditor (*instance);

    std::fprintf (out, "phase idle\n");
    session.idleFor (options.editor.idleSeconds);

    for (auto& instance : session.instances)
        session.report (*instance);

    if (! options.editor.drags.empty())
    {
        std::fprintf (out, "phase drag\n");

        for (const auto& travel : options.editor.drags)
        {
            // Drags and the script act only on the last instance loaded; a failure closes every
            // editor without reports and returns 1.
            if (! session.drag (*session.instances.back(), travel, err))
            {
                session.closeAll (false);
                return 1;
            }
        }
    }

    if (! options.editor.script.empty())
    {
        std::fprintf (out, "phase script\n");

        if (! session.runScript (*session.instances.back(), err))
        {
            session.closeAll (false);
            return 1;
        }
    }

    std::fprintf (out, "phase close\n");
    // true: after each editor closes, the ones still open are idled and reported.
    session.closeAll (true);

    if (options.editor.reopen)
    {
        std::fprintf (out, "phase reopen\n");

        // Only instances that the script did not unload are reopened.
        for (auto& instance : session.instances)
            if (instance->plugin != nullptr)
                session.openEditor (*instance);

        session.idleFor (options.editor.idleSeconds);

        for (auto& instance : session.instances)
            session.report (*instance);

        session.closeAll (false);
    }

    // Unloaded in the order the editors closed: the last instance to go is
    // the one that takes the plug-in's shared state down.
    for (auto* instance : session.closingOrder())
        instance->plugin.reset();

    // Counts every effEditIdle sent during the session.
    std::fprintf (out, "idle_calls=%lld\n", session.idleCalls);
    std::fprintf (out, "x_errors=%d\n", X11Connection::errorCount());
    std::fprintf (out, "x_errors_on_destroyed_windows=%d\n", X11Connection::errorsOnDestroyedWindows());
    std::fflush (out);
    return 0;
}

EditorSession::EditorSession (const HostOptions& opts, X11Connection& connection, std::FILE* output)
    : options (opts), x11 (connection), out (output)
{
}

void EditorSession::openEditor (Instance& instance)
{
    const auto asked = editorRect (instance);
    std::fprintf (out, "editor %d get_rect %d %d\n", instance.number, asked.width, asked.height);

    // A plug-in that reports no usable size still gets a window to draw in.
    const PixelSize size = isDrawableSize (asked.width, asked.height) ? asked : PixelSize { 1, 1 };

    // Each instance a little further in, so every window shows a corner.
    const int offset = 10 + 30 * (instance.number - 1);
    // The offset puts instance 1 at (10, 10) and instance 3 at (70, 70).
    instance.window = x11.createWindow ({ offset, offset }, size);

    // The X window id is passed as the parent pointer, as the VST2 interface takes it on X11.
    const auto result = instance.plugin->dispatch (effEditOpen, 0, 0, reinterpret_cast<void*> (instance.window));
    std::fprintf (out, "editor %d open %lld\n", instance.number, static_cast<long long> (result));

    // A host idles its editors from the moment they open.
    idleFor (0.1);
    // Printed after the idling, so it shows any resize the plug-in asked for while opening.
    std::fprintf (out, "editor %d window %d %d\n", instance.number,
                  x11.windowSize (instance.window).width, x11.windowSize (instance.window).height);
}

void EditorSession::closeEditor (Instance& instance)
{
    // A closed editor has window 0, so closing twice does nothing.
    if (instance.window == 0)
        return;

    // The shown top-level windows are listed while the editor is still open.
    reportWindowsOpen (instance);

    // The plug-in lets go of the parent window before the host destroys it,
    // and must have taken every window of its own out of it by then.
    instance.plugin->dispatch (effEditClose);
    // Counted after effEditClose and before the destroy, so it shows what the plug-in left in the
    // host window.
    const int left = x11.childWindowCount (instance.window);
    x11.destroyWindow (instance.window);
    instance.window = 0;
    std::fprintf (out, "editor %d close\n", instance.number);
    std::fprintf (out, "editor %d children %d\n", instance.number, left);
}

void EditorSession::unload (Instance& instance)
{
    // An unloaded instance has no plug-in, so a second unload does nothing.
    if (instance.plugin == nullptr)
        return;

    reportWindowsOpen (instance);

    // As a host that closes a project: effClose, with the editor still open
    // if it is, then the window goes.
    instance.plugin.reset();
    std::fprintf (out, "editor %d unload\n", instance.number);

    // With the plug-in gone, idleOnce, report and applySizeRequest pass this instance over from
    // now on.
    if (instance.window != 0)
    {
        const int left = x11.childWindowCount (instance.window);
        x11.destroyWindow (instance.window);
        instance.window = 0;
        std::fprintf (out, "editor %d children %d\n", instance.number, left);
    }
}

bool EditorSession::runScript (Instance& instance, std::FILE* err)
{
    for (const auto& step : options.editor.script)
    {
        // Each step is printed and flushed before it runs, so the last printed step is the one in
        // progress if the process stops.
        std::fprintf (out, "step %s\n", describeStep (step).c_str());
        std::fflush (out);

        if (! runStep (instance, step, err))
            return false;
    }

    return true;
}

bool EditorSession::runStep (Instance& instance, const ScriptStep& step, std::FILE* err)
{
    using Kind = ScriptStep::Kind;

    // Pointer steps need a window to measure from; the other steps run without one, and close and
    // unload then do nothing.
    const bool needsWindow = step.kind == Kind::click || step.kind == Kind::rightClick || step.kind == Kind::move;

    if (needsWindow && instance.window == 0)
    {
        std::fprintf (err, "vst2host: error: '%s' needs an open editor\n", describeStep (step).c_str());
        return false;
    }

    // There is no plug-in left to open an editor for.
    if (step.kind == Kind::open && instance.plugin == nullptr)
    {
        std::fprintf (err, "vst2host: error: 'open' after the plug-in was unloaded\n");
        return false;
    }

    switch (step.kind)
    {
        case Kind::click:
        case Kind::rightClick:
        {
            if (! pointAt (instance, step.x, step.y, err))
                return false;

            // X button 1 is the left button and 3 the right; the press is held through 50 ms of
            // idling before release.
            const int button = step.kind == Kind::click ? 1 : 3;
            x11.pressButton (button);
            idleFor (0.05);
            x11.releaseButton (button);
            idleFor (0.1);
            return true;
        }

        case Kind::move:
            return pointAt (instance, step.x, step.y, err);

        case Kind::key:
        case Kind::type:
            // A false from tapKey or typeText means a key name or character had no key, and the
            // script fails.
            if (! (step.kind == Kind::key ? x11.tapKey (step.text) : x11.typeText (step.text)))
            {
                std::fprintf (err, "vst2host: error: no key for '%s'\n", step.text.c_str());
                return false;
            }

            idleFor (0.1);
            return true;

        // e.g. wait 250 idles for 0.25 s, which is 13 idle rounds.
        case Kind::wait:   idleFor (step.milliseconds / 1000.0); return true;
        // An await that times out still succeeds; its outcome is printed as shown_after or
        // not_shown_after.
        case Kind::await:  awaitWindow (instance, step.text, step.milliseconds); return true;
        case Kind::close:  closeEditor (instance); return true;
        case Kind::unload: unload (instance); return true;

        case Kind::open:
            // open on an editor that is already open does nothing and succeeds.
            if (instance.window == 0)
                openEditor (instance);

            return true;
    }

    return true;
}

bool EditorSession::pointAt (Instance& instance, int x, int y, std::FILE* err)
{
    // Window coordinates are offsets from the window's screen origin, e.g. origin (10, 10) and
    // step 100,40 give screen (110, 50).
    const auto origin = x11.windowOriginOnScreen (instance.window);
    const PixelPoint to { origin.x + x, origin.y + y };
    const auto screen = x11.screenSize();

    if (to.x < 0 || to.y < 0 || to.x >= screen.width || to.y >= screen.height)
    {
        std::fprintf (err, "vst2host: error: (%d, %d) of the window is off the %dx%d screen\n", x, y,
                      screen.width, screen.height);
        return false;
    }

    x11.movePointer (to);
    idleFor (0.05);
    return true;
}

void EditorSession::closeAll (bool reportTheOthers)
{
    // Closed in closingOrder; instances already closed are skipped.
    for (auto* instance : closingOrder())
    {
        if (instance->window == 0)
            continue;

        closeEditor (*instance);

        if (! reportTheOthers)
            continue;

        // When reportTheOthers is set, the editors still open are idled, then their get_rect and
        // window size are printed.
        idleFor (idleAfterClose);

        for (auto& other : instances)
            if (other->window != 0)
                report (*other);
    }
}

bool EditorSession::drag (Instance& instance, CornerDrag travel, std::FILE* err)
{
    // Raised first, so the pointer lands on this window and not on a neighbour over it.
    x11.raiseWindow (instance.window);

    const auto origin = x11.windowOriginOnScreen (instance.window);
    const auto size = x11.windowSize (instance.window);
    const auto screen = x11.screenSize();

    // Starts 6 px in from the bottom-right corner, e.g. a 400 x 300 window at (10, 10) gives (404,
    // 304).
    const PixelPoint from { origin.x + size.width - cornerInset, origin.y + size.height - cornerInset };
    const PixelPoint to { from.x + travel.dx, from.y + travel.dy };

    const auto onScreen = [&] (PixelPoint p) { return p.x >= 0 && p.y >= 0 && p.x < screen.width && p.y < screen.height; };

    // Both ends must be on the screen; the straight path between them then is too.
    if (! onScreen (from) || ! onScreen (to))
    {
        std::fprintf (err, "vst2host: error: the drag from (%d, %d) to (%d, %d) leaves the %dx%d screen\n",
                      from.x, from.y, to.x, to.y, screen.width, screen.height);
        return false;
    }

    std::fprintf (out, "editor %d drag %d %d %d %d\n", instance.number, from.x, from.y, to.x, to.y);

    // Rest on the handle first, so the plug-in sees the pointer enter it,
    // then move in steps with idle time between, as a hand does.
    x11.movePointer (from);
    idleFor (0.1);
    x11.pressButton();
    idleFor (0.1);

    constexpr int steps = 10;

    for (int step = 1; step <= steps; ++step)
    {
        // The integer steps dx * step / 10 land exactly on the target at step 10; a dx of 25 moves
        // through 2, 5, 7 and so on up to 25.
        x11.movePointer ({ from.x + travel.dx * step / steps, from.y + travel.dy * step / steps });
        idleFor (0.05);
    }

    x11.releaseButton();
    // Idles 0.3 s after the release, so a resize the drag caused can reach applySizeRequest before
    // report prints the sizes.
    idleFor (0.3);

    report (instance);
    return true;
}

void EditorSession::idleFor (double seconds)
{
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::duration_cast<std::chrono::steady_clock::duration> (
                                 std::chrono::duration<double> (seconds));

    // Rounds fall at start, +20 ms, +40 ms and so on while before end, so 0.1 s gives 5 rounds and
    // 0 s gives none. sleep_until returns at once for a time already past, so a slow round is
    // caught up and the count depends on the duration only.
    for (auto next = start; next < end; next += idleInterval)
    {
        std::this_thread::sleep_until (next);
        idleOnce();
    }
}

void EditorSession::idleOnce()
{
    for (auto& instance : instances)
    {
        // An instance with no window or no plug-in is neither idled nor counted.
        if (instance->window != 0 && instance->plugin != nullptr)
        {
            instance->plugin->dispatch (effEditIdle);
            ++idleCalls;
        }
    }
}

PixelSize EditorSession::editorRect (Instance& instance)
{
    ERect* rect = nullptr;
    // The plug-in fills in a pointer to its own ERect; if it leaves the pointer null, the default
    // size is returned.
    instance.plugin->dispatch (effEditGetRect, 0, 0, &rect);

    if (rect == nullptr)
        return {};

    // e.g. left 0, right 1252, top 0, bottom 760 gives 1252 x 760.
    return { rect->right - rect->left, rect->bottom - rect->top };
}

void EditorSession::report (Instance& instance)
{
    // Nothing is printed for an unloaded plug-in or a closed editor.
    if (instance.plugin == nullptr || instance.window == 0)
        return;

    const auto rect = editorRect (instance);
    const auto window = x11.windowSize (instance.window);
    std::fprintf (out, "editor %d get_rect %d %d\n", instance.number, rect.width, rect.height);
    std::fprintf (out, "editor %d window %d %d\n", instance.number, window.width, window.height);
}

void EditorSession::awaitWindow (Instance& instance, const std::string& name, int milliseconds)
{
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::milliseconds (milliseconds);
    const auto isShown = [&]
    {
        const auto names = shownWindowNames();
        return std::find (names.begin(), names.end(), name) != names.end();
    };

    // Looked for at every idle call: a window that is there ends the wait at once.
    for (auto next = start;; next += idleInterval)
    {
        // A bound of 0 makes exactly one check.
        const bool shown = isShown();
        const auto now = std::chrono::steady_clock::now();

        if (shown || now >= end)
        {
            const auto waited = std::chrono::duration_cast<std::chrono::milliseconds> (now - start).count();
            // e.g. editor 1 shown_after 40, followed by the quoted name.
            std::fprintf (out, "editor %d %s %lld %s\n", instance.number, shown ? "shown_after" : "not_shown_after",
                          static_cast<long long> (waited), quoted (name).c_str());
            return;
        }

        // Sleeps no later than end, so the last check falls at the bound rather than up to 20 ms
        // past it.
        std::this_thread::sleep_until (std::min (next, end));
        idleOnce();
    }
}

std::vector<std::string> EditorSession::shownWindowNames()
{
    std::vector<unsigned long> hostWindows;

    // Only the host windows of open editors are passed to the X query.
    for (auto& each : instances)
        if (each->window != 0)
            hostWindows.push_back (each->window);

    return x11.shownTopLevelWindowNames (hostWindows);
}

void EditorSession::reportWindowsOpen (Instance& instance)
{
    const auto names = shownWindowNames();
    // e.g. editor 2 windows_open 1, followed by the quoted name of the one shown window.
    std::string line = "editor " + std::to_string (instance.number) + " windows_open " + std::to_string (names.size());

    for (const auto& name : names)
        line += " " + quoted (name);

    std::fprintf (out, "%s\n", line.c_str());
}

bool EditorSession::applySizeRequest (AEffect* effect, int width, int height)
{
    for (auto& instance : instances)
    {
        // Matched by the AEffect pointer; instances that are unloaded or have no open editor are
        // passed over.
        if (instance->plugin == nullptr || instance->window == 0 || &instance->plugin->getEffect() != effect)
            continue;

        // The request is printed even when it is refused.
        std::fprintf (out, "editor %d size_request %d %d\n", instance->number, width, height);

        // An undrawable size is refused, and the window keeps its size.
        if (! isDrawableSize (width, height))
            return false;

        x11.resizeWindow (instance->window, { width, height });
        return true;
    }

    // A request from no known open editor is refused.
    return false;
}

std::vector<EditorSession::Instance*> EditorSession::closingOrder()
{
    // Raw pointers into instances, which owns them; they stay valid for as long as the session's
    // instances do.
    std::vector<Instance*> order;

    for (auto& instance : instances)
        order.push_back (instance.get());

    // The default is opening order; reversed, the last editor opened is the first to close and
    // unload.
    if (options.editor.closeLastOpenedFirst)
        std::reverse (order.begin(), order.end());

    return order;
}

} // namespace vst2host
