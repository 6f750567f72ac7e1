#pragma once

#include "engine/SeqRandomWalk.h"

#include <cstdint>

/*
    Turns a row's running step count into the number (0..15) of the step to
    play next, by the row's direction mode, length and start step.

    Modes: 0 forward, 1 reverse, 2 ping-pong, 3 ping-pong with repeated ends,
    4 random within the window, 5 random walk.

    Thread contract: every member function belongs to the audio thread (or to
    the thread that owns the order before processing starts). Parameter changes
    made on other threads are staged as a Settings value through a
    SettingsHandover and applied whole with applySettings at the start of a
    block, so nextStep never sees a length whose table is not built yet.
    Nothing here allocates or locks.
*/
class SeqStepOrder
{
public:
    static constexpr int maxSteps = 16;
    static constexpr int numModes = 6;

    /** Everything a parameter change can set on an order, in the order's own units. */
    struct Settings
    {
        int mode = 0;       // 0..5; values above 5 act as 5
        int length = 16;    // 2..16
        int startStep = 0;  // 0..15
    };

    SeqStepOrder();

    void setMode (int newMode) noexcept;
    void setLength (int newLength) noexcept;
    void setStartStep (int newStartStep) noexcept;

    /** Brings mode, length and start step to the given settings in one go. */
    void applySettings (const Settings& settings) noexcept;
    Settings getSettings() const noexcept { return { mode, length, startStep }; }

    /** The step to play for the row's step count (0 for the first step after a
        start or restart); it also becomes the current step. */
    int nextStep (int counter) noexcept;

    /** Re-trigger: the current step goes back to 0. The caller also sets the
        row's step count to -1 so that the next step is the order's first. */
    void restart() noexcept { currentStep = 0; }

    /** Restarts the random orders' sequences from a seed, so that a run can be repeated exactly. */
    void seedRandom (juce::int64 seed) noexcept
    {
        random.setSeed (seed);
        randomWalk.seedRandom (seed + 1);
    }

    int getCurrentStep() const noexcept { return currentStep; }
    int getMode() const noexcept { return mode; }
    int getLength() const noexcept { return length; }
    int getStartStep() const noexcept { return startStep; }

private:
    void rebuildTableForMode() noexcept;
    void rebuildPingPongTable() noexcept;
    void rebuildPingPongWithEndsTable() noexcept;

    int mode = 0;
    int currentStep = 0;
    int length = maxSteps;
    int startStep = 0;
    std::uint8_t pingPongTable[2 * maxSteps - 2];
    std::uint8_t pingPongWithEndsTable[2 * maxSteps];
    juce::Random random;
    SeqRandomWalk randomWalk;
};
