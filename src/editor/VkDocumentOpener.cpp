#include "editor/VkDocumentOpener.h"

#include "editor/VkBrindle_PluginMenuPresetHandler.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
/** How the opened program is started: standard input and outputs on
    /dev/null, every other descriptor closed (not only those without
    close-on-exec: the host's libraries may not have marked theirs), signals
    unblocked and at their defaults, and a session of its own so that the
    host's terminal and process group do not reach it. */
struct VkSpawnSetup
{
    VkSpawnSetup()
    {
        ::posix_spawn_file_actions_init (&actions);
        ::posix_spawnattr_init (&attributes);

        sigset_t none, all;
        sigemptyset (&none);
        sigfillset (&all);

        ready = ::posix_spawn_file_actions_addopen (&actions, 0, "/dev/null", O_RDONLY, 0) == 0
                && ::posix_spawn_file_actions_addopen (&actions, 1, "/dev/null", O_WRONLY, 0) == 0
                && ::posix_spawn_file_actions_addopen (&actions, 2, "/dev/null", O_WRONLY, 0) == 0
                && ::posix_spawn_file_actions_addclosefrom_np (&actions, 3) == 0
                && ::posix_spawnattr_setsigmask (&attributes, &none) == 0
                && ::posix_spawnattr_setsigdefault (&attributes, &all) == 0
                && ::posix_spawnattr_setflags (&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF
                                                                | POSIX_SPAWN_SETSID) == 0;
    }

    ~VkSpawnSetup()
    {
        ::posix_spawn_file_actions_destroy (&actions);
        ::posix_spawnattr_destroy (&attributes);
    }

    VkSpawnSetup (const VkSpawnSetup&) = delete;
    VkSpawnSetup& operator= (const VkSpawnSetup&) = delete;

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    bool ready = false;
};

bool vkIsExecutableFile (const juce::String& path)
{
    struct stat info {};
    return ::stat (path.toRawUTF8(), &info) == 0 && S_ISREG (info.st_mode) && ::access (path.toRawUTF8(), X_OK) == 0;
}

/** The program's path: a name with a slash as it is, a bare name as the
    first executable file of that name in PATH; "" when there is none. */
juce::String vkProgramPath (const juce::String& program)
{
    if (program.isEmpty() || program.containsChar ('/'))
        return program;

    const auto* searchPath = std::getenv ("PATH");
    const auto folders = juce::StringArray::fromTokens (searchPath != nullptr ? searchPath : "/usr/bin:/bin", ":", {});

    for (const auto& folder : folders)
    {
        // A relative entry would make the host's working folder decide what runs.
        if (! folder.startsWithChar ('/'))
            continue;

        const auto candidate = folder + "/" + program;

        if (vkIsExecutableFile (candidate))
            return candidate;
    }

    return {};
}
} // namespace

VkDocumentOpener::VkDocumentOpener (juce::String programToStart, Launcher launcherToUse)
    : program (std::move (programToStart)), launcher (std::move (launcherToUse))
{
}

VkDocumentOpener::~VkDocumentOpener() = default;

bool VkDocumentOpener::openFolder (const juce::String& path)
{
    if (! juce::File::isAbsolutePath (path) || ! juce::File (path).isDirectory())
        return false;

    return start (juce::File (path).getFullPathName());
}

bool VkDocumentOpener::openAddress (const juce::String& address)
{
    using Handler = VkBrindle_PluginMenuPresetHandler;
    const bool isOurs = address == Handler::websiteAddress || address == Handler::manualAddress
                        || address == Handler::bugReportAddress;

    if (address.isEmpty() || ! isOurs || ! (address.startsWith ("https://") || address.startsWith ("http://")))
        return false;

    return start (address);
}

bool VkDocumentOpener::start (const juce::String& argument)
{
    const juce::StringArray arguments { program, argument };
    return launcher ? launcher (arguments) : startDetached (arguments);
}

bool VkDocumentOpener::startDetached (const juce::StringArray& arguments)
{
    const auto path = vkProgramPath (arguments[0]);

    if (path.isEmpty())
        return false;

    // Everything that allocates happens before the fork: after it, in a copy
    // of a host that may run many threads, the go-between only spawns and exits.
    std::vector<std::string> texts;
    for (const auto& argument : arguments)
        texts.push_back (argument.toStdString());

    std::vector<char*> argv;
    for (auto& text : texts)
        argv.push_back (text.data());
    argv.push_back (nullptr);

    const std::string programPath = path.toStdString();
    const VkSpawnSetup setup;

    if (! setup.ready)
        return false;

    const pid_t goBetween = ::fork();

    if (goBetween == 0)
    {
        pid_t started = 0;
        const int failed = ::posix_spawn (&started, programPath.c_str(), &setup.actions, &setup.attributes,
                                          argv.data(), environ);
        ::_exit (failed == 0 ? 0 : 1);
    }

    if (goBetween < 0)
        return false;

    int status = 0;
    pid_t waited = 0;

    while ((waited = ::waitpid (goBetween, &status, 0)) < 0 && errno == EINTR)
    {
    }

    // ECHILD: the host reaps its children itself (or ignores SIGCHLD), so the
    // go-between's answer is lost; it was started, which is all we know.
    if (waited < 0)
        return errno == ECHILD;

    return WIFEXITED (status) && WEXITSTATUS (status) == 0;
}
