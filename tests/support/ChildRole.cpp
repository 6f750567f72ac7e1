/*
 * Lets a test executable start itself again as a child that plays a named role in place of the
 * tests. Roles register by name into a map at static initialisation. start spawns /proc/self/exe
 * with the name in VKB_TEST_CHILD_ROLE; the child's playIfAsked finds the role and returns its
 * exit code, which waitFor collects in the parent.
 */
#include "support/ChildRole.h"

#include <juce_events/juce_events.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <map>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace child_role
{
namespace
{
    const char* const roleVariable = "VKB_TEST_CHILD_ROLE";

    std::map<std::string, Body>& roles()
    {
        // A function-local static is built on first use, so registrations from other files' static
        // initialisers find it ready whatever order those run in.
        static std::map<std::string, Body> registered;
        return registered;
    }
}

Registration::Registration (const char* name, Body body)
{
    roles()[name] = body;
}

std::optional<int> playIfAsked (int argc, char** argv)
{
    const char* name = std::getenv (roleVariable);

    if (name == nullptr)
        return std::nullopt;

    const auto role = roles().find (name);

    // A name that no registration made exits with 2.
    if (role == roles().end())
        return 2;

    // As in the tests: the message manager exists for the whole run.
    const juce::ScopedJuceInitialiser_GUI juce;
    return role->second (std::vector<std::string> (argv + 1, argv + argc));
}

pid_t start (const std::string& role, const std::vector<std::string>& arguments, int stdinFd, int stdoutFd,
             const Environment& changes)
{
    // This executable again, with the parent's environment as changed and the role.
    const std::string self = "/proc/self/exe";
    // Each name listed here is dropped from the parent's environment: those to go without, the
    // role variable and each one given a new value, so none appears twice.
    std::vector<std::string> replaced (changes.without);
    replaced.emplace_back (roleVariable);

    for (const auto& [name, value] : changes.with)
        replaced.push_back (name);

    std::vector<std::string> environment;

    for (char** e = environ; *e != nullptr; ++e)
    {
        const std::string entry (*e);
        const auto name = entry.substr (0, entry.find ('='));

        if (std::find (replaced.begin(), replaced.end(), name) == replaced.end())
            environment.push_back (entry);
    }

    for (const auto& [name, value] : changes.with)
        environment.push_back (name + "=" + value);

    environment.push_back (std::string (roleVariable) + "=" + role);

    std::vector<char*> argv { const_cast<char*> (self.c_str()) };
    for (const auto& a : arguments)
        argv.push_back (const_cast<char*> (a.c_str()));
    argv.push_back (nullptr);

    std::vector<char*> envp;
    for (const auto& e : environment)
        envp.push_back (const_cast<char*> (e.c_str()));
    envp.push_back (nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init (&actions);
    posix_spawn_file_actions_adddup2 (&actions, stdinFd, 0);
    posix_spawn_file_actions_adddup2 (&actions, stdoutFd, 1);

    pid_t child = -1;
    // posix_spawn returns an error number rather than -1; the argv and envp pointers only need to
    // live until it returns.
    const auto failed = posix_spawn (&child, self.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy (&actions);
    return failed == 0 ? child : -1;
}

int waitFor (pid_t child)
{
    int status = 0;

    // An interrupted wait is retried; a child ended by a signal gives -1.
    while (::waitpid (child, &status, 0) < 0)
        if (errno != EINTR)
            return -1;

    return WIFEXITED (status) ? WEXITSTATUS (status) : -1;
}
} // namespace child_role
