/*
 * Checks ValueText::leadingInt. It reads an optional sign and the digits that open a var's text,
 * and stops at the first other character. It gives 0 when no digit leads, and clamps overflow to
 * the int limits.
 */
#include <gtest/gtest.h>

#include <limits>

#include "gui/elements/ValueText.h"

namespace
{
TEST (ValueText, ReadsLeadingDigitsWithSignElseZero)
{
    const struct { juce::var value; int expected; } cases[] = {
        { "60", 60 },
        { "-3", -3 },
        { "+7", 7 },
        { "12abc", 12 },
        { "2.9", 2 },
        { "", 0 },
        { "abc", 0 },
        { "-", 0 },
        { "x5", 0 },
        { 15, 15 },
        { "99999999999999999999999", std::numeric_limits<int>::max() },
        { "-99999999999999999999999", std::numeric_limits<int>::min() },
        { "2147483647", std::numeric_limits<int>::max() },
        { "-2147483648", std::numeric_limits<int>::min() },
    };

    for (const auto& c : cases)
        EXPECT_EQ (ValueText::leadingInt (c.value), c.expected) << c.value.toString();
}
} // namespace
