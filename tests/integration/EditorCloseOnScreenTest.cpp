// The built plug-in in vst2host, driven by real clicks: with each of its
// menus, dialogs, message boxes and a tooltip open, the host closes the
// editor and unloads the plug-in in the orders hosts do. Nothing may crash,
// no sanitizer may report, the editor may leave no window inside the host's
// window, and the host must end cleanly. Where the thing open is a window of
// its own (a dialog, a prompt, a popup list, a tooltip), it must have been on
// the screen when the host closed or unloaded, or the case tested nothing.
//
// In a host, JUCE runs the plug-in's message loop from the host's idle calls
// while the editor is open and from a thread of its own once it has closed,
// so whatever the editor leaves behind runs on after it: only the built .so
// in a real host shows that. The host destroys its window right after each
// close, as some hosts do: the plug-in must make no X request on it after.
// Each run gets an X server of its own (Xvfb), so runs can go side by side.
//
// VKB_CLOSE_TEST_PLUGIN and VKB_CLOSE_TEST_HOST, when set, name the plug-in
// and the host to use (a sanitizer build of both, say).

#include "Vst2HostRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <thread>

#include <sched.h>

namespace editorclosetest
{

using vkbtest::TempDir;

std::string builtOrGiven (const char* variable, const char* built)
{
    const char* given = std::getenv (variable);
    return given != nullptr && *given != 0 ? given : built;
}

/** A user's HOME with, when asked, a preset folder holding presets the
    plug-in refuses (their names are all the menus and dialogs need). */
class CloseTestHome
{
public:
    explicit CloseTestHome (bool withPresetFolder)
    {
        const auto settings = home.file (".config/Velkor");
        const auto presets = home.file ("presets");
        [[maybe_unused]] const int made = std::system (("mkdir -p '" + settings + "' '" + presets + "'").c_str());

        vkbtest::writeFile (presets + "/refused.vkpreset", "<notapreset/>\n");
        vkbtest::writeFile (presets + "/second.vkpreset", "<notapreset/>\n");
        vkbtest::writeFile (settings + "/VK-Brindle.settings",
                            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VKBRINDLE"
                                + (withPresetFolder ? " presetLocation=\"" + presets + "\"" : std::string())
                                + "/>\n");
    }

    std::vector<std::string> environment() const { return { "HOME=" + home.path() }; }

private:
    TempDir home;
};

// Where things are in the editor's window at its first size, 1126 x 684.
namespace at
{
    const char* const menuButton = "480,21";
    const char* const presetButton = "637,21";
    const char* const midiLearnButton = "919,20";
    const char* const emptyHeader = "380,21";      // clicked first, so the window has the focus tooltips need
    const char* const speedCombo = "165,129";
    const char* const firstKnob = "254,90";
    const char* const customScaleButton = "410,571";
    const char* const scaleSaveButton = "365,636";
    const char* const scaleLoadButton = "410,636";
    const char* const copyBox = "595,667";         // has the tooltip "Copy from"
    const char* const copyBoxApproach = "590,660";

    // Plug-in menu items, with the menu open below its button.
    const char* const saveAsItem = "490,77";
    const char* const colorItem = "490,161";
    const char* const setFolderItem = "490,203";
    const char* const aboutItem = "490,413";

    const char* const refusedPresetItem = "582,48";   // first item of the preset menu
    const char* const saveDialogFileBox = "655,689";   // the save dialog is centred on the 1280 x 1024 screen
    const char* const saveDialogNewFolder = "392,728";
}

std::string step (const char* what, const char* where) { return std::string (what) + " " + where + "; "; }

std::string openPluginMenu() { return step ("click", at::menuButton) + "wait 300; "; }

struct OpenCase
{
    const char* name;
    bool withPresetFolder;
    std::string script;     // leaves the thing open

