#pragma once

#include "engine/ClockFallbacks.h"

/*
    One LFO's oscillator: a phase that advances every sample and a tick that
    reads one of six wave shapes at that phase and smooths it.

    Shapes: 0 half-wave sine, 1 triangle, 2 rising saw, 3 falling saw,
    4 square, 5 sample-and-hold. Shapes 0..4 interpolate 257-entry tables whose
    last entry closes the cycle; sample-and-hold draws a new value at the first
    tick after the phase wrapped. The output moves 5 % of the way to the wave's
    value per tick.

    The phase offset shifts the wave: it is added where the wave is read
    (wrapping into 0..1), so the rate does not depend on it.

    Thread contract: every member function belongs to the audio thread (or to
    the thread that owns the oscillator before processing starts); the owning
    handler applies staged parameter changes at block starts. Nothing here
    allocates or locks; the tables are shared and built before first use.
*/
class LfoOscillator
{
public:
    static constexpr int numShapes = 6;
    static constexpr int sampleAndHoldShape = 5;
    static constexpr int tableSize = 256;   // entries per table, plus one closing entry

    explicit LfoOscillator (float sampleRate = ClockFallbacks::sampleRate);

    /** One sample of phase advance. Inline: it runs at every sample of the step loop. */
    void advance() noexcept
    {
        phase += increment;

        if (phase > 1.0f)
            phase -= 1.0f;

        // Wraps are counted where the wave is read, so the phase offset also moves
        // the moment sample-and-hold draws. A wrap once noted stays noted until
        // a sample-and-hold tick takes it, so there is nothing to watch till then.
        if (! wrapped)
            watchReadWrap();
    }
    /** Computes the next smoothed output, stores and returns it. */
    float tick() noexcept;

    /** Puts the phase where the host's song position ppq (quarter notes) says a
        tempo-synchronised LFO is: frac(sampleRate * 60 / tempo * increment * ppq).
        A tempo of 0 or less is taken as 120; the phase always ends within 0..1. */
    void alignToSongPosition (float ppq, float sampleRate, float tempo) noexcept;

    void setSampleRate (float rate) noexcept;           // 0 or less: 44100
    float getSampleRate() const noexcept { return sampleRate; }
    void setIncrement (float cyclesPerSample) noexcept; // not finite: 0
    float getIncrement() const noexcept { return increment; }
    void setShape (int newShape) noexcept;              // limited to 0..5
    int getShape() const noexcept { return shape; }
    void setPhaseOffset (float cycles) noexcept;        // limited to 0..1
    float getPhaseOffset() const noexcept { return phaseOffset; }
    /** Sets the phase (wrapped into 0..1) without counting a wrap. */
    void setPhase (float cycles) noexcept;
    float getPhase() const noexcept { return phase; }

    float getOutput() const noexcept { return output; }
    float getHoldValue() const noexcept { return holdValue; }
    bool hasWrapped() const noexcept { return wrapped; }

private:
    float wrapRead (float p) const noexcept
    {
        const float read = p + phaseOffset;
        return read > 1.0f ? read - 1.0f : read;
    }

    void watchReadWrap() noexcept
    {
        const float read = wrapRead (phase);

        if (read < readPhase)
            wrapped = true;

        readPhase = read;
    }

    float sampleRate;
    int shape = 0;
    float increment;
    float phase = 0.0f;
    bool wrapped = false;
    float output = 0.0f;
    float phaseOffset = 0.0f;
    double holdState = 19.19191919191919;
    float holdValue = 0.0f;
    float readPhase = 0.0f;     // the read phase at the last sample, kept while no wrap is noted
};
