/*
 * Table-driven checks of KnobValueTexts, which turns a knob's value, and for some functions its
 * name, into display text. Each test walks an array of input and expected-text rows and streams
 * the inputs on failure. Several rows sit just either side of a bound to pin where
 * single-precision arithmetic lands.
 */
#include <gtest/gtest.h>

#include "lookandfeel/KnobValueTexts.h"

namespace
{
TEST (KnobValueTexts, LfoRateIsCutToTwoDecimalsInSinglePrecision)
{
    // 0.9 is 10.9887 Hz (cut, not raised to 10.99); at 0 the single-precision
    // product lies just below 5 and reads 0.04, not 0.05.
    const struct { float value; const char* text; } cases[] = {
        { 0.0f, "0.04Hz" }, { 0.3f, "0.3Hz" }, { 0.5f, "1Hz" }, { 0.9f, "10.98Hz" }, { 1.0f, "20Hz" },
    };

    for (auto c : cases)
        EXPECT_EQ (KnobValueTexts::lfoRate (c.value), c.text) << "value " << c.value;
}

TEST (KnobValueTexts, LfoSyncNamesFollowTwentyOneStepsAndShowNoneOutside)
{
    const char* names[] = { "8Bar", "6Bar", "4Bar", "3Bar", "2Bar", "1.5Bar", "1Bar", "1/2D", "1/2", "1/2T", "1/4D",
                            "1/4", "1/4T", "1/8D", "1/8", "1/8T", "1/16D", "1/16", "1/16T", "1/32D", "1/32", "1/32T" };

    // Probes the middle of each 1/21-wide step: n = 0 gives 0.5/21 (about 0.024), and n = 21 gives
    // 21.5/21 (about 1.024). So the 22nd name belongs to the step that starts at exactly 1.0.
    for (int n = 0; n < 22; ++n)
        EXPECT_EQ (KnobValueTexts::lfoSync ((n + 0.5) / 21.0), names[n]) << "step " << n;

    // Values slightly outside 0..1 still name a step (-0.01 reads 8Bar), but -0.05 and 22/21 fall
    // outside every step and read none.
    const struct { double value; const char* text; } cases[] = {
        { 0.0, "8Bar" }, { 0.5, "1/4D" }, { 0.999999, "1/32" }, { 1.0, "1/32T" }, { 22.0 / 21.0, "none" },
        { 1.05, "none" }, { -0.01, "8Bar" }, { -0.05, "none" },
    };

    for (auto c : cases)
        EXPECT_EQ (KnobValueTexts::lfoSync (c.value), c.text) << "value " << c.value;
}

// One row shared by the two name-keyed tests: knob name, value and expected text.
struct NamedCase
{
    const char* name;
    double value;
    const char* text;
};

TEST (KnobValueTexts, FlatNormalTextsByName)
{
    // The last four rows show that names outside this function's set give an empty text and that
    // matching is case-sensitive ("Range").
    const NamedCase cases[] = {
        { "range", 0.0, "000%" }, { "range", 0.5, "050%" }, { "range", 1.0, "100%" },
        // The factor is 100.01 in single precision (a little above 100.01).
        { "range", 0.999900009, "100%" },
        { "min", 0.0, "0" }, { "min", 1.0, "127" }, { "min", 0.99992126, "127" },
        { "knobRange", 0.0, "1Oct" }, { "knobRange", 4.0, "5Oct" },
        // 1.01 in single precision lies just below 1.01.
        { "knobRange", 0.990000005, "1Oct" },
        { "swing", 0.07, "007%" },
        { "ch", 0.0, "1" }, { "ch", 15.0, "16" }, { "ch", 15.9, "16" },
        { "goct", 2.0, "" }, { "lfo depth", 0.5, "" }, { "Range", 0.5, "" }, { "", 0.5, "" },
    };

    for (auto c : cases)
        EXPECT_EQ (KnobValueTexts::flatNormal (c.name, c.value), c.text) << c.name << " " << c.value;
}

TEST (KnobValueTexts, LfoDepthTextsAreSignedWithDashesForZeroSteps)
{
    // Signed texts; the step that means no change shows dashes, e.g. goct 2.0 and tp 11.5 or 12.0
    // read ----.
    const NamedCase cases[] = {
        { "lfo depth", 0.0, "-100%" }, { "lfo depth", 0.25, "-50%" }, { "lfo depth", 0.2549, "-49%" },
        { "lfo depth", 0.5, "0%" }, { "lfo depth", 0.505, "+1%" }, { "lfo depth", 1.0, "+100%" },
        { "goct", 0.0, "-2Oct" }, { "goct", 0.99, "-2Oct" }, { "goct", 1.0, "-1Oct" }, { "goct", 2.0, "----" },
        { "goct", 3.0, "+1Oct" }, { "goct", 4.0, "+2Oct" },
        { "tp", 0.0, "-12st" }, { "tp", 11.0, "-1st" }, { "tp", 11.5, "----" }, { "tp", 12.0, "----" },
        { "tp", 13.0, "+1st" }, { "tp", 24.0, "+12st" },
        { "swing", 0.07, "007%" },
        { "range", 0.5, "" }, { "min", 1.0, "" }, { "ch", 3.0, "" },
    };

    for (auto c : cases)
        EXPECT_EQ (KnobValueTexts::lfoDepth (c.name, c.value), c.text) << c.name << " " << c.value;
}

TEST (KnobValueTexts, FilterTypeBoundsAreSinglePrecision)
{
    // Out-of-range values are not clamped to the end texts: -0.5 reads LP/BP, not LP.
    const struct { double value; const char* text; } cases[] = {
        { 0.0, "LP" }, { 0.3, "LP/BP" }, { 0.47, "BP/HP" }, { 0.5, "BP" }, { 0.6, "BP/HP" }, { 1.0, "HP" },
        { -0.5, "LP/BP" }, { 2.0, "HP" },
        // 0.46f lies above 0.46 and 0.52f below 0.52.
        { 0.46, "LP/BP" }, { 0.48, "BP" }, { 0.51999999, "BP/HP" },
    };

    for (auto c : cases)
        EXPECT_EQ (KnobValueTexts::filterType (c.value), c.text) << "value " << c.value;
}
} // namespace
