#pragma once

/*
    A clock's phase over a run of samples at which the clock completes
    nothing: each sample only adds the increment. The step loop copies one out
    of each clock for such a run, so that the phases stay in registers, tests
    completesAtNextSample before every sample and hands the phase back when the
    run ends (SeqStepLoop::advanceQuietSamples).

    Thread contract: a value; it belongs to the thread that copied it out.
*/
struct SeqQuietPhase
{
    float phase;
    float increment;
    float threshold;   // the clock completes a beat or a step once its phase passes this

    bool completesAtNextSample() const noexcept { return phase + increment > threshold; }
    void advance() noexcept { phase += increment; }
};
