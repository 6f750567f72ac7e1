#pragma once

#include "engine/ClockFallbacks.h"

#include <cstdint>

#include "engine/SeqQuietPhase.h"

/*
    A row's step clock. It runs at the row's speed (1/32 to 1/4 note, straight,
    triplet or dotted), lengthens and shortens alternate steps by the swing,
    and says when the row must step. Each master beat may open a new window
    (one beat, or two beats for 1/4T, three beats for the dotted speeds); the
    window's first step comes from the window start, the others from the phase,
    and a window never gets more steps than its speed allows, so a row loses a
    step rather than drift against the host's beat.

    Quirks that sample positions depend on: the dotted rate factor is 0.67 (not
    2/3), the triplet step-length factor 0.666666, and every value is computed
    in single precision in the order the rules give.

    Thread contract: every member function belongs to the audio thread (or to
    the thread that owns the clock before processing starts). Speed, swing and
    sample-rate changes made on other threads are staged as a Settings value
    through a SettingsHandover and applied whole with applySettings at the start
    of a block, so the clock is never seen half-retuned. Nothing here allocates
    or locks.
*/
class SeqRowClock
{
public:
    static constexpr int numSpeeds = 12;

    /** What parameter changes set on a row clock. */
    struct Settings
    {
        int speedIndex = 1;                 // 0..11 ("1/32" .. "1/4D")
        std::uint32_t speedChanges = 0;     // counts setSpeed calls: each restarts the window count
        float swingAmount = 0.0f;           // "brindle_swing_amount", 0..1
        float swingPolarity = 0.0f;         // "brindle_swing_polarity", 0..1
        float sampleRate = ClockFallbacks::sampleRate;

        /** Writer-side helper: a speed set, which restarts the window count
            when applied even if the index is unchanged. */
        void setSpeed (int index) noexcept { speedIndex = index; ++speedChanges; }
    };

    explicit SeqRowClock (float sampleRate = ClockFallbacks::sampleRate, float tempo = ClockFallbacks::tempo);

    //==============================================================================
    // Settings and retuning.
    void setSpeed (int speedIndex) noexcept;
    void setSwingAmount (float amount) noexcept;
    void setSwingPolarity (float polarity) noexcept;
    /** Tempo in bpm; 0 or less falls back to 120 so that the clock stays finite. */
    void setTempo (float tempo) noexcept;
    /** Sample rate in Hz; 0 or less falls back to 44100. Phase and window carry on. */
    void setSampleRate (float rate) noexcept;
    /** Recomputes increment, samplesPerStep and swing offset from rate, tempo and speed. */
    void updateIncrement() noexcept;

    /** Applies staged settings: changed rate, swing, and a speed set when the
        speed-change count differs from the last one applied. */
    void applySettings (const Settings& settings) noexcept;
    /** The clock's present settings, to seed a hand-over with (speed-change count
        included, so that seeding does not restart the window). */
    Settings getSettings() const noexcept;

    //==============================================================================
    // Per-sample operations, in the order the step loop calls them.
    // advance, takeStep and isStepDue are inline: they run at every sample
    // of the step loop.
    /** A master beat ended at this sample: counts the window down, restarting it when due. */
    void onMasterBeat() noexcept;

    /** One sample of phase, with swing. */
    void advance() noexcept
    {
        phase += increment;
        const float threshold = stepThreshold();

        if (phase > threshold)
            completeStep (threshold);
    }

    /** True when the row steps at this sample; clears the pending step. */
    bool takeStep() noexcept
    {
        if (! isStepDue())
            return false;

        stepPending = false;
        resyncPending = false;
        return true;
    }

    /** True when takeStep() would step the row now. */
    bool isStepDue() const noexcept { return stepPending || resyncPending; }

    /** The phase for a run of samples that completes no step, and its return. */
    SeqQuietPhase quietPhase() const noexcept { return { phase, increment, stepThreshold() }; }
    void resumeFrom (const SeqQuietPhase& run) noexcept { phase = run.phase; }

    /** Begins a new window: the row steps at the next opportunity. */
    void restartWindow() noexcept;

    //==============================================================================
    float getSampleRate() const noexcept { return sampleRate; }
    float getTempo() const noexcept { return bpm; }
    int getSpeedIndex() const noexcept { return speedIndex; }
    int getStepsPerWindow() const noexcept { return stepsPerWindow; }
    int getWindowStep() const noexcept { return windowStep; }
    int getWindowCounter() const noexcept { return windowCounter; }
    int getWindowKind() const noexcept { return windowKind; }
    bool isLongWindow() const noexcept { return longWindow; }
    float getPhase() const noexcept { return phase; }
    float getIncrement() const noexcept { return increment; }
    float getSwingAmount() const noexcept { return swingAmount; }
    int getSwingSign() const noexcept { return swingSign; }
    float getSwingOffset() const noexcept { return swingOffset; }
    bool isResyncPending() const noexcept { return resyncPending; }
    bool isStepPending() const noexcept { return stepPending; }
    /** Length of one step in samples at the current tempo and rate (row-1 gate). */
    float getSamplesPerStep() const noexcept { return samplesPerStep; }

private:
    void resetWindowCounter() noexcept;
    void completeStep (float threshold) noexcept;

    /** Phase at which the current step ends: the even step of a swing pair
        is lengthened by the swing, the odd one shortened by the offset its
        pair began with, so a pair always lasts two step lengths. */
    float stepThreshold() const noexcept
    {
        return (windowStep & 1) == 0 ? 1.0f + swingOffset : 1.0f - latchedSwingOffset;
    }

    float sampleRate;
    float bpm;
    int windowStep = 0;
    int stepsPerWindow = 4;
    int speedIndex = 1;
    float phase = 0.0f;
    float increment = 0.0f;
    float swingAmount = 0.0f;
    float swingOffset = 0.0f;
    float latchedSwingOffset = 0.0f;
    int swingSign = 1;
    int windowCounter = 0;
    int windowKind = 0;
    bool longWindow = false;
    bool resyncPending = true;
    bool stepPending = false;
    float samplesPerStep = 3000.0f;
    std::uint32_t appliedSpeedChanges = 0;
};
