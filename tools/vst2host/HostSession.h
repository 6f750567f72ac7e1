#pragma once

#include "HostOptions.h"

#include <cstdio>

namespace vst2host
{

/**
    One invocation: loads the plug-in, opens it as a host does, runs the asked
    actions in their fixed order and closes it again.

    Thread contract: runs on the calling thread, which drives the plug-in.
*/
class HostSession
{
public:
    /** Returns the process exit status: 0 done, 1 the plug-in or a file could not be used. */
    static int run (const HostOptions& options, std::FILE* out, std::FILE* err);
};

} // namespace vst2host
