/*
 * Tests the LFO handler's free and synced rates, phase alignment, controller output, tick timing
 * and target routing by driving a small subclass of it. The subclass records which routing hooks
 * run and in what order. Its set helper stages one parameter and applies it at once, so each call
 * acts as one block's menu change. Rates are read back from an oscillator as increment × sample
 * rate. The expected synced rates come from a local table of divisions, not from the handler
 * itself.
 */
#include "engine/VkTarnic_LfoHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
    using Field = LfoParameters::Field;

    // Each override appends a tag to routingCalls instead of doing any routing. Tests can then
    // check which hooks ran and in what order.
    class TestLfoHandler : public VkTarnic_LfoHandler
    {
    public:
        explicit TestLfoHandler (float rate = 48000.0f, float tempo = 120.0f) : VkTarnic_LfoHandler (rate, tempo) {}

        void updateLfoPitchFlags() override { routingCalls.push_back ("pitch"); }
        void updateLfoGateFlags() override { routingCalls.push_back ("gate"); }
        void updateLfoProbFlags() override { routingCalls.push_back ("prob"); }
        void updateMidiOutputFlags() override { routingCalls.push_back ("midi"); }

        void set (int lfo, Field field, float value)
        {
            // Staging and applying belong together. A staged value is not seen by the handler
            // until applyStagedLfoParameters runs.
            stageLfoParameter (lfo, field, value);
            applyStagedLfoParameters();
        }

        // An oscillator stores its rate as a phase step per sample, so Hz is that step times the
        // sample rate. For example, 2 Hz at 48000 Hz is a step of 2/48000.
        float rateHz (int lfo) const { return getLfoOscillator (lfo).getIncrement() * getLfoOscillator (lfo).getSampleRate(); }
        // Gives write access to an oscillator, so a test can force its phase or step directly.
        LfoOscillator& oscillator (int lfo) { return oscillators[lfo]; }

        std::vector<std::string> routingCalls;
    };

    // The synced divisions: bars of 4 beats and the factor (dotted 0.67, triplet 1.5).
    struct Division { const char* name; double bars; double factor; };
    const Division divisions[VkTarnic_LfoHandler::numSyncRates] = {
        { "8Bar", 8, 1 },          { "6Bar", 6, 1 },        { "4Bar", 4, 1 },         { "3Bar", 3, 1 },
        { "2Bar", 2, 1 },          { "1.5Bar", 1.5, 1 },    { "1Bar", 1, 1 },         { "1/2D", 0.5, 0.67 },
        { "1/2", 0.5, 1 },         { "1/2T", 0.5, 1.5 },    { "1/4D", 0.25, 0.67 },   { "1/4", 0.25, 1 },
        { "1/4T", 0.25, 1.5 },     { "1/8D", 0.125, 0.67 }, { "1/8", 0.125, 1 },      { "1/8T", 0.125, 1.5 },
        { "1/16D", 0.0625, 0.67 }, { "1/16", 0.0625, 1 },   { "1/16T", 0.0625, 1.5 }, { "1/32D", 0.03125, 0.67 },
        { "1/32", 0.03125, 1 },    { "1/32T", 0.03125, 1.5 },
    };

    // 240 is 60 seconds times 4 beats per bar, so tempo/(240 × bars) is cycles per second. For
    // example, "1/4" at 120 gives 120/(240 × 0.25) = 2 Hz, and "1/4D" gives 2 × 0.67 = 1.34 Hz.
    double divisionHz (int index, double tempo) { return tempo / (240.0 * divisions[index].bars) * divisions[index].factor; }
}

