/*
 * Stores one LFO's parameters from normalised values, scaling each into its range. Any change to
 * the target menus or the CC number recomputes the target code from the three menus. The other
 * fields return without touching it.
 */
#include "engine/LfoParameters.h"

#include "engine/SeqConversions.h"

#include <algorithm>

using SeqConversions::truncate;

void LfoParameters::set (Field field, float value) noexcept
{
    switch (field)
    {
        case Field::rate:       rateKnob = value; return;
        case Field::rateSync:   sync = value > 0.0f; return;
        case Field::phase:      phaseOffset = 0.5f * value; return;
        // The product is taken in double precision: only exactly 1 gives sample-and-hold.
        case Field::shape:      shape = std::clamp (truncate (5.0 * (double) value), 0, 5); return;
        case Field::depth:      depth = 2.0f * value - 1.0f; return;
        case Field::targetMain: targetMenuMain = truncate (value); break;
        case Field::targetSeq:  targetMenuSeq = truncate (value); break;
        case Field::targetMidi: targetMenuMidi = truncate (value); break;
        case Field::targetCc:   ccNumber = truncate (value); break;
    }

    targetCode = resolveTargetCode (targetCode, targetMenuMain, targetMenuSeq, targetMenuMidi);
}

int LfoParameters::resolveTargetCode (int previousCode, int main, int seq, int midi) noexcept
{
    // Menu 0 gives 0. Menu 1 passes seq 0..6 through. Menu 2 gives 0 for midi 0 and 7..9 for midi
    // 1..3, so midi 2 gives 8. Any other main value gives 10. An out-of-range submenu keeps the
    // previous code.
    switch (main)
    {
        case 0:
            return 0;
        case 1:
            return (seq >= 0 && seq <= 6) ? seq : previousCode;
        case 2:
            if (midi == 0)
                return 0;
            return (midi >= 1 && midi <= 3) ? 6 + midi : previousCode;
        default:
            return 10;
    }
}
