/*
 * Checks StateNumberFormat against the C library in both directions. format must produce exactly
 * the text that printf's "%.20g" gives, for a fixed table and for 20000 random bit patterns. parse
 * must read each formatted number back to the same double or float, and must read arbitrary text
 * like a decimal number without ever returning NaN. The random tests use fixed seeds, so a failure
 * repeats with the same values.
 */
#include <gtest/gtest.h>

#include "processor/StateNumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

namespace
{
// Reference output: 20 significant digits in %g style. The 64-byte buffer is far longer than any
// such text, e.g. "-1.2345678901234567890e-308" is 27 characters.
std::string printfG20 (double value)
{
    char buffer[64];
    std::snprintf (buffer, sizeof (buffer), "%.20g", value);
    return buffer;
}

// memcpy reinterprets the raw bits, so random input reaches subnormals, infinities and NaNs as
// well as ordinary values.
double doubleFromBits (std::uint64_t bits)
{
    double d;
    std::memcpy (&d, &bits, sizeof (d));
    return d;
}

constexpr auto infinity = std::numeric_limits<double>::infinity();
} // namespace

TEST (StateNumberFormat, WritesTheDocumentsNumbersAsPrintfG20)
{
    const std::pair<double, const char*> cases[] = {
        { 0.5, "0.5" },
        { 1.0, "1" },
        { 0.0, "0" },
        { (double) 0.79f, "0.79000002145767211914" },
        { (double) 0.0001f, "9.9999997473787516356e-05" },
        { 1.5, "1.5" },
        { (double) (1.0f / 12.0f), "0.083333335816860198975" },
        { 1.0e20, "1e+20" },
        { 12345678901234567890.0, "12345678901234567168" },
    };

    for (const auto& [value, text] : cases)
    {
        EXPECT_EQ (StateNumberFormat::format (value), juce::String (text)) << text;
        EXPECT_EQ (printfG20 (value), text) << "the table itself is printf's";
    }
}

TEST (StateNumberFormat, MatchesPrintfForArbitraryDoublesAndFloats)
{
    std::mt19937_64 rng (7);

    for (int i = 0; i < 20000; ++i)
    {
        auto d = doubleFromBits (rng());

        // NaN never compares equal to anything, so neither comparison in these tests could pass
        // for it.
        if (std::isnan (d))
            continue;

        // fmod of the absolute value gives [0, 1), and the float cast rounds to float precision.
        if (i % 2 == 1)
            d = (double) (float) std::fmod (std::fabs (d), 1.0);   // normalised parameter values

        ASSERT_EQ (StateNumberFormat::format (d).toStdString(), printfG20 (d)) << i;
    }
}

TEST (StateNumberFormat, ReadsEveryWrittenNumberBackExactly)
{
    std::mt19937_64 rng (11);

    for (int i = 0; i < 20000; ++i)
    {
        const auto d = doubleFromBits (rng());

        if (std::isnan (d))
            continue;

        // 20 significant digits are more than the 17 a double needs, so the exact bits must come
        // back. The second check does the same for a float widened to double.
        ASSERT_EQ (StateNumberFormat::parse (StateNumberFormat::format (d)), d) << printfG20 (d);

        const auto f = (float) std::fmod (std::fabs (d), 1.0);
        ASSERT_EQ ((float) StateNumberFormat::parse (StateNumberFormat::format ((double) f)), f);
    }
}

TEST (StateNumberFormat, ReadsTextLikeADecimalNumberAndNeverGivesNaN)
{
    // Long zero runs test overflow (401-digit integer gives infinity), underflow, and huge
    // mantissas offset by exponents: 0. plus 300 zeros plus 1 is 1e-301, times 1e300 gives 0.1.
    // Other rows show that reading stops at the first character that cannot continue the number:
    // "1.5.0" gives 1.5, "0x10" gives 0, and "1e" keeps 1.
    const auto zeros = [] (int n) { return std::string ((size_t) n, '0'); };

    const std::pair<std::string, double> cases[] = {
        { "0.5", 0.5 },               { "1", 1.0 },                   { "0", 0.0 },
        { "  0.25", 0.25 },           { "\t\n0.75", 0.75 },           { "+0.5", 0.5 },
        { "-0.5", -0.5 },             { "1.5.0", 1.5 },               { "1.19", 1.19 },
        { ".5", 0.5 },                { "5.", 5.0 },                  { "2.5e-3xyz", 0.0025 },
        { "9.9999997473787516356e-05", (double) 0.0001f },
        { "1e", 1.0 },                { "1e+", 1.0 },                 { "1E2", 100.0 },
        { "0x10", 0.0 },              { "abc", 0.0 },                 { "", 0.0 },
        { "-", 0.0 },                 { ".", 0.0 },                   { "- 1", 0.0 },
        { "nan", 0.0 },               { "-NaN", 0.0 },                { "inf", infinity },
        { "-Infinity", -infinity },   { "1e999", infinity },          { "-1e999", -infinity },
        { "1e-999", 0.0 },            { "1e99999999999999999999999", infinity },
        { "1e-99999999999999999999999", 0.0 },
        { "1" + zeros (400), infinity },
        { "0." + zeros (400) + "1", 0.0 },
        { "0." + zeros (300) + "1e300", 0.1 },
        { "1" + zeros (300) + "e-300", 1.0 },
        { "0.3" + zeros (100) + "1", 0.3 },
    };

    for (const auto& [text, expected] : cases)
    {
        const auto value = StateNumberFormat::parse (juce::String::fromUTF8 (text.c_str()));
        EXPECT_FALSE (std::isnan (value)) << text;
        // Exact equality: each expected value must be the double nearest the text, not just close
        // to it.
        EXPECT_EQ (value, expected) << text;
    }
}