TEST (VkTarnic_LfoHandler, FreeRateRisesFromATenthToTwentyHertz)
{
    // The free rate is 0.1 × 200^knob, so knob 0 gives 0.1 Hz and knob 1 gives 20 Hz. The
    // tolerance grows with the rate, so it stays a relative error of 2e-6.
    for (float knob : { 0.0f, 0.3f, 0.5f, 0.77f, 1.0f })
        EXPECT_NEAR (VkTarnic_LfoHandler::getFreeRateHz (knob), 0.1 * std::pow (200.0, knob), 2.0e-6 * std::pow (200.0, knob))
            << "knob " << knob;

    TestLfoHandler handler;
    // 0.1 × 200^0.3 ≈ 0.1 × 4.901. The handler must pass that same rate on to its oscillator.
    handler.set (0, Field::rate, 0.3f);
    EXPECT_NEAR (handler.rateHz (0), 0.4901, 1.0e-4);
    // 200^0.5 = √200 ≈ 14.14, so the midpoint of the knob gives about 1.414 Hz.
    handler.set (0, Field::rate, 0.5f);
    EXPECT_NEAR (handler.rateHz (0), 1.414, 1.0e-3);
    handler.set (0, Field::rate, 1.0f);
    EXPECT_NEAR (handler.rateHz (0), 20.0, 1.0e-4);
}

TEST (VkTarnic_LfoHandler, EverySyncDivisionRunsAtItsShareOfTheTempo)
{
    // Covers all 22 divisions at three tempos, including one that is not a whole number, each
    // within a relative 1e-6.
    for (float tempo : { 120.0f, 90.0f, 173.5f })
        for (int index = 0; index < VkTarnic_LfoHandler::numSyncRates; ++index)
            EXPECT_NEAR (VkTarnic_LfoHandler::getSyncRateHz (index, tempo), divisionHz (index, tempo), 1.0e-6 * divisionHz (index, tempo))
                << divisions[index].name << " at " << tempo;

    EXPECT_FLOAT_EQ (VkTarnic_LfoHandler::getSyncRateHz (10, 120.0f), 1.34f);   // "1/4D", not 1.333
    // Indices below 0 or at numSyncRates and above give 0 Hz rather than reading past the table.
    EXPECT_EQ (VkTarnic_LfoHandler::getSyncRateHz (-1, 120.0f), 0.0f);
    EXPECT_EQ (VkTarnic_LfoHandler::getSyncRateHz (22, 120.0f), 0.0f);
}

TEST (VkTarnic_LfoHandler, SyncedRateKnobPicksTheDivisionByTwentyOneSteps)
{
    struct Case { float knob; double hz; };
    // Each expected rate is that of the division at the whole part of knob × 21. For example, 0.5
    // → 10.5 → index 10, "1/4D", 1.34 Hz; 0.6 → 12.6 → index 12, "1/4T", 3 Hz; 1.0 → 21, "1/32T",
    // 24 Hz.
    for (auto c : { Case { 0.0f, 0.0625 }, Case { 0.3f, 0.5 }, Case { 0.5f, 1.34 }, Case { 0.6f, 3.0 }, Case { 1.0f, 24.0 } })
    {
        TestLfoHandler handler;
        handler.set (0, Field::rateSync, 1.0f);
        handler.set (0, Field::rate, c.knob);
        EXPECT_NEAR (handler.rateHz (0), c.hz, 1.0e-4 * c.hz) << "knob " << c.knob;
    }
}

TEST (VkTarnic_LfoHandler, TwoSyncedLfosRunAtTheirOwnKnobs)
{
    // Both LFOs are synced. Their different knobs (index 6 → 0.5 Hz, index 12 → 3 Hz) must not
    // leak into each other.
    TestLfoHandler handler;
    handler.set (0, Field::rateSync, 1.0f);
    handler.set (1, Field::rateSync, 1.0f);
    handler.set (0, Field::rate, 0.3f);
    handler.set (1, Field::rate, 0.6f);
    EXPECT_NEAR (handler.rateHz (0), 0.5, 1.0e-5);
    EXPECT_NEAR (handler.rateHz (1), 3.0, 1.0e-4);
}

