/*
 * Tunes and runs the engine's two LFOs. Changes are staged per LFO through a hand-over and applied
 * whole at block start: the settings are copied, the oscillator increment is recomputed from rate
 * knob, sync and tempo, and the derived class's routing flags are refreshed after a target change.
 * Per sample, each active LFO advances and, every 256 samples, ticks into its last value and may
 * emit one controller message.
 */
#include "engine/VkTarnic_LfoHandler.h"
#include "engine/ClockFallbacks.h"

#include <algorithm>
#include <cmath>

namespace
{
    bool isValidLfo (int lfo) noexcept { return lfo >= 0 && lfo < VkTarnic_LfoHandler::numLfos; }
}

// The oscillators read the member sampleRate, which is declared before them and so already holds
// the validated rate; the tempo is kept as given and validated only in retuneLfo.
VkTarnic_LfoHandler::VkTarnic_LfoHandler (float rate, float tempo)
    : sampleRate (ClockFallbacks::validSampleRate (rate)),
      bpm (tempo),
      oscillators { LfoOscillator (sampleRate), LfoOscillator (sampleRate) }
{
}

float VkTarnic_LfoHandler::getFreeRateHz (float knob) noexcept
{
    // The constants are ln 200 and ln 0.1: knob 0 gives 0.1 Hz, 0.5 gives about 1.41 Hz and 1
    // gives 20 Hz.
    return std::exp (5.2983174f * knob - 2.3025851f);
}

float VkTarnic_LfoHandler::getSyncRateHz (int index, float tempo) noexcept
{
    if (index < 0 || index >= numSyncRates)
        return 0.0f;

    // Eight bars down to one bar, then each note value from 1/2 to 1/32 as
    // dotted, straight and triplet; dotted uses 0.67, not 2/3.
    static constexpr float longDivisionBars[] = { 8.0f, 6.0f, 4.0f, 3.0f, 2.0f, 1.5f, 1.0f };
    constexpr int numLong = (int) (sizeof (longDivisionBars) / sizeof (longDivisionBars[0]));

    float bars = 1.0f;
    float factor = 1.0f;

    if (index < numLong)
    {
        bars = longDivisionBars[index];
    }
    else
    {
        const int noteValue = (index - numLong) / 3;
        const int variant = (index - numLong) % 3;
        bars = 0.5f / (float) (1 << noteValue);
        factor = variant == 0 ? 0.67f : (variant == 1 ? 1.0f : 1.5f);
    }

    // The rate is one over the division's length in seconds, times the factor. At 120 BPM, index 6
    // (one bar, 2 s) gives 0.5 Hz, index 8 (a straight half note) gives 1 Hz, index 7 (dotted)
    // gives 0.67 Hz and index 9 (triplet) gives 1.5 Hz.
    return 1.0f / (60.0f / tempo * 4.0f * bars) * factor;
}

void VkTarnic_LfoHandler::retuneLfo (int lfo) noexcept
{
    if (! isValidLfo (lfo))
        return;

    const auto& settings = lfoSettings[lfo];
    auto& oscillator = oscillators[lfo];

    // The knob is truncated to an index: 0.5 gives 10, and only 1 reaches 21.
    const float rate = settings.sync ? getSyncRateHz ((int) (21.0f * settings.rateKnob), ClockFallbacks::validTempo (bpm))
                                     : getFreeRateHz (settings.rateKnob);
    oscillator.setIncrement (rate / oscillator.getSampleRate());
}

void VkTarnic_LfoHandler::stageLfoParameter (int lfo, LfoParameters::Field field, float value) noexcept
{
    if (! isValidLfo (lfo))
        return;

    // update edits the newest staged set, so several fields changed before one block start arrive
    // there together.
    stagedParameters[lfo].update ([field, value] (LfoParameters& p) { p.set (field, value); });
}

void VkTarnic_LfoHandler::applyStagedLfoParameters() noexcept
{
    for (int lfo = 0; lfo < numLfos; ++lfo)
        if (stagedParameters[lfo].takeNewest())
            applyLfoParameters (lfo, stagedParameters[lfo].current());
}

