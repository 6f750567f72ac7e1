// The test executables run without a display (tests/support/TestMain.cpp):
// an unset or empty DISPLAY becomes a name no X server can hold, because with
// DISPLAY unset the framework would try ":0.0" and use whatever server sits
// there. scripts/test.sh sets DISPLAY itself, so only a test executable
// started again with DISPLAY unset or empty shows whether main still does it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include "support/ChildRole.h"

namespace test_main_display
{
/** Writes the DISPLAY it sees to its standard output, "unset" when it has none. */
int showDisplay (const std::vector<std::string>&)
{
    const char* display = std::getenv ("DISPLAY");
    const auto seen = display != nullptr ? "DISPLAY=" + std::string (display) : std::string ("unset");
    return ::write (1, seen.data(), seen.size()) == (ssize_t) seen.size() ? 0 : 3;
}

const child_role::Registration showDisplayRole ("show-display", &showDisplay);

/** What a child started with the environment changes writes, or nothing when
    it could not be started or did not end well within 30 s. */
std::optional<std::string> displaySeenBy (const child_role::Environment& changes)
{
    int out[2];

    if (::pipe2 (out, O_CLOEXEC) != 0)
        return std::nullopt;

    const int nothing = ::open ("/dev/null", O_RDONLY | O_CLOEXEC);
    const auto child = child_role::start ("show-display", {}, nothing, out[1], changes);
    ::close (nothing);
    ::close (out[1]);

    if (child <= 0)
    {
        ::close (out[0]);
        return std::nullopt;
    }

    std::string seen;
    bool ended = false;
    pollfd p { out[0], POLLIN, 0 };

    while (::poll (&p, 1, 30000) == 1)
    {
        char buffer[256];
        const auto n = ::read (out[0], buffer, sizeof (buffer));

        if (n <= 0)
        {
            ended = n == 0;
            break;
        }

        seen.append (buffer, (size_t) n);
    }

    ::close (out[0]);

    if (! ended)
        ::kill (child, SIGKILL);

    const auto exitCode = child_role::waitFor (child);
    return ended && exitCode == 0 ? std::optional<std::string> (seen) : std::nullopt;
}

TEST (TestMainDisplay, AnUnsetOrEmptyDisplayBecomesOneNoServerCanHoldAndAnyOtherIsKept)
{
    struct Case
    {
        const char* name;
        child_role::Environment changes;
        const char* seen;
    };

    const Case cases[] = {
        { "DISPLAY unset", { { "DISPLAY" }, {} }, "DISPLAY=/dev/null/X0" },
        { "DISPLAY empty", { {}, { { "DISPLAY", "" } } }, "DISPLAY=/dev/null/X0" },
        // Looks like a server's and is passed on as it is: the on-screen tests' case.
        { "DISPLAY of a server", { {}, { { "DISPLAY", ":4242" } } }, "DISPLAY=:4242" },
    };

    for (const auto& k : cases)
    {
        const auto seen = displaySeenBy (k.changes);
        ASSERT_TRUE (seen.has_value()) << k.name << ": the child did not start or end well";
        EXPECT_EQ (*seen, k.seen) << k.name;
    }
}
} // namespace test_main_display
