#include "BenchRuntime.h"

#include <juce_events/juce_events.h>

#include <cstdlib>

namespace juce
{
// The framework's own message pump step (its Linux messaging code); the
// public loop functions need modal loops, which this build leaves off.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace
{
juce::ScopedJuceInitialiser_GUI* juceRuntime = nullptr;

void shutDown()
{
    if (juceRuntime == nullptr)
        return;

    delete juceRuntime;
    juceRuntime = nullptr;
    juce::File (getenv ("HOME")).deleteRecursively();
}
} // namespace

void BenchRuntime::start()
{
    if (juceRuntime != nullptr)
        return;

    const auto home = juce::File::createTempFile ("vkb-bench-home");
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
    juceRuntime = new juce::ScopedJuceInitialiser_GUI();
}

void BenchRuntime::shutDownAtExit()
{
    std::atexit (shutDown);
}

void BenchRuntime::dispatchPendingMessages()
{
    while (juce::dispatchNextMessageOnSystemQueue (true))
    {
    }
}
