#include "processor/StateNumberFormat.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace
{
bool isDigit (juce::juce_wchar c) noexcept { return c >= '0' && c <= '9'; }

bool startsWithIgnoringCase (juce::String::CharPointerType p, const char* word) noexcept
{
    for (; *word != 0; ++word, ++p)
        if (juce::CharacterFunctions::toLowerCase (*p) != (juce::juce_wchar) *word)
            return false;

    return true;
}

// Far enough beyond the double range (about 1e-324 .. 1e308) that no digit
// string we keep can bring the value back into it.
constexpr long long exponentLimit = 100000;
} // namespace

juce::String StateNumberFormat::format (double value)
{
    // to_chars with a precision is specified as printf's %.*g in the C locale.
    char buffer[64];
    const auto result = std::to_chars (buffer, buffer + sizeof (buffer), value, std::chars_format::general, 20);

    if (result.ec != std::errc())
        return "0";

    return juce::String (buffer, (size_t) (result.ptr - buffer));
}

double StateNumberFormat::parse (const juce::String& text) noexcept
{
    auto p = text.getCharPointer().findEndOfWhitespace();

    bool negative = false;

    if (*p == '-' || *p == '+')
    {
        negative = (*p == '-');
        ++p;
    }

    const double sign = negative ? -1.0 : 1.0;
    constexpr auto infinity = std::numeric_limits<double>::infinity();

    if (startsWithIgnoringCase (p, "inf"))
        return sign * infinity;

    // The significant digits, without the point, and the power of ten they
    // are scaled by. Digits past the buffer only move the exponent (before
    // the point) or are dropped (after it): a double holds 17 of them.
    char digits[maxMantissaChars + 32];
    int numDigits = 0;
    long long scale = 0;
    bool anyDigit = false, point = false;

    for (;; ++p)
    {
        const auto c = *p;

        if (c == '.' && ! point)
        {
            point = true;
            continue;
        }

        if (! isDigit (c))
            break;

        anyDigit = true;

        if (numDigits == 0 && c == '0')
        {
            if (point)
                --scale;
            continue;
        }

        if (numDigits < maxMantissaChars)
        {
            digits[numDigits++] = (char) c;

            if (point)
                --scale;
        }
        else if (! point)
        {
            ++scale;
        }
    }

    if (! anyDigit)
        return 0.0;

    if (numDigits == 0)
        return sign * 0.0;

    // An exponent counts only with at least one digit; its value saturates.
    if (*p == 'e' || *p == 'E')
    {
        auto q = p + 1;
        bool negativeExponent = false;

        if (*q == '-' || *q == '+')
        {
            negativeExponent = (*q == '-');
            ++q;
        }

        long long exponent = 0;

        for (; isDigit (*q); ++q)
            exponent = std::min (exponent * 10 + (*q - '0'), exponentLimit);

        scale += negativeExponent ? -exponent : exponent;
    }

    // Power of ten of the leading digit.
    const auto magnitude = scale + numDigits - 1;

    if (magnitude > exponentLimit)
        return sign * infinity;

    if (magnitude < -exponentLimit)
        return sign * 0.0;

    digits[numDigits] = 'e';
    const auto end = std::to_chars (digits + numDigits + 1, digits + sizeof (digits), scale).ptr;

    double value = 0.0;
    const auto result = std::from_chars (digits, end, value, std::chars_format::general);

    if (result.ec == std::errc::result_out_of_range)
        return magnitude > 0 ? sign * infinity : sign * 0.0;

    if (result.ec != std::errc())
        return 0.0;

    return sign * value;
}
