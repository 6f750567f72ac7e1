/*
 * Stores one menu value of row 2 or row 3, counts any pitch-bend centre owed, and then resolves
 * the row's target code again from its menus.
 */
#include "engine/SeqRowTargets.h"

void SeqRowTargets::set (int row, Field field, int value) noexcept
{
    if (row < 0 || row >= numRows)
        return;

    auto& r = rows[row];

    switch (field)
    {
        case Field::main: r.main = value; break;
        case Field::seq:  r.seq = value; break;
        case Field::midi: r.midi = value; break;
        case Field::cc:   r.cc = value; break;
    }

    // Leaving pitch bend, or changing anything while on it, owes the receiver
    // a centred wheel.
    if (r.code == pitchBend)
        ++pitchBendCentreRequests;

    r.code = resolveCode (r.code, r.main, r.seq, r.midi);
}

int SeqRowTargets::resolveCode (int previous, int main, int seq, int midi) noexcept
{
    switch (main)
    {
        case 0:
            return none;

        case 1:
            // Seq values 0..3 are the codes themselves, so seq 2 gives gate.
            return (seq >= 0 && seq <= 3) ? seq : previous;

        case 2:
            // Midi 2 gives code 5, pitch bend, and midi 0 clears the target.
            return (midi >= 0 && midi <= 3) ? (midi == 0 ? (int) none : midi + 3) : previous;

        default:
            return controller;
    }
}
