#include "engine/VkTarnic_SeqUnit.h"

#include <cmath>
#include <cstdint>

VkTarnic_SeqUnit::VkTarnic_SeqUnit()
{
    for (auto& lane : row1Lanes)
        for (auto& v : lane)
            v.store (0.0f, std::memory_order_relaxed);

    for (size_t i = 0; i < (size_t) numSteps; ++i)
    {
        row2Values[i].store (0.0f, std::memory_order_relaxed);
        row3Values[i].store (0.0f, std::memory_order_relaxed);
        row2OnOff[i].store (false, std::memory_order_relaxed);
        row3OnOff[i].store (false, std::memory_order_relaxed);
    }

    random.setSeedRandomly();
    scale.select (0);
}

int VkTarnic_SeqUnit::computeRow1Pitch (float n, float o, float l1, float l2) const noexcept
{
    const auto& s1 = row1Settings;

    // Single precision until the knob position becomes a whole semitone.
    float x = n;
    if (s1.lfo1ToPitch)
        x += l1;
    if (s1.lfo2ToPitch)
        x += l2;
    x = x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x);

    float y = x * s1.knobRange.load (std::memory_order_relaxed)
                + s1.baseNote.load (std::memory_order_relaxed)
                + o;

    // The base note comes unchecked from the settings file: keep the
    // conversion defined whatever it holds. From here on 64-bit integers, so
    // adding the offsets cannot overflow either.
    if (! (y == y))
        y = 0.0f;
    y = y < -2147483648.0f ? -2147483648.0f : (y > 2147483648.0f ? 2147483648.0f : y);

    const int64_t s = (int64_t) y + s1.globalOctaveOffset.load (std::memory_order_relaxed);

    // Floor division keeps the degree within 0..11 for notes below 0.
    int64_t q = s / 12;
    if (s % 12 < 0)
        --q;
    const auto d = (int) (s - 12 * q);

    int64_t p;
    if (customOn.load (std::memory_order_relaxed))
    {
        // Nothing to quantise to: the step stays silent rather than playing
        // an arbitrary low note.
        if (! anyKeyEnabledForAudio())
            return noPitch;

        p = 12 * q + playedKey (d) + customRoot.load (std::memory_order_relaxed);
    }
    else
    {
        p = 12 * q + scale.map[(size_t) d] + s1.root.load (std::memory_order_relaxed);
    }

    p += s1.transposeOffset.load (std::memory_order_relaxed);
    return (int) (p < 0 ? 0 : (p > 127 ? 127 : p));
}
