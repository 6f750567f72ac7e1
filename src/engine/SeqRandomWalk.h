#pragma once

#include <juce_core/juce_core.h>

/*
    The state of a row's random walk: the row's window (the run of steps that
    begins at the start step and continues past step 15 at step 0) and the coin
    that moves the walk one position up or down at every step, turning back at
    the window's ends.

    Thread contract: owned by its SeqStepOrder and used only by the thread that
    drives that order (the audio thread while processing runs). Never
    allocates; nextStep is safe for the per-sample path.
*/
class SeqRandomWalk
{
public:
    static constexpr int maxSteps = 16;

    SeqRandomWalk();

    /** Sets the window's first step (0..15) and rebuilds the window's steps. */
    void setWindowStart (int start) noexcept;
    /** Sets the window's length (2..16) and rebuilds the window's steps. */
    void setWindowLength (int length) noexcept;

    /** One move of the walk from currentStep; returns the new step number (0..15).
        A current step outside the window is counted from the window start, so the
        first move after a restart may jump into the window. */
    int nextStep (int currentStep) noexcept;

    /** Restarts the coin's sequence from a seed, so that a run can be repeated exactly. */
    void seedRandom (juce::int64 seed) noexcept { random.setSeed (seed); }

    int getWindowStart() const noexcept { return windowStart; }
    int getWindowLength() const noexcept { return windowLength; }
    /** Step number at window position i (0 .. window length - 1). */
    int getWindowStep (int i) const noexcept { return windowSteps[i]; }

private:
    void rebuildWindowSteps() noexcept;

    int windowStart = 0;
    int windowLength = maxSteps;
    juce::Random random;
    int windowSteps[maxSteps];
};
