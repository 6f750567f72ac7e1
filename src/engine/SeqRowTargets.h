#pragma once

#include <cstdint>

/** The target menus of rows 2 and 3 with their resolved codes, as the
    parameter changes build them for the audio thread.

    Each menu change is resolved when it is made, one change after the other,
    so a quick run of changes gives the same code as applying them singly (a
    menu value beyond its menu keeps the code that the change before it left).
    The engine stages the whole block through a SettingsHandover and the audio
    thread applies it at the start of a block together with the flags derived
    from it.

    Thread contract: plain data; changed on the writer side (its one thread, inside
    SettingsHandover::update), read by the audio thread. */
struct SeqRowTargets
{
    static constexpr int numRows = 2;   // index 0 row 2, 1 row 3

    enum class Field { main, seq, midi, cc };

    /** Resolved codes: 0 none, 1 velocity, 2 gate, 3 probability,
        4 modulation wheel, 5 pitch bend, 6 aftertouch, 7 controller. */
    enum Code { none = 0, velocity, gate, probability, modWheel, pitchBend, aftertouch, controller };

    struct Row
    {
        int32_t main = 0;
        int32_t seq = 0;
        int32_t midi = 0;
        int32_t cc = 0;
        int32_t code = 0;
    };

    Row rows[numRows];

    /** Counts the changes owed a pitch-bend centre: every change of a menu of a
        row whose code was pitch bend, also when the code stays pitch bend. The
        audio thread sends a centre when the count moved since its last take. */
    uint32_t pitchBendCentreRequests = 0;

    /** Stores one menu value (already truncated) of row 0 or 1 and resolves
        the row's code again. */
    void set (int row, Field field, int value) noexcept;

    /** The code that menus main, seq and midi select; previous is kept for a
        seq or midi value beyond its menu. */
    static int resolveCode (int previous, int main, int seq, int midi) noexcept;
};
