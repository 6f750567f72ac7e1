#include <gtest/gtest.h>

#include <cstdlib>

#include <juce_events/juce_events.h>

#include "support/ChildRole.h"

// Every test executable starts here: HOME points at a fresh temporary folder
// before anything resolves a per-user path, so no test ever reads or writes
// the real user's settings, MIDI-learn table or presets. The message manager
// exists for the whole run, as it does inside a host.
//
// Without DISPLAY the framework would try ":0.0" and use whatever X server
// sits there; a socket path below /dev/null can name no server, so the tests
// run without a display, as scripts/test.sh runs them.
int main (int argc, char** argv)
{
    // Before a child plays its part too, as it starts the framework as well
    // (tests/editor/TestMainDisplayTest.cpp holds main to this).
    if (const char* display = std::getenv ("DISPLAY"); display == nullptr || *display == 0)
        setenv ("DISPLAY", "/dev/null/X0", 1);

    // Started again by a test as a child process: it plays its part on the
    // parent's per-user files, and runs no test.
    if (const auto exitCode = child_role::playIfAsked (argc, argv))
        return *exitCode;

    ::testing::InitGoogleTest (&argc, argv);

    const auto home = juce::File::createTempFile ("vkb-test-home");
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

    int result = 0;
    {
        juce::ScopedJuceInitialiser_GUI juce;
        result = RUN_ALL_TESTS();
    }

    home.deleteRecursively();
    return result;
}
