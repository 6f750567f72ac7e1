#pragma once

#include <cmath>
#include <limits>
#include <type_traits>

/** The conversions by which the engine turns a parameter's value in its own
    units into the integer or switch it stores. Pure functions: any thread.

    Values outside the int range (only possible from a host sending garbage)
    are limited first, and NaN counts as 0, so no conversion is undefined. */
namespace SeqConversions
{
    /** Limits a float or double to the values that convert to int without overflow. */
    template <typename Float>
    inline Float limitToIntRange (Float v) noexcept
    {
        static_assert (std::is_floating_point<Float>::value, "a float or a double");

        if (! (v == v))
            return Float (0);

        // The largest values of the type that still convert to int.
        constexpr Float lo = Float (-2147483648.0);
        constexpr Float hi = sizeof (Float) == sizeof (float) ? Float (2147483520.0) : Float (2147483647.0);
        return v < lo ? lo : (v > hi ? hi : v);
    }

    /** Rounds half away from zero: 2.5 gives 3, -2.5 gives -3. */
    inline int roundHalfAway (float v) noexcept
    {
        return (int) std::round (limitToIntRange (v));
    }

    /** Drops the fraction, towards zero: 2.9 gives 2, -2.9 gives -2 (float or
        double, so that a value computed in double precision keeps it). */
    template <typename Float>
    inline int truncate (Float v) noexcept
    {
        return (int) limitToIntRange (v);
    }

    /** A switch is on when its value is above 0. */
    inline bool switchOn (float v) noexcept
    {
        return v > 0.0f;
    }
} // namespace SeqConversions
