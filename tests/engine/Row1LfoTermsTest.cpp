#include <gtest/gtest.h>

#include "StepLoopRig.h"

#include <cmath>

namespace
{
enum class Routing { none, lfo1, lfo2, both };

const char* const routingNames[] = { "no LFO", "LFO 1", "LFO 2", "both LFOs" };

// Resolved sequencer targets of an LFO's "seq" menu.
constexpr int pitchTarget = 1, velocityTarget = 2, gateTarget = 3, probabilityTarget = 4, row3Target = 6;

/** Row 1 with every step alike, and the two LFOs held still at known values
    (synchronised to a tempo so slow that their phase does not move during the
    run): LFO 1 a square read in its high half (1) at depth +0.5, LFO 2 a
    triangle read half way up (0.5) at depth -0.5. Their terms are +0.5 and
    -0.25, so a term taken from the wrong LFO, dropped or added twice changes
    what row 1 plays. An LFO that is not aimed at the lane under test adds to
    row 3, which has no target: it runs, but must change nothing. */
struct Row1WithSteadyLfos
{
    Row1WithSteadyLfos (int lfoTarget, Routing routing, float probability, int steps = 16)
    {
        for (int step = 1; step <= 16; ++step)
        {
            const auto s = "brindle_row1_step" + juce::String (step);
            rig.set (s + "note", 0.2f);
            rig.set (s + "velo", 0.3f);
            rig.set (s + "gate", 0.4f);
            rig.set (s + "prob", probability);
        }

        const bool toLane[] = { routing == Routing::lfo1 || routing == Routing::both,
                                routing == Routing::lfo2 || routing == Routing::both };
        const float shape[] = { 4.0f / 5.0f, 1.0f / 5.0f };   // square, triangle
        const float phase[] = { 0.0f, 0.5f };                 // knob; the wave is read a quarter cycle on
        const float depth[] = { 0.75f, 0.25f };               // +0.5, -0.5

        for (int lfo = 0; lfo < 2; ++lfo)
        {
            const auto prefix = "brindle_lfo" + juce::String (lfo + 1) + "_";
            rig.set (prefix + "ratesync", 1.0f);
            rig.set (prefix + "rate", 0.0f);                  // eight bars
            rig.set (prefix + "shape", shape[lfo]);
            rig.set (prefix + "phase", phase[lfo]);
            rig.set (prefix + "depth", depth[lfo]);
            rig.set (prefix + "targetmenu_main", 1.0f);
            rig.set (prefix + "targetmenu_seq", (float) (toLane[lfo] ? lfoTarget : row3Target));
        }

        rig.engine.beginBlock();
        rig.engine.setLfoTempo (1.0f);
        rig.engine.seqUnit.random.setSeed (1234);

        // A second for the LFOs' smoothing to settle on their values.
        rig.run (44100);
        sent = rig.run (steps * stepSamples());
    }

    int stepSamples() const { return (int) std::lround (rig.engine.rowClocks[0].getSamplesPerStep()); }

    std::vector<LoopMessage> noteOns() const { return StepLoopRig::withStatus (sent, 0x90); }

    /** Samples from each note-on to the note-off that ends it. */
    std::vector<long long> gateLengths() const
    {
        std::vector<long long> lengths;
        const auto offs = StepLoopRig::withStatus (sent, 0x80);

        for (const auto& on : noteOns())
            for (const auto& off : offs)
                if (off.sample > on.sample && off.data1 == on.data1)
                {
                    lengths.push_back (off.sample - on.sample);
                    break;
                }

        return lengths;
    }

    StepLoopRig rig;
    std::vector<LoopMessage> sent;
};

constexpr Routing routings[] = { Routing::none, Routing::lfo1, Routing::lfo2, Routing::both };
} // namespace

TEST (Row1LfoTerms, PitchAndVelocityTakeEachLfosOwnTerm)
{
    struct Case
    {
        const char* lane;
        int lfoTarget;
        int LoopMessage::* field;   // what the note-on shows of the lane
        int expected[4];            // no LFO, LFO 1, LFO 2, both
    };

    const Case cases[] = {
        // Note lane 0.2 over a knob range of 12 above note 36: 0.2, 0.7, below 0, 0.45.
        { "pitch", pitchTarget, &LoopMessage::data1, { 38, 44, 36, 41 } },
        // Velocity lane 0.3: 0.3, 0.8, 0.05, then 0.8 - 0.25; times 127, rounded.
        { "velocity", velocityTarget, &LoopMessage::data2, { 38, 102, 6, 70 } },
    };

    for (const auto& c : cases)
    {
        for (auto routing : routings)
        {
            Row1WithSteadyLfos row1 (c.lfoTarget, routing, 1.0f);
            const auto ons = row1.noteOns();
            ASSERT_GE (ons.size(), 15u) << c.lane << ", " << routingNames[(int) routing];

            for (const auto& on : ons)
                EXPECT_EQ (on.*c.field, c.expected[(int) routing]) << c.lane << ", " << routingNames[(int) routing] << " at " << on.sample;
        }
    }
}

TEST (Row1LfoTerms, GateTakesEachLfosOwnTerm)
{
    // Gate lane 0.4: 0.4, 0.9, 0.15, 0.65 of a step, within 1 % of a step
    // (LFO 2's triangle still creeps upwards by a few thousandths).
    const float expectedGate[] = { 0.4f, 0.9f, 0.15f, 0.65f };

    for (auto routing : routings)
    {
        Row1WithSteadyLfos row1 (gateTarget, routing, 1.0f);
        const auto lengths = row1.gateLengths();
        ASSERT_GE (lengths.size(), 14u) << routingNames[(int) routing];

        const auto expected = expectedGate[(int) routing] * (float) row1.stepSamples();
        for (auto length : lengths)
            EXPECT_NEAR ((double) length, (double) expected, 0.01 * row1.stepSamples()) << routingNames[(int) routing];
    }
}

TEST (Row1LfoTerms, ProbabilityTakesEachLfosOwnTerm)
{
    // Probability lane 0.5: 0.5, 1 (every step), 0.25, 0.75; how many of 48
    // steps play, within two standard deviations, with a fixed draw sequence.
    struct Expected { int least, most; };
    const Expected expected[] = { { 17, 31 }, { 48, 48 }, { 6, 18 }, { 30, 42 } };

    for (auto routing : routings)
    {
        Row1WithSteadyLfos row1 (probabilityTarget, routing, 0.5f, 48);
        const auto played = (int) row1.noteOns().size();

        EXPECT_GE (played, expected[(int) routing].least) << routingNames[(int) routing];
        EXPECT_LE (played, expected[(int) routing].most) << routingNames[(int) routing];
    }
}
