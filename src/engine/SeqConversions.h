#pragma once

#include <cmath>
#include <limits>

/** The conversions by which the engine turns a parameter's value in its own
    units into the integer or switch it stores. Pure functions: any thread.

    Values outside the int range (only possible from a host sending garbage)
    are limited first, and NaN counts as 0, so no conversion is undefined. */
namespace SeqConversions
{
    inline float limitToIntRange (float v) noexcept
    {
        if (! (v == v))
            return 0.0f;

        // The largest floats that still convert to int without overflow.
        constexpr float lo = -2147483648.0f;
        constexpr float hi = 2147483520.0f;
        return v < lo ? lo : (v > hi ? hi : v);
    }

    /** Rounds half away from zero: 2.5 gives 3, -2.5 gives -3. */
    inline int roundHalfAway (float v) noexcept
    {
        return (int) std::round (limitToIntRange (v));
    }

    inline double limitToIntRange (double v) noexcept
    {
        if (! (v == v))
            return 0.0;

        constexpr double lo = -2147483648.0;
        constexpr double hi = 2147483647.0;
        return v < lo ? lo : (v > hi ? hi : v);
    }

    /** Drops the fraction, towards zero: 2.9 gives 2, -2.9 gives -2. */
    inline int truncate (float v) noexcept
    {
        return (int) limitToIntRange (v);
    }

    /** The same for a value computed in double precision. */
    inline int truncate (double v) noexcept
    {
        return (int) limitToIntRange (v);
    }

    /** A switch is on when its value is above 0. */
    inline bool switchOn (float v) noexcept
    {
        return v > 0.0f;
    }
} // namespace SeqConversions
