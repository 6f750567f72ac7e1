// vst2host: a command-line VST 2.4 host for tests. See hostUsage() for the commands.

#include "HostOptions.h"
#include "HostSession.h"

#include <cstdio>
#include <string>

int main (int argc, char** argv)
{
    // Help is only recognised as the sole argument, and it exits with 0.
    if (argc == 2 && (std::string (argv[1]) == "--help" || std::string (argv[1]) == "-h"))
    {
        std::fputs (vst2host::hostUsage().c_str(), stdout);
        return 0;
    }

    vst2host::HostOptions options;
    std::string error;

    if (! vst2host::parseHostOptions (argc, argv, options, error))
    {
        std::fprintf (stderr, "vst2host: %s\n\n%s", error.c_str(), vst2host::hostUsage().c_str());
        // Bad arguments print the message and then the usage to stderr, with exit status 2.
        return 2;
    }

    // The session writes to stdout and stderr, and its result becomes the process exit status.
    return vst2host::HostSession::run (options, stdout, stderr);
}
