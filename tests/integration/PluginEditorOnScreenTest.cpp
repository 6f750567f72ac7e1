// The built plug-in's editor opened by vst2host in X11 windows: it opens at
// the window size stored in the per-user settings, survives idling, closing
// and reopening, and two instances' editors open at once close in either
// order without disturbing each other. Run under xvfb-run -a.

#include "Vst2HostRunner.h"

#include <gtest/gtest.h>

#include <cstdlib>

// This file's own names, apart from those of the files compiled with it.
namespace plugin_editor_on_screen_test
{

using namespace vkbtest;

namespace
{

using Size = std::vector<int>;

Size last (const std::vector<EditorLine>& lines)
{
    return lines.empty() ? Size {} : lines.back().numbers;
}

/** A HOME whose settings file stores the given window size (none: no file). */
class SettingsHome
{
public:
    explicit SettingsHome (const Size& stored = {})
    {
        if (stored.empty())
            return;

        const auto folder = home.file (".config/Velkor");
        [[maybe_unused]] const int made = std::system (("mkdir -p '" + folder + "'").c_str());
        writeFile (folder + "/VK-Brindle.settings",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VKBRINDLE window_width=\""
                       + std::to_string (stored[0]) + "\" window_height=\"" + std::to_string (stored[1]) + "\"/>\n");
    }

    std::vector<std::string> environment() const { return { "HOME=" + home.path() }; }

private:
    TempDir home;
};

/** Whether a size lies within the corner drag's limits on the design ratio
    1252 : 760, allowing the one pixel that rounding either side may cost. */
bool isOnDesignRatio (const Size& size)
{
    const long long w = size.at (0), h = size.at (1);
    return w >= 500 && w <= 6260 && h >= 304 && h <= 3800 && std::llabs (w * 760 - h * 1252) <= 1252 + 760;
}

TEST (PluginEditorOnScreen, OpensAtTheStoredSizeAndKeepsItWhileIdling)
{
    const struct { const char* name; Size stored, expected; } cases[] = {
        { "no settings file", {}, { 1126, 684 } },
        { "stored size", { 900, 547 }, { 900, 547 } },
        { "below the drag limits, applied as stored", { 400, 300 }, { 400, 300 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const SettingsHome home (c.stored);
        const auto run = runHost ({ "editor", VKB_PLUGIN_SO, "--idle", "1" }, home.environment());
        ASSERT_EQ (run.exitCode, 0) << run.err;
        const auto lines = parseEditorLines (run.out);

        EXPECT_EQ (last (editorLines (lines, "open", 1, "get_rect")), c.expected);
        EXPECT_EQ (last (editorLines (lines, "open", 1, "open")), (Size { 1 }));
        EXPECT_EQ (last (editorLines (lines, "open", 1, "window")), c.expected);
        EXPECT_EQ (last (editorLines (lines, "idle", 1, "get_rect")), c.expected);
        EXPECT_EQ (last (editorLines (lines, "idle", 1, "window")), c.expected);
        EXPECT_EQ (editorLines (lines, "close", 1, "close").size(), 1u);
    }
}

TEST (PluginEditorOnScreen, TwoInstancesCloseInEitherOrderAndReopen)
{
    for (const bool reverse : { false, true })
    {
        SCOPED_TRACE (reverse ? "last opened closes first" : "first opened closes first");
        const SettingsHome home ({ 900, 547 });
        std::vector<std::string> args { "editor", VKB_PLUGIN_SO, "--instances", "2", "--idle", "1", "--reopen" };
        if (reverse)
            args.push_back ("--close-reverse");

        const auto run = runHost (args, home.environment());
        ASSERT_EQ (run.exitCode, 0) << run.err;
        const auto lines = parseEditorLines (run.out);
        const int firstClosed = reverse ? 2 : 1, stillOpen = reverse ? 1 : 2;

        for (const int instance : { 1, 2 })
        {
            SCOPED_TRACE ("instance " + std::to_string (instance));
            EXPECT_EQ (last (editorLines (lines, "open", instance, "open")), (Size { 1 }));
            EXPECT_EQ (last (editorLines (lines, "idle", instance, "window")), (Size { 900, 547 }));
            EXPECT_EQ (last (editorLines (lines, "reopen", instance, "open")), (Size { 1 }));
            EXPECT_EQ (last (editorLines (lines, "reopen", instance, "get_rect")), (Size { 900, 547 }));
            EXPECT_EQ (last (editorLines (lines, "reopen", instance, "window")), (Size { 900, 547 }));
        }

        // The editor left open goes on answering after the other closed.
        const auto closes = editorLines (lines, "close", firstClosed, "close");
        ASSERT_EQ (closes.size(), 1u);
        EXPECT_EQ (last (editorLines (lines, "close", stillOpen, "get_rect")), (Size { 900, 547 }));
        EXPECT_EQ (last (editorLines (lines, "close", stillOpen, "window")), (Size { 900, 547 }));
    }
}

TEST (PluginEditorOnScreen, CornerDragKeepsWindowAndEditorAtTheSizeTheEditorAskedFor)
{
    const SettingsHome home ({ 900, 547 });
    const auto run = runHost ({ "editor", VKB_PLUGIN_SO, "--idle", "2", "--drag", "150,91", "--reopen" },
                              home.environment());
    ASSERT_EQ (run.exitCode, 0) << run.err;
    const auto lines = parseEditorLines (run.out);

    // The handle follows the pointer: the editor asks the host for each new size.
    const auto requests = editorLines (lines, "drag", 1, "size_request");
    ASSERT_FALSE (requests.empty()) << "the corner drag reached no handle";

    for (const auto& request : requests)
        EXPECT_TRUE (isOnDesignRatio (request.numbers)) << request.numbers.at (0) << " x " << request.numbers.at (1);

    // 150 x 91 further, on the ratio: within a pixel of 1050 x 638.
    const auto asked = last (requests);
    EXPECT_NEAR (asked.at (0), 1050, 2);
    EXPECT_NEAR (asked.at (1), 638, 2);

    // Whatever the editor asked for last is what the window and the editor have.
    EXPECT_EQ (last (editorLines (lines, "drag", 1, "window")), asked);
    EXPECT_EQ (last (editorLines (lines, "drag", 1, "get_rect")), asked);

    // Closed and opened again, the editor comes back and fills its window.
    EXPECT_EQ (editorLines (lines, "close", 1, "close").size(), 1u);
    EXPECT_EQ (last (editorLines (lines, "reopen", 1, "open")), (Size { 1 }));
    const auto reopened = last (editorLines (lines, "reopen", 1, "get_rect"));
    ASSERT_EQ (reopened.size(), 2u);
    EXPECT_EQ (last (editorLines (lines, "reopen", 1, "window")), reopened);
}

} // namespace
} // namespace plugin_editor_on_screen_test