void VkTarnic_LfoHandler::applyLfoParameters (int lfo, const LfoParameters& p) noexcept
{
    if (! isValidLfo (lfo))
        return;

    auto& settings = lfoSettings[lfo];
    auto& oscillator = oscillators[lfo];

    // Both comparisons are made before the copies below, which would make them always false.
    const bool rateChanged = p.rateKnob != settings.rateKnob || p.sync != settings.sync;
    const bool routingChanged = p.targetMenuMain != settings.targetMenuMain
                             || p.targetMenuSeq != settings.targetMenuSeq
                             || p.targetMenuMidi != settings.targetMenuMidi
                             || p.ccNumber != settings.ccNumber
                             || p.targetCode != settings.targetCode;

    settings.rateKnob = p.rateKnob;
    settings.sync = p.sync;
    settings.depth = p.depth;
    oscillator.setShape (p.shape);
    oscillator.setPhaseOffset (p.phaseOffset);

    // Retuning comes after the copy because retuneLfo reads the knob and sync from lfoSettings.
    if (rateChanged)
        retuneLfo (lfo);

    if (routingChanged)
    {
        // The code was resolved on the writer side, change by change.
        settings.targetMenuMain = p.targetMenuMain;
        settings.targetMenuSeq = p.targetMenuSeq;
        settings.targetMenuMidi = p.targetMenuMidi;
        settings.ccNumber = p.ccNumber;
        settings.targetCode = p.targetCode;
        settings.active = settings.targetCode != 0;

        // The overrides read the target codes from lfoSettings, so they run only after the copy.
        updateLfoPitchFlags();
        updateLfoGateFlags();
        updateLfoProbFlags();
        updateMidiOutputFlags();
    }
}

void VkTarnic_LfoHandler::setLfoSampleRate (float rate) noexcept
{
    sampleRate = ClockFallbacks::validSampleRate (rate);

    for (int lfo = 0; lfo < numLfos; ++lfo)
    {
        oscillators[lfo].setSampleRate (sampleRate);
        // Free LFOs are retuned too, since both kinds divide their rate by the sample rate.
        retuneLfo (lfo);
    }
}

void VkTarnic_LfoHandler::setLfoTempo (float tempo) noexcept
{
    bpm = tempo;

    for (int lfo = 0; lfo < numLfos; ++lfo)
        if (lfoSettings[lfo].sync)
            retuneLfo (lfo);
}

void VkTarnic_LfoHandler::alignSyncedLfos (float ppq, float hostSampleRate, float hostTempo) noexcept
{
    for (int lfo = 0; lfo < numLfos; ++lfo)
        if (lfoSettings[lfo].sync)
            oscillators[lfo].alignToSongPosition (ppq, hostSampleRate, hostTempo);
}

LfoControllerEvents VkTarnic_LfoHandler::advanceLfos() noexcept
{
    LfoControllerEvents sent;

    // LFO 0 runs first, so its message sits at index 0; each LFO adds at most one message.
    for (int lfo = 0; lfo < numLfos; ++lfo)
        if (advanceLfoPhase (lfoSettings[lfo], oscillators[lfo]))
            tickLfo (lfo, sent);

    return sent;
}

void VkTarnic_LfoHandler::tickLfo (int lfo, LfoControllerEvents& sent) noexcept
{
    auto& settings = lfoSettings[lfo];
    settings.lastValue = oscillators[lfo].tick();
    // advanceLfoPhase then reports the next tick on the 256th sample after this one, when it sees
    // a countdown of 1.
    settings.countdown = tickInterval;

    if (settings.targetCode == controllerTarget && settings.depth != 0.0f)
    {
        // Controller numbers above 127 go out as 127, never wrapped to bank select.
        auto& event = sent.events[sent.count++];
        event.controller = std::clamp (settings.ccNumber, 0, 127);
        // The depth's sign is dropped and the product truncated: depth -0.5 and value 0.8 give 50,
        // and a negative value clamps to 0.
        event.value = std::clamp ((int) (std::abs (settings.depth) * settings.lastValue * 127.0f), 0, 127);
    }
}

void VkTarnic_LfoHandler::tickLfosForStep() noexcept
{
    for (int lfo = 0; lfo < numLfos; ++lfo)
    {
        // Unlike advanceLfos, inactive LFOs tick too and no message is sent; the restarted
        // countdowns put the next per-sample tick 256 samples after the step.
        lfoSettings[lfo].lastValue = oscillators[lfo].tick();
        lfoSettings[lfo].countdown = tickInterval;
    }
}
