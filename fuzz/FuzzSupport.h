#pragma once

#include <juce_events/juce_events.h>

#include <cstdio>
#include <cstdlib>

/** What every fuzzer sets up once: a HOME of its own (the readers find their
    files through it, and the user's real files stay untouched) and the
    message manager that a host would have. */
namespace vkbfuzz
{
inline void initialise()
{
    static bool done = false;

    if (done)
        return;

    done = true;

    const auto home = juce::File::createTempFile ("vkb-fuzz-home");
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

    // Kept for the whole run; the process ends without tearing JUCE down.
    static auto* juceInitialiser = new juce::ScopedJuceInitialiser_GUI();
    juce::ignoreUnused (juceInitialiser);
}

/** A broken invariant is a finding: report it and crash, so libFuzzer keeps the input. */
inline void require (bool condition, const char* what)
{
    if (! condition)
    {
        std::fprintf (stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

inline void writeFile (const juce::File& file, const uint8_t* data, size_t size)
{
    file.getParentDirectory().createDirectory();
    juce::FileOutputStream out (file);

    if (out.openedOk())
    {
        out.setPosition (0);
        out.truncate();
        out.write (data, size);
    }
}
} // namespace vkbfuzz