TEST (VkTarnic_LfoHandler, SyncedLfoFollowsTempoAndKeepsItsDivisionAtANewSampleRate)
{
    TestLfoHandler handler (44100.0f, 120.0f);
    handler.set (0, Field::rateSync, 1.0f);
    // 11/21 × 21 = 11 selects "1/4", which is 2 Hz at 120.
    handler.set (0, Field::rate, 11.0f / 21.0f);   // "1/4"
    handler.set (1, Field::rate, 0.5f);            // free
    EXPECT_NEAR (handler.rateHz (0), 2.0, 1.0e-5);

    // A synced LFO scales with tempo: "1/4" at 180 is 180/60 = 3 Hz. LFO 1 is free and must keep
    // 1.414 Hz.
    handler.setLfoTempo (180.0f);
    EXPECT_NEAR (handler.rateHz (0), 3.0, 1.0e-5);
    EXPECT_NEAR (handler.rateHz (1), 1.414, 1.0e-3);

    // After a sample-rate change the synced LFO keeps 3 Hz, so its step becomes 3/96000. The free
    // LFO also keeps its Hz.
    handler.setLfoSampleRate (96000.0f);
    EXPECT_EQ (handler.getLfoOscillator (0).getSampleRate(), 96000.0f);
    EXPECT_NEAR (handler.getLfoOscillator (0).getIncrement(), 3.0 / 96000.0, 1.0e-10);
    EXPECT_NEAR (handler.rateHz (1), 1.414, 1.0e-3);

    // A sample rate of 0 is ignored: both the handler's rate and the oscillators keep 44100.
    handler.setLfoSampleRate (0.0f);
    EXPECT_EQ (handler.getLfoSampleRate(), 44100.0f);
    EXPECT_EQ (handler.getLfoOscillator (1).getSampleRate(), 44100.0f);
}

TEST (VkTarnic_LfoHandler, SyncedLfoAtATempoOfZeroRunsAndAlignsAsAt120)
{
    TestLfoHandler handler;
    handler.set (0, Field::rateSync, 1.0f);
    // Index 12 is "1/4T", 3 Hz at the default tempo of 120.
    handler.set (0, Field::rate, 0.6f);
    const float at120 = handler.getLfoOscillator (0).getIncrement();

    // Tempo 0 leaves the step as it was at 120 rather than stopping the LFO.
    handler.setLfoTempo (0.0f);
    EXPECT_EQ (handler.getLfoOscillator (0).getIncrement(), at120);

    // At tempo 0 alignment also uses 120. There "1/4T" does 3 Hz / 2 beats per second = 1.5 cycles
    // per beat, so beat 9.4 gives fmod(14.1, 1) = 0.1.
    handler.alignSyncedLfos (9.4f, 48000.0f, 0.0f);
    const float phase = handler.getLfoOscillator (0).getPhase();
    EXPECT_TRUE (phase >= 0.0f && phase < 1.0f);
    EXPECT_NEAR (phase, std::fmod (9.4 * 1.5, 1.0), 1.0e-3);   // "1/4T": 1.5 cycles per beat
}

TEST (VkTarnic_LfoHandler, OnlySyncedLfosAreAligned)
{
    TestLfoHandler handler;
    handler.set (0, Field::rateSync, 1.0f);
    // "1/4" at 120 is one cycle per beat, so alignment at beat 4.3 must give phase 0.3.
    handler.set (0, Field::rate, 11.0f / 21.0f);
    handler.oscillator (1).setPhase (0.9f);

    // LFO 1 has no sync, so its hand-set phase 0.9 must survive alignment untouched.
    handler.alignSyncedLfos (4.3f, 48000.0f, 120.0f);
    EXPECT_NEAR (handler.getLfoOscillator (0).getPhase(), 0.3, 1.0e-4);
    EXPECT_EQ (handler.getLfoOscillator (1).getPhase(), 0.9f);
}

