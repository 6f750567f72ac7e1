#include "gui/elements/ValueText.h"

#include <limits>

int ValueText::leadingInt (const juce::String& text) noexcept
{
    auto p = text.getCharPointer();
    const bool negative = *p == '-';

    if (negative || *p == '+')
        ++p;

    // Accumulated as a magnitude in 64 bits and stopped once past the int
    // range, so any length of digits is safe.
    constexpr juce::int64 limit = (juce::int64) std::numeric_limits<int>::max() + 1;
    juce::int64 magnitude = 0;

    for (; p.isDigit(); ++p)
        magnitude = juce::jmin (limit, magnitude * 10 + (*p - '0'));

    const auto signedValue = negative ? -magnitude : juce::jmin (magnitude, limit - 1);
    return (int) signedValue;
}

int ValueText::leadingInt (const juce::var& value)
{
    return leadingInt (value.toString());
}