    // The windows (X window names) that must be on the screen when the host
    // first closes the editor or unloads the plug-in, so that a click that
    // came too early or missed fails the case instead of testing nothing.
    // None for the plug-in's own menus and message boxes: the editor draws
    // them inside its window, where the host sees no window of theirs.
    std::vector<std::string> shownAtClose = {};
};

// The windows' names.
namespace shown
{
    const char* const popupMenu = "menu";           // JUCE's own name for a menu on the desktop
    const char* const tooltip = "tooltip";
    const char* const savePresetDialog = "save preset as...";
    const char* const presetFolderDialog = "select Preset Folder of VK-Brindle";
    const char* const loadScaleDialog = "choose a custom scale preset";
    const char* const saveScaleDialog = "save custom scale as...";
    const char* const newFolderPrompt = "New Folder";
}

// Waits for a window of the plug-in's to be on the screen: a slow (sanitizer)
// build on a busy machine may take seconds to show one, and the wait ends as
// soon as it is there. One that never comes fails the case (shownAtClose).
std::string awaitShown (const char* name) { return std::string ("await \"") + name + "\" 10000; "; }

const std::vector<OpenCase>& openCases()
{
    static const std::vector<OpenCase> cases {
        { "plug-in menu", true, openPluginMenu() },
        { "Color submenu", true, openPluginMenu() + step ("move", at::colorItem) + "wait 700; " },
        { "preset menu", true, step ("click", at::presetButton) + "wait 300; " },
        { "combo box list", true, step ("click", at::speedCombo) + awaitShown (shown::popupMenu),
          { shown::popupMenu } },
        { "MIDI-learn popup", true,
          step ("click", at::midiLearnButton) + "wait 200; " + step ("rclick", at::firstKnob)
              + awaitShown (shown::popupMenu),
          { shown::popupMenu } },
        { "Save as dialog", true, openPluginMenu() + step ("click", at::saveAsItem) + awaitShown (shown::savePresetDialog),
          { shown::savePresetDialog } },
        { "preset folder dialog", true,
          openPluginMenu() + step ("click", at::setFolderItem) + awaitShown (shown::presetFolderDialog),
          { shown::presetFolderDialog } },
        { "custom scale Load dialog", true,
          step ("click", at::customScaleButton) + "wait 200; " + step ("click", at::scaleLoadButton)
              + awaitShown (shown::loadScaleDialog),
          { shown::loadScaleDialog } },
        { "custom scale Save dialog", true,
          step ("click", at::customScaleButton) + "wait 200; " + step ("click", at::scaleSaveButton)
              + awaitShown (shown::saveScaleDialog),
          { shown::saveScaleDialog } },
        { "refused preset message", true,
          step ("click", at::presetButton) + "wait 300; " + step ("click", at::refusedPresetItem) + "wait 400; " },
        { "no preset folder message", false, step ("click", at::presetButton) + "wait 400; " },
        { "overwrite question", true,
          openPluginMenu() + step ("click", at::saveAsItem) + awaitShown (shown::savePresetDialog)
              + step ("click", at::saveDialogFileBox) + "type refused; key Return; wait 500; " },
        // The plug-in menu is drawn inside the editor, where nothing can be
        // awaited: a slow (sanitizer) build on a busy machine needs longer
        // fixed waits to have the editor, then the menu, ready for the clicks.
        { "Save as dialog's New Folder prompt", true,
          "wait 1500; " + step ("click", at::menuButton) + "wait 800; " + step ("click", at::saveAsItem)
              + awaitShown (shown::savePresetDialog) + step ("click", at::saveDialogNewFolder)
              + awaitShown (shown::newFolderPrompt),
          { shown::savePresetDialog, shown::newFolderPrompt } },
        { "About box", true, openPluginMenu() + step ("click", at::aboutItem) + "wait 400; " },
        { "tooltip", true,
          step ("click", at::emptyHeader) + "wait 200; " + step ("move", at::copyBoxApproach) + "wait 100; "
              + step ("move", at::copyBox) + awaitShown (shown::tooltip), { shown::tooltip } },
    };

    return cases;
}

struct Ending
{
    const char* name;
    const char* script;
};

// The waits let whatever the closed editor left behind run on JUCE's own thread.
const Ending endings[] = {
    { "close, then unload", "close; wait 500; unload; wait 500" },
    { "unload with the editor open", "unload; wait 500" },
    { "close, reopen, then close and unload at once", "close; open; wait 300; close; unload; wait 500" },
};

/** The numbers of the "children" lines: windows left inside the host's window. */
std::vector<int> windowsLeft (const std::string& out)
{
    std::vector<int> counts;

    for (const auto& line : vkbtest::parseEditorLines (out))
        if (line.what == "children" && ! line.numbers.empty())
            counts.push_back (line.numbers.front());

    return counts;
}

/** The names of the windows the process had open on the screen when the
    host first closed the editor or unloaded the plug-in; nullopt when the
    host printed no such report. */
std::optional<std::vector<std::string>> windowsOpenAtFirstClose (const std::string& out)
{
    for (const auto& line : vkbtest::parseEditorLines (out))
        if (line.what == "windows_open")
            return line.texts;

    return std::nullopt;
}

/** The host's count of X errors about the windows it destroyed; -1 when it printed none. */
int errorsOnDestroyedWindows (const std::string& out)
{
    const auto values = vkbtest::parseKeyValues (out);
    const auto found = values.find ("x_errors_on_destroyed_windows");
    return found != values.end() ? std::atoi (found->second.c_str()) : -1;
}

bool hasSanitizerReport (const std::string& err)
{
    for (const char* mark : { "Sanitizer", "runtime error:" })
        if (err.find (mark) != std::string::npos)
            return true;

    return false;
}

/** An X server of the test's own (Xvfb, at the screen size the positions
    above assume), so that runs can go side by side without sharing a
    pointer. It is looked for from display 200 up: a desktop takes :0 and the
    numbers just above it, xvfb-run -a starts at 99, and a program that finds
    no DISPLAY tries :0, so none of them meets it. Xvfb refuses a number
    another server holds; the next one is tried then. Empty when none could
    be started. */
class PrivateDisplay
{
public:
    PrivateDisplay()
    {
        for (int display = firstDisplay; name.empty() && display < firstDisplay + displaysTried; ++display)
            start (display);
    }

