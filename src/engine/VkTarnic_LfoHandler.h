#pragma once

#include "engine/LfoOscillator.h"
#include "engine/LfoParameters.h"
#include "engine/LfoSettings.h"
#include "engine/SettingsHandover.h"

/** A controller message an LFO sends at a tick; the caller adds the channel. */
struct LfoControllerEvent
{
    int controller = 0;   // 0..127
    int value = 0;        // 0..127
};

/** What advanceLfos sends at one sample: LFO 1's message first. */
struct LfoControllerEvents
{
    int count = 0;
    LfoControllerEvent events[2];
};

/*
    The engine's two LFOs: an oscillator and a settings block each, with the
    sample rate and tempo they are tuned to. The engine derives from this class
    and implements the four routing-flag updates that follow a target change.

    Thread contract
    - stageLfoParameter: the thread that applies settings (the engine calls
      it from its block start); lock-free towards the audio thread (see
      SettingsHandover).
    - Everything else: the audio thread, or the thread that owns the engine
      before processing starts. applyStagedLfoParameters belongs at the start
      of a block; advanceLfos, tickLfosForStep, tickDueAtNextSample,
      advanceLfoPhase and restoreLfoRun are the per-sample path and neither
      allocate nor lock.
*/
class VkTarnic_LfoHandler
{
public:
    static constexpr int numLfos = 2;
    static constexpr int numSyncRates = 22;
    static constexpr int tickInterval = 256;
    static constexpr int controllerTarget = 10;

    VkTarnic_LfoHandler (float sampleRate, float tempo);
    virtual ~VkTarnic_LfoHandler() = default;

    VkTarnic_LfoHandler (const VkTarnic_LfoHandler&) = delete;
    VkTarnic_LfoHandler& operator= (const VkTarnic_LfoHandler&) = delete;

    //==============================================================================
    // Routing-flag updates, called in this order after an LFO's target was resolved.
    virtual void updateLfoPitchFlags() = 0;
    virtual void updateLfoGateFlags() = 0;
    virtual void updateLfoProbFlags() = 0;
    virtual void updateMidiOutputFlags() = 0;

    //==============================================================================
    /** Free rate for a rate knob 0..1: 0.1 x 200^knob Hz. */
    static float getFreeRateHz (float knob) noexcept;
    /** Synchronised rate of division index 0 ("8Bar") .. 21 ("1/32T") at a tempo;
        an index outside 0..21 gives 0 Hz. */
    static float getSyncRateHz (int index, float tempo) noexcept;

    /** Sets an LFO's increment from its rate knob and sync mode (tempo 0 or less: 120). */
    void retuneLfo (int lfo) noexcept;

    //==============================================================================
    // Parameter changes.
    /** Stages one parameter's new value (real units) for the next
        applyStagedLfoParameters; the hand-over's only writer, the thread that
        applies settings (the engine's block start). */
    void stageLfoParameter (int lfo, LfoParameters::Field field, float value) noexcept;
    /** Block start: applies whatever was staged for either LFO since the last call. */
    void applyStagedLfoParameters() noexcept;
    /** Applies a complete parameter set to an LFO: retunes when rate or sync
        changed, resolves the routing when a target field changed. */
    void applyLfoParameters (int lfo, const LfoParameters& parameters) noexcept;

    //==============================================================================
    // Block frame.
    /** New sample rate for the handler and both oscillators (0 or less: 44100); retunes both. */
    void setLfoSampleRate (float rate) noexcept;
    /** New host tempo; retunes the synchronised LFOs. */
    void setLfoTempo (float tempo) noexcept;
    /** Re-aligns every synchronised LFO to the host's song position (quarter notes). */
    void alignSyncedLfos (float ppq, float hostSampleRate, float hostTempo) noexcept;

    //==============================================================================
    // Per-sample path.
    /** One sample of both LFOs (LFO 1 first): an active LFO advances and ticks
        every 256 samples; at a tick of a controller-target LFO with a depth,
        its controller message is returned. */
    LfoControllerEvents advanceLfos() noexcept;
    /** Row-1 step: ticks both LFOs into their last values and restarts both countdowns. */
    void tickLfosForStep() noexcept;

    // One LFO's per-sample step, on the handler's own state (advanceLfos) or
    // on copies that the step loop keeps in registers for a run of samples at
    // which nothing ticks (then put back with restoreLfoRun).
    /** True when the LFO ticks at its next sample. */
    static bool tickDueAtNextSample (const LfoSettings& settings) noexcept
    {
        return settings.active && settings.countdown <= 1;
    }

    /** One sample of an active LFO's phase and countdown; true when it ticks at this sample. */
    static bool advanceLfoPhase (LfoSettings& settings, LfoOscillator& oscillator) noexcept
    {
        if (! settings.active)
            return false;

        oscillator.advance();
        const int before = settings.countdown;
        settings.countdown = before - 1;
        return before <= 1;
    }

    /** Puts back what a run of samples moved: the oscillator and the countdown. */
    void restoreLfoRun (int lfo, const LfoSettings& settings, const LfoOscillator& oscillator) noexcept
    {
        lfoSettings[lfo].countdown = settings.countdown;
        oscillators[lfo] = oscillator;
    }

    //==============================================================================
    float getLfoSampleRate() const noexcept { return sampleRate; }
    float getLfoTempo() const noexcept { return bpm; }
    const LfoSettings& getLfoSettings (int lfo) const noexcept { return lfoSettings[lfo]; }
    const LfoOscillator& getLfoOscillator (int lfo) const noexcept { return oscillators[lfo]; }

protected:
    float sampleRate;
    float bpm;
    LfoOscillator oscillators[numLfos];
    LfoSettings lfoSettings[numLfos];

private:
    void tickLfo (int lfo, LfoControllerEvents& sent) noexcept;

    SettingsHandover<LfoParameters> stagedParameters[numLfos];
};
