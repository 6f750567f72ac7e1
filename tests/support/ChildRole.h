#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

/** A part that a test executable plays when a test starts it again as a
    child process, for tests of what happens between processes (several
    plug-in instances in several hosts on one user's files). The child is the
    same program: main plays the role named in VKB_TEST_CHILD_ROLE in place
    of the tests, keeps the parent's HOME (so both work on the same per-user
    files) and exits with what the role returns. */
namespace child_role
{
using Body = int (*) (const std::vector<std::string>& arguments);

/** Makes a role known, at static initialisation:
    static const child_role::Registration registration ("name", &body); */
struct Registration
{
    Registration (const char* name, Body body);
};

/** main: the exit code of the role that VKB_TEST_CHILD_ROLE names, played
    with the command line's arguments; nothing when it names none. */
std::optional<int> playIfAsked (int argc, char** argv);

/** How a child's environment differs from the parent's: the variables it
    goes without and those it gets with a value of its own. */
struct Environment
{
    std::vector<std::string> without;
    std::vector<std::pair<std::string, std::string>> with;
};

/** Starts this executable again as the role, its standard input and output
    on the given descriptors (standard error stays the parent's), with the
    parent's environment as changed. Returns the child's process id, or -1
    when it could not be started. */
pid_t start (const std::string& role, const std::vector<std::string>& arguments, int stdinFd, int stdoutFd,
             const Environment& changes = {});

/** Waits for a child started here: its exit code, or -1 when it did not
    exit by itself. */
int waitFor (pid_t child);
} // namespace child_role
