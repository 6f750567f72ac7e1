#pragma once

#include <juce_core/juce_core.h>

/** The number text of the state document, written and read independently of
    the process's locale (a host may have set a locale whose decimal mark is a
    comma).

    Any thread; no state. */
class StateNumberFormat
{
public:
    /** The C locale's printf "%.20g" of the value: 0.5 gives "0.5", 1 gives "1",
        the float nearest 0.79 widened to double gives "0.79000002145767211914",
        values below 0.0001 take the exponent form ("9.9999997473787516356e-05"). */
    static juce::String format (double value);

    /** Reads a decimal number the way the document's numbers are read: leading
        white space skipped, an optional sign, digits with at most one decimal
        point and an optional exponent; reading stops at the first other
        character, so "1.5.0" reads 1.5. "inf" and "infinity" give an infinity
        and an overflowing exponent gives an infinity of the number's sign;
        an underflowing one gives zero. Text that is not a number, "nan"
        included, reads as 0, so the result is never NaN. */
    static double parse (const juce::String& text) noexcept;

    /** Significant digits that parse keeps; further ones before the point
        only scale the value and further ones after it are dropped. A double
        holds 17, so this changes nothing a document can express. */
    static constexpr int maxMantissaChars = 64;
};
