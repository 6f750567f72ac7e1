#pragma once

#include <atomic>
#include <cstdint>

/** The running state and the resolved target of one row.

    Rows 2 and 3 use every field; row 1 only currentStep, stepCounter and
    lastNote. The step fields, heldValue and lastNote belong to the audio
    thread. The target fields are the audio thread's applied copy of the row's
    target, replaced whole by the engine at the start of a block, so the step
    loop never sees a code that does not belong to its menus. slave is a single
    value that any thread may store. */
struct SeqRowState
{
    static constexpr int maxControllerNumber = 127;

    bool on = true;              // the resolved target code is not 0
    int32_t currentStep = 0;     // 0..15; -1 after a reset
    int32_t stepCounter = 0;     // steps since the last start or restart; -1 after a reset or restart
    float heldValue = 0.0f;      // output value at the last step whose switch was on
    int32_t lastNote = -1;       // row 1: note last appended to the sounding notes, -1 none

    int32_t targetMain = 0;      // 0 none, 1 a row-1 lane, 2 a MIDI target, other: controller
    int32_t targetSeq = 0;       // 0 none, 1 velocity, 2 gate, 3 probability
    int32_t targetMidi = 0;      // 0 none, 1 modulation wheel, 2 pitch bend, 3 aftertouch
    int32_t targetCc = 0;        // controller menu as set, 0..128
    int32_t targetCode = 0;      // resolved target code 0..7

    std::atomic<bool> slave { false };  // follows row 1's step instead of its own order

    /** Controller number to send for the controller target: the menu's last
        entry, 128, sends 127 rather than wrapping to 0 (bank select). */
    int outputControllerNumber() const noexcept
    {
        return targetCc < 0 ? 0 : (targetCc > maxControllerNumber ? maxControllerNumber : targetCc);
    }
};
