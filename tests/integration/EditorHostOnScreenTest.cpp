// vst2host's editor command, checked against the probe plug-in, whose editor
// resizes by a mouse drag and asks the host to follow: the host must open the
// window at the reported size, route each size request to the window of the
// plug-in that asked, apply it, and send idle calls so the editor sees the
// drag at all. Run under xvfb-run -a.

#include "Vst2HostRunner.h"

#include <gtest/gtest.h>

using namespace vkbtest;

namespace
{

using Size = std::vector<int>;

Size last (const std::vector<EditorLine>& lines)
{
    return lines.empty() ? Size {} : lines.back().numbers;
}

TEST (EditorHostOnScreen, DragsResizeTheWindowToEverySizeTheEditorAsksFor)
{
    // The probe starts at 320 x 200 and asks for its size plus the pointer's
    // travel; drags follow each other, so each starts at the last one's size.
    const struct { int dx, dy; Size expected; } drags[] = {
        { 60, 40, { 380, 240 } },
        { -50, -30, { 330, 210 } },
        { 30, -70, { 360, 140 } },
    };

    std::vector<std::string> args { "editor", VKB_PROBE_SO, "--idle", "0.2" };
    for (const auto& d : drags)
        args.insert (args.end(), { "--drag", std::to_string (d.dx) + "," + std::to_string (d.dy) });

    const auto run = runHost (args);
    ASSERT_EQ (run.exitCode, 0) << run.err;
    const auto lines = parseEditorLines (run.out);

    EXPECT_EQ (last (editorLines (lines, "open", 1, "get_rect")), (Size { 320, 200 }));
    EXPECT_EQ (last (editorLines (lines, "open", 1, "window")), (Size { 320, 200 }));

    // Split the drag phase at each drag: the requests it caused, then what
    // the window and the editor say afterwards.
    std::vector<std::vector<EditorLine>> perDrag;
    for (const auto& line : lines)
    {
        if (line.phase != "drag")
            continue;
        if (line.what == "drag")
            perDrag.emplace_back();
        else if (! perDrag.empty())
            perDrag.back().push_back (line);
    }

    ASSERT_EQ (perDrag.size(), std::size (drags));

    for (std::size_t i = 0; i < perDrag.size(); ++i)
    {
        SCOPED_TRACE ("drag " + std::to_string (i + 1));
        const auto requests = editorLines (perDrag[i], "drag", 1, "size_request");
        ASSERT_GE (requests.size(), 2u) << "the editor saw the pointer move in steps";
        EXPECT_EQ (last (requests), drags[i].expected);
        EXPECT_EQ (last (editorLines (perDrag[i], "drag", 1, "window")), drags[i].expected);
        EXPECT_EQ (last (editorLines (perDrag[i], "drag", 1, "get_rect")), drags[i].expected);
    }

    EXPECT_EQ (editorLines (lines, "close", 1, "close").size(), 1u);
}

TEST (EditorHostOnScreen, EachRequestResizesOnlyTheWindowOfTheEditorThatAsked)
{
    const auto run = runHost ({ "editor", VKB_PROBE_SO, "--instances", "2", "--idle", "0.2", "--drag", "40,30" });
    ASSERT_EQ (run.exitCode, 0) << run.err;
    const auto lines = parseEditorLines (run.out);

    // The host drags the last opened editor; the first one must not follow.
    EXPECT_EQ (last (editorLines (lines, "drag", 2, "window")), (Size { 360, 230 }));
    EXPECT_TRUE (editorLines (lines, "", 1, "size_request").empty());

    // The second editor, still open after the first closed, kept its new
    // size, and the first never changed.
    EXPECT_EQ (last (editorLines (lines, "close", 2, "window")), (Size { 360, 230 }));
    EXPECT_EQ (last (editorLines (lines, "", 1, "window")), (Size { 320, 200 }));
}

TEST (EditorHostOnScreen, DragThatWouldLeaveTheScreenIsRefused)
{
    const auto run = runHost ({ "editor", VKB_PROBE_SO, "--idle", "0", "--drag", "9000,0" });
    EXPECT_EQ (run.exitCode, 1);
    EXPECT_NE (run.err.find ("leaves the"), std::string::npos) << run.err;
    EXPECT_TRUE (editorLines (parseEditorLines (run.out), "", 1, "size_request").empty());
}

TEST (EditorHostWithoutDisplay, ReportsTheMissingDisplay)
{
    const auto run = runHost ({ "editor", VKB_PROBE_SO }, { "DISPLAY=" });
    EXPECT_EQ (run.exitCode, 1);
    EXPECT_NE (run.err.find ("X display"), std::string::npos) << run.err;
}

} // namespace

