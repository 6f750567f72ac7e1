#pragma once

#include "engine/ClockFallbacks.h"
#include "engine/SeqQuietPhase.h"

/*
    The engine's beat clock. It counts the host's beats sample by sample, ends
    each beat at phase 1.0005 (a little after the host's boundary) and is pulled
    back to the host's beat position by alignToHost once per beat; every beat
    it reports opens a new window for the row clocks.

    Thread contract: every member function belongs to the audio thread (or to
    the thread that owns the clock before processing starts). A sample-rate
    change made elsewhere is staged by the engine and applied at a block start.
    Nothing here allocates or locks.
*/
class SeqMasterClock
{
public:
    static constexpr float wrapThreshold = 1.0005f;

    explicit SeqMasterClock (float sampleRate = ClockFallbacks::sampleRate);

    /** Tempo in bpm; 0 or less runs the clock at 120. */
    void setTempo (float tempo) noexcept;
    /** Sample rate in Hz; 0 or less is taken as 44100. */
    void setSampleRate (float rate) noexcept;

    /** Host beat position at the block's first sample. After a beat has ended,
        the first block that starts in the first half of a host beat sets the
        phase to the host's fraction. */
    void alignToHost (float ppq) noexcept;

    /** One sample; true when a beat ended at this sample. Inline: it runs
        at every sample of the step loop. */
    bool advance() noexcept
    {
        phase += increment;

        if (phase > wrapThreshold)
        {
            phase -= wrapThreshold;
            resyncPending = true;
            return true;
        }

        return false;
    }

    /** The phase for a run of samples that ends no beat, and its return. */
    SeqQuietPhase quietPhase() const noexcept { return { phase, increment, wrapThreshold }; }
    void resumeFrom (const SeqQuietPhase& run) noexcept { phase = run.phase; }

    /** Engine reset: phase 0, and the next block may re-align. */
    void restart() noexcept;

    float getSampleRate() const noexcept { return sampleRate; }
    float getTempo() const noexcept { return bpm; }
    float getPhase() const noexcept { return phase; }
    float getIncrement() const noexcept { return increment; }
    bool isResyncPending() const noexcept { return resyncPending; }

private:
    void updateIncrement() noexcept;

    float sampleRate;
    float bpm = ClockFallbacks::tempo;
    float phase = 0.0f;
    float increment;
    bool resyncPending = true;
};
