/*
 * Turns knob values into their short labels. truncated clamps and truncates doubles; small
 * formatters add a sign, zero padding or dashes. Each public function then picks a format by knob
 * name or by value range.
 */
#include "lookandfeel/KnobValueTexts.h"

#include <array>
#include <cmath>

namespace KnobValueTexts
{
namespace
{
// The knobs' fixed factors were always single-precision numbers multiplied in
// double precision; 1.01f, for one, lies just below 1.01.
constexpr double percentFactor = (double) 100.01f;
constexpr double midiFactor = (double) 127.01f;
constexpr double octaveOffset = (double) 1.01f;

/** Truncation toward zero that stays defined for values far outside the
    knobs' ranges (and gives 0 for NaN). */
juce::int64 truncated (double x) noexcept
{
    if (std::isnan (x))
        return 0;

    // Beyond the int64 range the cast would be undefined, hence the clamp to ±1e15.
    return (juce::int64) juce::jlimit (-1.0e15, 1.0e15, x);
}

juce::String withSign (juce::int64 n)
{
    return n > 0 ? "+" + juce::String (n) : juce::String (n);
}

juce::String percentPadded (double value)
{
    // For example, 0.05 gives 5.0005, which becomes "005%"; 1.0 gives "100%".
    return juce::String (truncated (value * percentFactor)).paddedLeft ('0', 3) + "%";
}

/** "----" for zero, else the signed number with its unit. */
juce::String signedOrDashes (juce::int64 n, const char* unit)
{
    return n == 0 ? juce::String ("----") : withSign (n) + unit;
}
} // namespace

juce::String lfoRate (float value)
{
    const float hertz = std::exp (value * 5.9914646f - 2.9957323f);
    // At value 0.25, 400^0.25 * 0.05 is about 0.2236 Hz, cut to 0.22.
    const float cut = std::floor (100.0f * hertz) * 0.01f;
    return juce::String (cut) + "Hz";
}

juce::String lfoSync (double value)
{
    static const std::array<const char*, 22> names {
        "8Bar", "6Bar", "4Bar", "3Bar", "2Bar", "1.5Bar", "1Bar", "1/2D", "1/2", "1/2T", "1/4D",
        "1/4", "1/4T", "1/8D", "1/8", "1/8T", "1/16D", "1/16", "1/16T", "1/32D", "1/32", "1/32T",
    };

    // At 0.5, 10.5 truncates to 10, which is "1/4D"; 1.0 gives 21, which is "1/32T".
    const auto n = truncated (21.0 * value);
    return n >= 0 && n < (juce::int64) names.size() ? juce::String (names[(size_t) n]) : juce::String ("none");
}

juce::String flatNormal (const juce::String& name, double value)
{
    if (name == "range" || name == "swing")
        return percentPadded (value);

    if (name == "min")
        return juce::String (truncated (value * midiFactor));

    if (name == "knobRange")
        return juce::String (truncated (value + octaveOffset)) + "Oct";

    if (name == "ch")
        return juce::String (truncated (value) + 1);

    return {};
}

juce::String lfoDepth (const juce::String& name, double value)
{
    if (name == "lfo depth")
    {
        // 0 gives -100, 0.25 gives -50 and 0.49 gives -2. At 0.5 the tiny offset truncates to 0,
        // so "0%". 0.75 gives "+50%" and 1 gives "+100%".
        const auto n = value < 0.5 ? truncated (-100.0 * (1.0 - 2.0 * value))
                                   : truncated (200.0 * (value - 0.4999999));
        return withSign (n) + "%";
    }

    if (name == "goct")
    {
        // Whole steps of the value; for example 2.5 falls in 2..3, which is 0 and reads "----".
        const int n = value < 1.0 ? -2 : value < 2.0 ? -1 : value < 3.0 ? 0 : value < 4.0 ? 1 : 2;
        return signedOrDashes (n, "Oct");
    }

    if (name == "tp")
        return signedOrDashes (truncated (value - 12.0), "st");

    if (name == "swing")
        return percentPadded (value);

    return {};
}

juce::String filterType (double value)
{
    // Single-precision bounds compared in double precision: 0.46 itself still
    // reads LP/BP.
    if (value == 0.0)
        return "LP";

    if (value < (double) 0.46f)
        return "LP/BP";

    // Values between the bands also read BP/HP: 0.47 falls through to the end, as does 0.7.
    if (value >= (double) 0.48f && value < (double) 0.52f)
        return "BP";

    if (value >= 1.0)
        return "HP";

    return "BP/HP";
}
} // namespace KnobValueTexts