TEST (VkTarnic_LfoHandler, ControllerTargetSendsItsSmoothedValueEvery256Samples)
{
    // Depth is centred on knob 0.5, so 0.9 and 0.1 give +0.8 and −0.8. The expected values use 0.8
    // for both, so the sign must not change what is sent.
    for (float depthKnob : { 0.9f, 0.1f })   // depth +0.8 and -0.8 send the same values
    {
        TestLfoHandler handler;
        handler.set (0, Field::shape, 0.4f);           // rising saw
        handler.set (0, Field::depth, depthKnob);
        handler.set (0, Field::targetCc, 74.0f);
        handler.set (0, Field::targetMain, 3.0f);
        // One cycle per 4096 samples makes the 16 ticks, 256 apart, cover exactly one saw cycle.
        handler.oscillator (0).setIncrement (1.0f / 4096.0f);

        std::vector<long> at;
        std::vector<int> values;
        for (long t = 0; t < 4096; ++t)
        {
            const auto sent = handler.advanceLfos();
            for (int i = 0; i < sent.count; ++i)
            {
                EXPECT_EQ (sent.events[i].controller, 74);
                at.push_back (t);
                values.push_back (sent.events[i].value);
            }
        }

        ASSERT_EQ (at.size(), 16u);
        double output = 0.0;
        for (size_t n = 0; n < at.size(); ++n)
        {
            EXPECT_EQ (at[n], (long) n * 256);   // the first running sample ticks at once
            // Phase is (t + 1)/4096 because the oscillator steps before it is read. So the tick at
            // t = 0 already sees phase 1/4096.
            const double phase = (256.0 * n + 1.0) / 4096.0;
            const double x = phase * 255.99;
            const int i = (int) x;
            // The expected value interpolates linearly between i and i + 1, divides by 256, and
            // then smooths it. Old output counts 19 × 0.05 = 0.95 and the new sample 0.05. At tick
            // 0, x = 0.0625 and output ≈ 1.2e-5, so the value sent is 0.
            output = (output * 19.0 + ((1.0 - (x - i)) * i + (x - i) * (i + 1)) / 256.0) * 0.05;
            EXPECT_EQ (values[n], (int) (0.8 * output * 127.0)) << "tick " << n;
        }
    }
}

TEST (VkTarnic_LfoHandler, ControllerNumbersAbove127SendController127)
{
    TestLfoHandler handler;
    // Knob 1.0 is depth +1. Phase 0.5 gives a nonzero value, so the first advance, which ticks at
    // once, sends one event.
    handler.set (1, Field::depth, 1.0f);
    handler.set (1, Field::targetMain, 3.0f);
    handler.set (1, Field::targetCc, 128.0f);
    handler.oscillator (1).setPhase (0.5f);

    const auto sent = handler.advanceLfos();
    ASSERT_EQ (sent.count, 1);
    // Controller 128 is out of MIDI range and is sent as 127 instead.
    EXPECT_EQ (sent.events[0].controller, 127);
}

TEST (VkTarnic_LfoHandler, DepthZeroSendsNoController)
{
    TestLfoHandler handler;
    // Knob 0.5 is depth 0. The LFO still counts as active with a target set, but no advance in
    // 1024 samples may send anything.
    handler.set (0, Field::depth, 0.5f);
    handler.set (0, Field::targetMain, 4.0f);
    for (int t = 0; t < 1024; ++t)
        ASSERT_EQ (handler.advanceLfos().count, 0);
    EXPECT_TRUE (handler.getLfoSettings (0).active);
}

