#pragma once

class VkParamBase;

/** Copies one of the eight snapshots onto another. Message thread; the audio
    thread may meanwhile record an automated step into the current snapshot,
    so entries are copied one at a time through the model's bounds-checked
    atomic slots and the target's storage is never replaced. */
struct VkSnapshotCopyPaste
{
    /** The time after a push at which the copy and paste boxes go back to "--". */
    static constexpr int boxResetDelayMs = 100;

    /** Copies all 176 entries of snapshot source onto snapshot target and,
        when the target is the current snapshot, recalls it so the steps play
        the pasted values at once. Acts only when both lie in 0..7 and differ;
        returns whether it did. */
    static bool copy (VkParamBase& model, int source, int target);
};
