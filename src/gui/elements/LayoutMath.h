#pragma once

#include <juce_core/juce_core.h>

/** The layout arithmetic every panel shares: a fraction of an integer size,
    multiplied in single precision and rounded to the nearest whole pixel,
    halves to the even neighbour (roundToInt). Layout code compares its
    results with sizes computed the same way, so the rounding must not differ
    between panels. */
namespace LayoutMath
{
inline int scaled (int size, float fraction) noexcept
{
    return juce::roundToInt (fraction * (float) size);
}
} // namespace LayoutMath
