#pragma once

/** The sample rate and tempo that the clocks and the LFOs run at when they are
    given none (0 or less): before the host has told the plug-in, or when it
    reports nonsense. Pure functions: any thread. */
namespace ClockFallbacks
{
    constexpr float sampleRate = 44100.0f;
    constexpr float tempo = 120.0f;

    inline float validSampleRate (float rate) noexcept { return rate > 0.0f ? rate : sampleRate; }
    inline float validTempo (float bpm) noexcept       { return bpm > 0.0f ? bpm : tempo; }
}