    ~PrivateDisplay() { stop(); }

    PrivateDisplay (const PrivateDisplay&) = delete;
    PrivateDisplay& operator= (const PrivateDisplay&) = delete;

    const std::string& displayName() const { return name; }

private:
    static constexpr int firstDisplay = 200;
    static constexpr int displaysTried = 100;

    void start (int display)
    {
        // The shell prints its own pid, which becomes the server's, then the
        // server prints its display number once it is ready, or ends without
        // a word when the number is taken.
        const auto command = "sh -c 'echo $$; exec Xvfb :" + std::to_string (display)
                             + " -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null'";
        server = ::popen (command.c_str(), "r");
        if (server == nullptr)
            return;

        int ready = -1;
        if (std::fscanf (server, "%d %d", &pid, &ready) == 2 && ready == display)
            name = ":" + std::to_string (display);
        else
            stop();
    }

    // Until pclose has waited for it, the server's pid is still ours to signal.
    void stop()
    {
        if (pid > 0)
            ::kill (pid, SIGTERM);
        if (server != nullptr)
            ::pclose (server);

        server = nullptr;
        pid = -1;
    }

    std::FILE* server = nullptr;
    int pid = -1;
    std::string name;
};

/** Runs side by side: the runs mostly wait on the host's idle timer, but a
    sanitizer build's editor needs a core to open in time for the scripted
    clicks, so one run per two cores this process may use. */
int runsAtOnce (int runs)
{
    cpu_set_t cpus;
    const int usable = sched_getaffinity (0, sizeof (cpus), &cpus) == 0 ? CPU_COUNT (&cpus) : 1;
    return std::clamp (usable / 2, 1, runs);
}

struct CloseRun
{
    const OpenCase* open;
    const Ending* ending;
    vkbtest::HostRun result;
    bool hadDisplay = true;
};

TEST (EditorCloseOnScreen, ClosingAndUnloadingWithAnythingOpenLeavesNothingBehind)
{
    const auto host = builtOrGiven ("VKB_CLOSE_TEST_HOST", VKB_VST2HOST);
    const auto plugin = builtOrGiven ("VKB_CLOSE_TEST_PLUGIN", VKB_PLUGIN_SO);
    std::ostringstream failed;

    std::vector<CloseRun> runs;
    for (const auto& open : openCases())
        for (const auto& ending : endings)
            runs.push_back ({ &open, &ending, {} });

    std::atomic<size_t> next { 0 };
    std::vector<std::thread> workers;

    for (int w = runsAtOnce ((int) runs.size()); --w >= 0;)
    {
        workers.emplace_back ([&]
        {
            const PrivateDisplay display;

            for (size_t i; (i = next++) < runs.size();)
            {
                auto& run = runs[i];
                run.hadDisplay = ! display.displayName().empty();
                if (! run.hadDisplay)
                    continue;

                const CloseTestHome home (run.open->withPresetFolder);
                auto environment = home.environment();
                environment.push_back ("DISPLAY=" + display.displayName());
                run.result = vkbtest::runProgram (host, { "editor", plugin, "--idle", "0.5", "--script",
                                                          run.open->script + run.ending->script },
                                                  environment);
            }
        });
    }

    for (auto& worker : workers)
        worker.join();

    for (const auto& each : runs)
    {
        const auto& open = *each.open;
        const auto& ending = *each.ending;
        const auto& run = each.result;
        {
            SCOPED_TRACE (std::string (open.name) + "; " + ending.name);
            ASSERT_TRUE (each.hadDisplay) << "no X server (Xvfb) could be started for the run";

            const auto left = windowsLeft (run.out);
            const auto onScreen = windowsOpenAtFirstClose (run.out);
            const int xErrors = errorsOnDestroyedWindows (run.out);
            std::string missing;

            for (const auto& name : open.shownAtClose)
                if (! onScreen || std::find (onScreen->begin(), onScreen->end(), name) == onScreen->end())
                    missing += (missing.empty() ? "\"" : ", \"") + name + "\"";

            const bool clean = run.exitCode == 0 && ! hasSanitizerReport (run.err) && ! left.empty()
                               && std::all_of (left.begin(), left.end(), [] (int n) { return n == 0; })
                               && xErrors == 0 && missing.empty();

            EXPECT_EQ (run.exitCode, 0) << run.err;
            EXPECT_FALSE (hasSanitizerReport (run.err));
            EXPECT_FALSE (left.empty()) << "the host never got to close the editor:\n" << run.out;
            for (const int n : left)
                EXPECT_EQ (n, 0) << "windows left inside the host's window";
            EXPECT_NE (run.out.find ("idle_calls="), std::string::npos) << "the host did not end cleanly";
            EXPECT_EQ (xErrors, 0) << "X requests on windows the host had destroyed";
            EXPECT_TRUE (missing.empty()) << "not on the screen when the host closed or unloaded (the script's "
                                          << "click came too early or missed): " << missing << "\n" << run.out;

            if (! clean)
                failed << "  " << open.name << "; " << ending.name << ": exit " << run.exitCode << ", windows left "
                       << (left.empty() ? -1 : *std::max_element (left.begin(), left.end()))
                       << ", X errors on destroyed windows " << xErrors
                       << (missing.empty() ? std::string() : ", never opened: " + missing) << "\n";
        }
    }

    // One summary, so a run shows at a glance which cases fail.
    EXPECT_TRUE (failed.str().empty()) << "failing cases:\n" << failed.str();
}

} // namespace editorclosetest
