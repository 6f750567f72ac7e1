#pragma once

#include <atomic>
#include <cstdint>

/** Groups parameter edits into undo transactions: every change stamps the
    time, and the message thread begins a new transaction once the edits have
    been quiet for 50 ms, so a burst of edits (a drag, a randomise, a preset
    step) undoes as one.

    The stamp replaces a timer restarted by every change: a change may be made
    on the host's audio thread, where restarting a timer would lock and
    allocate.

    Thread contract: noteChange from any thread, several at once (one atomic
    store); takeQuietPeriod from the message thread only. */
class UndoChangeStamp
{
public:
    static constexpr std::int64_t quietMs = 50;

    /** Milliseconds of a monotonic clock that needs no lock. */
    static std::int64_t nowMs() noexcept;

    /** Any thread: a parameter changed at time `now`. */
    void noteChange (std::int64_t now) noexcept
    {
        // 0 means "nothing pending"; a clock that reads 0 counts as 1.
        stamp.store (now != 0 ? now : 1, std::memory_order_release);
    }

    /** Message thread: true once, when changes are pending and the last one
        lies at least quietMs before `now`. A change that lands meanwhile keeps
        its own quiet period. */
    bool takeQuietPeriod (std::int64_t now) noexcept
    {
        auto last = stamp.load (std::memory_order_acquire);

        if (last == 0 || now - last < quietMs)
            return false;

        return stamp.compare_exchange_strong (last, 0, std::memory_order_acq_rel);
    }

    /** Message thread: forgets pending changes (the end of construction). */
    void clear() noexcept { stamp.store (0, std::memory_order_release); }

    bool isPending() const noexcept { return stamp.load (std::memory_order_acquire) != 0; }

private:
    std::atomic<std::int64_t> stamp { 0 };
};
