#include "engine/SeqRowClock.h"
#include "engine/ClockFallbacks.h"

#include <algorithm>

namespace
{
    // One row speed. w: note value as a fraction of a whole note; m: rate factor
    // of the increment; q x mPrime: step length in beats for samplesPerStep.
    struct Speed
    {
        float w;
        float m;
        float q;
        float mPrime;
        int stepsPerWindow;
        int windowKind;     // 0 one beat, 1 two beats, 2 three beats
    };

    // Speeds 0..3 are 1/32 .. 1/4, 4..7 their triplets, 8..11 their dotted forms.
    constexpr Speed makeSpeed (int index)
    {
        const int base = index % 4;
        const int family = index / 4;
        const float w = (float) (1 << base) / 32.0f;
        const float q = (float) (1 << base) * 0.125f;
        const int straightStepsPerBeat = 8 >> base;

        if (family == 0)
            return { w, 1.0f, q, 1.0f, straightStepsPerBeat, 0 };

        if (family == 1)
        {
            // A quarter-note triplet needs two beats for a whole number of steps.
            const int windowBeats = base == 3 ? 2 : 1;
            return { w, 1.5f, q, 0.666666f, windowBeats * straightStepsPerBeat * 3 / 2, base == 3 ? 1 : 0 };
        }

        // Dotted steps fill a three-beat window; the rate factor is 0.67, not 2/3.
        return { w, 0.67f, q, 1.5f, 2 * straightStepsPerBeat, 2 };
    }

    struct SpeedTable
    {
        Speed speeds[SeqRowClock::numSpeeds] {};

        constexpr SpeedTable()
        {
            for (int i = 0; i < SeqRowClock::numSpeeds; ++i)
                speeds[i] = makeSpeed (i);
        }
    };

    constexpr SpeedTable speedTable;

    using ClockFallbacks::validSampleRate;
    using ClockFallbacks::validTempo;
}

SeqRowClock::SeqRowClock (float rate, float tempo)
    : sampleRate (validSampleRate (rate)),
      bpm (validTempo (tempo))
{
    updateIncrement();
    windowCounter = 0;
}

void SeqRowClock::setSpeed (int newSpeedIndex) noexcept
{
    speedIndex = std::clamp (newSpeedIndex, 0, numSpeeds - 1);
    const auto& speed = speedTable.speeds[speedIndex];
    stepsPerWindow = speed.stepsPerWindow;
    windowKind = speed.windowKind;
    longWindow = speed.windowKind != 0;
    updateIncrement();
    resetWindowCounter();
    windowStep = 0;
}

void SeqRowClock::setSwingAmount (float amount) noexcept
{
    swingAmount = amount;
    swingOffset = (float) swingSign * (swingAmount * 0.6f);
}

void SeqRowClock::setSwingPolarity (float polarity) noexcept
{
    swingSign = polarity > 0.0f ? -1 : 1;
    swingOffset = (float) swingSign * (swingAmount * 0.6f);
}

void SeqRowClock::setTempo (float tempo) noexcept
{
    bpm = validTempo (tempo);
    updateIncrement();
}

void SeqRowClock::setSampleRate (float rate) noexcept
{
    sampleRate = validSampleRate (rate);
    updateIncrement();
}

void SeqRowClock::updateIncrement() noexcept
{
    const auto& speed = speedTable.speeds[speedIndex];
    const float tempo = validTempo (bpm);
    const float rate = validSampleRate (sampleRate);

    const float stepSeconds = 60.0f / tempo * 4.0f * speed.w;
    increment = 1.0f / stepSeconds * speed.m / rate;
    samplesPerStep = rate * 60.0f / tempo * (speed.q * speed.mPrime);
    swingOffset = (float) swingSign * (swingAmount * 0.6f);
}

void SeqRowClock::applySettings (const Settings& settings) noexcept
{
    if (validSampleRate (settings.sampleRate) != sampleRate)
        setSampleRate (settings.sampleRate);

    if (settings.swingAmount != swingAmount)
        setSwingAmount (settings.swingAmount);

    if ((settings.swingPolarity > 0.0f ? -1 : 1) != swingSign)
        setSwingPolarity (settings.swingPolarity);

    if (settings.speedChanges != appliedSpeedChanges)
    {
        appliedSpeedChanges = settings.speedChanges;
        setSpeed (settings.speedIndex);
    }
}

SeqRowClock::Settings SeqRowClock::getSettings() const noexcept
{
    Settings settings;
    settings.speedIndex = speedIndex;
    settings.speedChanges = appliedSpeedChanges;
    settings.swingAmount = swingAmount;
    settings.swingPolarity = swingSign < 0 ? 1.0f : 0.0f;
    settings.sampleRate = sampleRate;
    return settings;
}

void SeqRowClock::onMasterBeat() noexcept
{
    const int before = windowCounter;
    windowCounter -= 1;

    if (! longWindow || before <= 1)
        restartWindow();
}

void SeqRowClock::completeStep (float threshold) noexcept
{
    phase -= threshold;

    // The odd step uses the offset its pair began with, so a pair always
    // lasts two step lengths even when the swing moves inside it.
    if ((windowStep & 1) == 0)
        latchedSwingOffset = swingOffset;

    ++windowStep;
    stepPending = windowStep < stepsPerWindow;
}

void SeqRowClock::restartWindow() noexcept
{
    windowStep = 0;
    phase = 0.0f;
    resyncPending = true;
    stepPending = false;
    resetWindowCounter();
}

void SeqRowClock::resetWindowCounter() noexcept
{
    windowCounter = windowKind == 1 ? 2 : (windowKind == 2 ? 3 : 0);
}