TEST (VkTarnic_LfoHandler, InactiveLfoStandsStillAndChangesOnlyAtRowOneSteps)
{
    TestLfoHandler handler;
    // With no target the LFO is inactive. Its phase and lastValue must not move however many
    // samples pass.
    handler.set (0, Field::shape, 0.8f);   // square: high at phase 0
    for (int t = 0; t < 1000; ++t)
        handler.advanceLfos();
    EXPECT_EQ (handler.getLfoOscillator (0).getPhase(), 0.0f);
    EXPECT_EQ (handler.getLfoSettings (0).lastValue, 0.0f);

    // A row-one step updates even an inactive LFO. A square that is high at phase 0 gives one
    // smoothing step: 0.05 × 1 = 0.05. The step also restarts both LFOs' countdowns at 256.
    handler.tickLfosForStep();
    EXPECT_NEAR (handler.getLfoSettings (0).lastValue, 0.05, 1.0e-6);
    EXPECT_EQ (handler.getLfoSettings (0).countdown, 256);
    EXPECT_EQ (handler.getLfoSettings (1).countdown, 256);
}

TEST (VkTarnic_LfoHandler, RowOneStepRestartsTheTickCountdown)
{
    TestLfoHandler handler;
    handler.set (0, Field::depth, 1.0f);
    handler.set (0, Field::targetMain, 3.0f);

    std::vector<long> ticks;
    for (long t = 0; t < 1500; ++t)
    {
        if (handler.advanceLfos().count > 0)
            ticks.push_back (t);
        // Ticks come at 0, 256 and 512. The step after the advance at 600 restarts the countdown,
        // so the next tick comes 256 advances later, at 856, and then every 256 after that.
        if (t == 600)
            handler.tickLfosForStep();   // row 1 steps after the LFOs' service; sends nothing itself
    }
    EXPECT_EQ (ticks, (std::vector<long> { 0, 256, 512, 856, 1112, 1368 }));
}

TEST (VkTarnic_LfoHandler, RoutingUpdatesRunInSlotOrderOnTargetChangesOnly)
{
    TestLfoHandler handler;
    // Depth and rate are not targets, so changing them must run no routing hooks.
    handler.set (0, Field::depth, 0.7f);
    handler.set (0, Field::rate, 0.7f);
    EXPECT_TRUE (handler.routingCalls.empty());

    handler.set (0, Field::targetMain, 1.0f);
    handler.set (0, Field::targetSeq, 1.0f);
    EXPECT_EQ (handler.getLfoSettings (0).targetCode, 1);
    EXPECT_TRUE (handler.getLfoSettings (0).active);
    // Two target changes each run all four hooks, so 8 calls. The first four show the fixed order
    // pitch, gate, prob, midi.
    ASSERT_EQ (handler.routingCalls.size(), 8u);
    EXPECT_EQ (handler.routingCalls[0], "pitch");
    EXPECT_EQ (handler.routingCalls[1], "gate");
    EXPECT_EQ (handler.routingCalls[2], "prob");
    EXPECT_EQ (handler.routingCalls[3], "midi");

    // A controller number change resolves again all the same.
    handler.routingCalls.clear();
    handler.set (0, Field::targetCc, 20.0f);
    // A change of controller number alone still runs all four hooks.
    EXPECT_EQ (handler.routingCalls.size(), 4u);
}

TEST (VkTarnic_LfoHandler, MenuChangesStagedWithinOneBlockResolveAsIfAppliedOneByOne)
{
    TestLfoHandler handler;
    handler.set (0, Field::targetMain, 1.0f);
    handler.set (0, Field::targetSeq, 3.0f);
    ASSERT_EQ (handler.getLfoSettings (0).targetCode, 3);

    // Both values are staged within one block and applied in order. The 2 takes effect, and the 7
    // then leaves the code at 2 while still being stored as the menu choice.
    handler.stageLfoParameter (0, Field::targetSeq, 2.0f);
    handler.stageLfoParameter (0, Field::targetSeq, 7.0f);   // beyond the menu: keeps velocity
    handler.applyStagedLfoParameters();
    EXPECT_EQ (handler.getLfoSettings (0).targetCode, 2);
    EXPECT_EQ (handler.getLfoSettings (0).targetMenuSeq, 7);
}