namespace editorhostscripttest
{

using Size = std::vector<int>;

TEST (EditorHostOnScreen, ScriptClosesReopensAndUnloadsWithTheEditorOpen)
{
    const auto run = runHost ({ "editor", VKB_PROBE_SO, "--idle", "0.1", "--script",
                                "click 20,20; close; wait 100; open; wait 100; unload; wait 100" });
    ASSERT_EQ (run.exitCode, 0) << run.err;
    const auto lines = parseEditorLines (run.out);

    // Each close and the unload report the windows left: none from the probe.
    EXPECT_EQ (editorLines (lines, "script", 1, "close").size(), 1u);
    EXPECT_EQ (editorLines (lines, "script", 1, "open").size(), 1u);
    EXPECT_EQ (editorLines (lines, "script", 1, "unload").size(), 1u);
    const auto left = editorLines (lines, "script", 1, "children");
    ASSERT_EQ (left.size(), 2u);
    for (const auto& line : left)
        EXPECT_EQ (line.numbers, (Size { 0 }));

    // Before the close and the unload, the windows of the process on the
    // screen: the probe opens none of its own, and the host's are left out.
    const auto shown = editorLines (lines, "script", 1, "windows_open");
    ASSERT_EQ (shown.size(), 2u);
    for (const auto& line : shown)
    {
        EXPECT_EQ (line.numbers, (Size { 0 }));
        EXPECT_TRUE (line.texts.empty());
    }

    // Nothing is left for the closing phase.
    EXPECT_TRUE (editorLines (lines, "close", 1, "close").empty());
}

// The probe shows its popup about half a second after a right-click, later
// than the click step idles: the close sees it only if the await waited for
// it, idling the editor all along, as only an idle call makes it appear.
TEST (EditorHostOnScreen, AwaitEndsAsSoonAsTheWindowIsOnTheScreen)
{
    constexpr int bound = 20000;
    const auto run = runHost ({ "editor", VKB_PROBE_SO, "--idle", "0.1", "--script",
                                "rclick 20,20; await \"probe popup\" " + std::to_string (bound) + "; close" });
    ASSERT_EQ (run.exitCode, 0) << run.err;
    const auto lines = parseEditorLines (run.out);

    const auto came = editorLines (lines, "script", 1, "shown_after");
    ASSERT_EQ (came.size(), 1u) << run.out;
    EXPECT_EQ (came[0].texts, (std::vector<std::string> { "probe popup" }));
    ASSERT_EQ (came[0].numbers.size(), 1u);
    EXPECT_LT (came[0].numbers[0], bound) << "the wait did not end when the window came";

    const auto shown = editorLines (lines, "script", 1, "windows_open");
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].texts, (std::vector<std::string> { "probe popup" }));
}

// A window that never comes ends the wait at its bound, and the script goes
// on, so the report at the close shows what was missing. The name holds a
// ';' and quotes, which stay part of it, as the report prints them.
TEST (EditorHostOnScreen, AwaitGoesOnAfterItsBoundWhenTheWindowNeverComes)
{
    const auto run = runHost ({ "editor", VKB_PROBE_SO, "--idle", "0.1", "--script",
                                "await \"no \\\"such\\\"; window\" 300; close" });
    ASSERT_EQ (run.exitCode, 0) << run.err;
    const auto lines = parseEditorLines (run.out);

    const auto missed = editorLines (lines, "script", 1, "not_shown_after");
    ASSERT_EQ (missed.size(), 1u) << run.out;
    EXPECT_EQ (missed[0].texts, (std::vector<std::string> { "no \"such\"; window" }));
    ASSERT_EQ (missed[0].numbers.size(), 1u);
    EXPECT_GE (missed[0].numbers[0], 300);
    EXPECT_NE (run.out.find ("step await \"no \\\"such\\\"; window\" 300\n"), std::string::npos) << run.out;
    EXPECT_EQ (editorLines (lines, "script", 1, "close").size(), 1u);
}

TEST (EditorHostScript, WindowNamesAreReadBackAsPrinted)
{
    const auto lines = parseEditorLines ("phase script\n"
                                         "editor 2 windows_open 3 \"save as...\" \"a \\\"b\\\" c\\\\d\" \"\"\n");
    ASSERT_EQ (lines.size(), 1u);
    EXPECT_EQ (lines[0].instance, 2);
    EXPECT_EQ (lines[0].what, "windows_open");
    EXPECT_EQ (lines[0].numbers, (Size { 3 }));
    EXPECT_EQ (lines[0].texts, (std::vector<std::string> { "save as...", "a \"b\" c\\d", "" }));
}

TEST (EditorHostScript, RefusesABadStepBeforeLoadingAnything)
{
    for (const char* script : { "jump 1,2", "click 1", "click 1,2,3", "wait -5", "wait soon", "close now", "key",
                                "await menu 100", "await \"menu\"", "await \"menu\" -1", "await \"menu 100",
                                "await \"menu\"100", "await \"a\\qb\" 100" })
    {
        SCOPED_TRACE (script);
        const auto run = runHost ({ "editor", VKB_PROBE_SO, "--script", script }, { "DISPLAY=" });
        EXPECT_EQ (run.exitCode, 2);
        EXPECT_NE (run.err.find ("bad script step"), std::string::npos) << run.err;
    }
}

} // namespace editorhostscripttest
