#pragma once

#include "Vst2Plugin.h"

#include <cstdio>

namespace vst2host
{

/**
    Prints what a host reads from a plug-in: its identity (key=value lines) and
    its parameters (tab-separated lines).

    Thread contract: the thread that drives the plug-in.
*/
class PluginReport
{
public:
    static void printInfo (Vst2Plugin& plugin, std::FILE* out);
    static void printParams (Vst2Plugin& plugin, std::FILE* out);

private:
    static void printPins (Vst2Plugin& plugin, std::FILE* out, bool inputs, int count);
    static void printArrangements (Vst2Plugin& plugin, std::FILE* out);
};

} // namespace vst2host
