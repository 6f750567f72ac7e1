#include "engine/SeqMasterClock.h"
#include "engine/ClockFallbacks.h"

#include <cmath>

SeqMasterClock::SeqMasterClock (float rate)
    : sampleRate (ClockFallbacks::validSampleRate (rate)),
      increment (2.0f / sampleRate)
{
}

void SeqMasterClock::setTempo (float tempo) noexcept
{
    bpm = ClockFallbacks::validTempo (tempo);
    updateIncrement();
}

void SeqMasterClock::setSampleRate (float rate) noexcept
{
    sampleRate = ClockFallbacks::validSampleRate (rate);
    updateIncrement();
}

void SeqMasterClock::updateIncrement() noexcept
{
    increment = 1.0f / (60.0f / bpm * 4.0f * 0.25f) / sampleRate;
}

void SeqMasterClock::alignToHost (float ppq) noexcept
{
    if (ppq == 0.0f || ! resyncPending)
        return;

    // A block that starts in the second half of a beat leaves the clock running;
    // the beat about to end will be followed by a block in the first half.
    const float fraction = ppq - std::floor (ppq);

    if (fraction >= 0.0f && fraction < 0.5f)
    {
        phase = fraction;
        resyncPending = false;
    }
}

void SeqMasterClock::restart() noexcept
{
    phase = 0.0f;
    resyncPending = true;
}
