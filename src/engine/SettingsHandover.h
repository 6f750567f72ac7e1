#pragma once

#include <atomic>
#include <cstdint>
#include <type_traits>
#include <utility>

/*
    Hands a complete block of settings from the one thread that stages it to
    the audio thread, which applies it whole at the start of a block, so an
    object driven sample by sample is never seen half-changed (a row clock with
    a new speed but an old window kind, a step order with a new length but an
    old table).

    Thread contract
    - Writer side (update, publish): one thread at a time. For the engine's
      clocks, step orders, row targets and LFOs that is the audio thread
      itself, at the start of a block (the threads that change parameters
      only record the change, see VkTarnic_SeqEngine); before processing
      starts, the thread that constructs or prepares the owner. The custom
      scale's note map is written by the message thread alone. Writers build
      each new value from the newest staged one (update). Wait-free.
    - Reader side (takeNewest, applyNewest, current): one reader thread, the
      audio thread while processing runs; before processing starts, the thread
      that constructs or prepares the owner may act as the reader. Wait-free:
      one atomic load, plus one atomic exchange when a new value has arrived.
      It never blocks, never spins, never allocates.
    - The reader always sees one complete staged value, the newest one staged
      before its take; values staged in between are skipped, never mixed.

    How: a triple buffer. The reader owns one slot (front), the writer owns one
    (back), the third lies in `middle` together with a flag that says whether it
    holds a value the reader has not taken yet. A slot changes owner only by an
    atomic exchange of `middle`, so no slot is ever written and read at once.

    T must be trivially copyable: the slots are copied with plain assignment and
    nothing in T may own memory.
*/
template <typename T>
class SettingsHandover
{
    static_assert (std::is_trivially_copyable<T>::value,
                   "settings handed to the audio thread must be plain data");

public:
    explicit SettingsHandover (const T& initial = T {}) noexcept
        : latest (initial)
    {
        for (auto& slot : slots)
            slot = initial;
    }

    SettingsHandover (const SettingsHandover&) = delete;
    SettingsHandover& operator= (const SettingsHandover&) = delete;

    //==============================================================================
    // Writer side: one thread (see the thread contract above).

    /** Applies modify (T&) to a copy of the newest staged settings and stages the result. */
    template <typename Modify>
    void update (Modify&& modify) noexcept
    {
        modify (latest);
        stageLatest();
    }

    /** Stages a complete new value, replacing whatever was staged before. */
    void publish (const T& complete) noexcept
    {
        latest = complete;
        stageLatest();
    }

    //==============================================================================
    // Reader side: the audio thread (see the thread contract above).

    /** Takes the newest staged value when one arrived since the last take;
        returns true when current() changed. Wait-free. */
    bool takeNewest() noexcept
    {
        if ((middle.load (std::memory_order_relaxed) & freshFlag) == 0)
            return false;

        front = middle.exchange (front, std::memory_order_acq_rel) & indexMask;
        return true;
    }

    /** Takes the newest staged value and, when one arrived, calls apply (const T&). */
    template <typename Apply>
    bool applyNewest (Apply&& apply) noexcept
    {
        if (! takeNewest())
            return false;

        apply (current());
        return true;
    }

    /** The value the reader took last; stays valid and unchanged until its next take. */
    const T& current() const noexcept { return slots[front]; }

private:
    static constexpr std::uint32_t indexMask = 3u;
    static constexpr std::uint32_t freshFlag = 4u;

    void stageLatest() noexcept
    {
        slots[back] = latest;
        back = middle.exchange (back | freshFlag, std::memory_order_acq_rel) & indexMask;
    }

    T slots[3];
    std::uint32_t front = 0;                  // reader's slot
    std::uint32_t back = 2;                   // writer's slot
    T latest;                                 // newest staged value (writer's)
    std::atomic<std::uint32_t> middle { 1 };  // slot in transit, plus freshFlag
};
