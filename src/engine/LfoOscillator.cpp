/*
 * Builds the five shared wave tables once and runs the per-tick reading of the oscillator. Each
 * tick reads the table at phase plus offset by linear interpolation, or a held random value for
 * sample-and-hold. It then moves the smoothed output toward that value. The setters limit their
 * inputs and re-sync the watched read phase, so a jump they cause is never counted as a wrap.
 */
#include "engine/LfoOscillator.h"
#include "engine/ClockFallbacks.h"

#include <algorithm>
#include <cmath>

namespace
{
    constexpr int numTables = LfoOscillator::sampleAndHoldShape;
    constexpr int tableEntries = LfoOscillator::tableSize + 1;

    // Entry 256 is the value at the end of the cycle: interpolating towards it
    // carries the saws and the square back to their start within the last
    // 1/256 of the cycle (the rising saw to 0, the falling saw and square to 1).
    struct WaveTables
    {
        float values[numTables][tableEntries];

        WaveTables()
        {
            const float twoPi = 6.28318530718f;
            const int half = LfoOscillator::tableSize / 2;

            for (int i = 0; i < LfoOscillator::tableSize; ++i)
            {
                const float x = (float) i;
                values[0][i] = std::sin (twoPi * x / 514.0f);
                // Rises from 0 to 1 at entry 128 and falls back toward 0 over the second half.
                values[1][i] = i <= half ? x / 128.0f : 2.0f - x / 128.0f;
                values[2][i] = x / 256.0f;
                values[3][i] = 1.0f - x / 256.0f;
                values[4][i] = i < half ? 1.0f : 0.0f;
            }

            values[0][LfoOscillator::tableSize] = std::sin (twoPi * (float) LfoOscillator::tableSize / 514.0f);
            values[1][LfoOscillator::tableSize] = 0.0f;
            values[2][LfoOscillator::tableSize] = 0.0f;
            values[3][LfoOscillator::tableSize] = 1.0f;
            values[4][LfoOscillator::tableSize] = 1.0f;
        }
    };

    const WaveTables& waveTables()
    {
        static const WaveTables tables;
        return tables;
    }

    using ClockFallbacks::validSampleRate;

    // frac(x) within 0..1 even where rounding or a non-finite value would leave it.
    float wrapUnit (float x) noexcept
    {
        // For example, -0.25 gives 0.75. A NaN or infinite input makes f NaN, which fails the test
        // and gives 0.
        const float f = x - std::floor (x);
        return (f >= 0.0f && f < 1.0f) ? f : 0.0f;
    }
}

// The increment divides by the already corrected rate; sampleRate is declared before increment, so
// it is initialised first.
LfoOscillator::LfoOscillator (float rate)
    : sampleRate (validSampleRate (rate)),
      increment (0.49012744f / sampleRate)
{
    waveTables();   // built here, never first on the audio thread
}

float LfoOscillator::tick() noexcept
{
    // A phase above 1 is brought back into range and counted as a wrap, like a wrap seen in
    // advance().
    if (phase > 1.0f)
    {
        phase -= 1.0f;
        wrapped = true;
    }

    const float read = wrapRead (phase);
    float value;

    if (shape == sampleAndHoldShape)
    {
        if (wrapped)
        {
            // The new state follows from the old by a fixed recurrence; dropping the integer part
            // keeps the held value within 0..1.
            holdState = 0.5 * holdState + 0.5 * (holdState + 19.0) * (holdState + 19.0);
            holdState -= std::floor (holdState);
            holdValue = (float) holdState;
        }

        value = holdValue;
        wrapped = false;
        readPhase = read;   // watched again from here
    }
    else
    {
        const float* table = waveTables().values[shape];
        // Scaling by 255.99 keeps x below 256, so i is at most 255 and i + 1 reaches the closing
        // entry. For example, read 0.5 gives i 127 and f 0.995.
        const float x = read * 255.99f;
        const int i = std::clamp ((int) x, 0, tableSize - 1);
        const float f = x - (float) i;
        value = (1.0f - f) * table[i] + f * table[i + 1];
    }

    // The output is 0.95 × output + 0.05 × value: from 0 toward 1 it reads 0.05, then 0.0975.
    output = (output * 19.0f + value) * 0.05f;

    // A decaying output within 1e-8 of zero is set to exactly 0.
    if ((double) output > -1.0e-8 && (double) output < 1.0e-8)
        output = 0.0f;

    return output;
}

void LfoOscillator::alignToSongPosition (float ppq, float hostSampleRate, float tempo) noexcept
{
    // Samples per quarter note × cycles per sample × quarter notes. At 48000 Hz and 120 BPM that
    // is 24000 samples; an increment of 1/24000 with ppq 2.5 gives 2.5 cycles, so the phase is
    // 0.5.
    const float cycles = validSampleRate (hostSampleRate) * 60.0f / ClockFallbacks::validTempo (tempo) * increment * ppq;
    setPhase (cycles);
}

void LfoOscillator::setSampleRate (float rate) noexcept
{
    sampleRate = validSampleRate (rate);
}

void LfoOscillator::setIncrement (float cyclesPerSample) noexcept
{
    // A NaN fails the test and gives 0. Keeping the increment below 1 lets advance()'s single
    // subtraction wrap the phase.
    increment = (cyclesPerSample >= 0.0f && cyclesPerSample < 1.0f) ? cyclesPerSample : 0.0f;
}

void LfoOscillator::setShape (int newShape) noexcept
{
    shape = std::clamp (newShape, 0, numShapes - 1);
}

void LfoOscillator::setPhaseOffset (float cycles) noexcept
{
    // The read phase is refreshed so that moving the offset is not taken as a wrap.
    phaseOffset = (cycles >= 0.0f && cycles <= 1.0f) ? cycles : (cycles > 1.0f ? 1.0f : 0.0f);
    readPhase = wrapRead (phase);
}

void LfoOscillator::setPhase (float cycles) noexcept
{
    phase = wrapUnit (cycles);
    readPhase = wrapRead (phase);
}
