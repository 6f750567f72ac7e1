#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include <juce_data_structures/juce_data_structures.h>

#include "engine/SettingsHandover.h"

/** The custom scale: twelve key switches, a root and an on switch, the note
    map derived from the switches, and the observable values the editor shows.

    Threads
    - setKey, setCustomOn, setCustomRoot: any thread (host automation on the
      audio thread, the editor and the timers on the message thread), possibly
      at once. They only store atomics and raise the rebuild flag; nothing here
      posts a message or touches a juce::Value off the message thread.
    - publishToMessageThread: message thread only (the processor's timer). It
      rebuilds the note map once after the latest key change, hands it to the
      audio thread whole, and brings the three Values up to date.
    - applyPendingNoteMap, playedKey, anyKeyEnabledForAudio: audio thread only
      (or before processing starts). */
class VkCustomScaleHandler
{
public:
    static constexpr int numKeys = 12;
    using NoteMap = std::array<int32_t, numKeys>;

    VkCustomScaleHandler();
    virtual ~VkCustomScaleHandler() = default;

    //==============================================================================
    // Any thread.

    /** Switches key 0..11 on (on != 0) or off. Setting a key to the state it
        already has asks for no rebuild. A key switched on plays itself at once;
        the keys that follow it play it after the next rebuild. */
    void setKey (int key, int on) noexcept;

    void setCustomOn (bool on) noexcept;
    void setCustomRoot (int root) noexcept;

    bool isKeyOn (int key) const noexcept;
    bool isRebuildPending() const noexcept { return rebuildPending.load (std::memory_order_acquire); }

    //==============================================================================
    // Message thread.

    /** Rebuilds the note map when a key changed since the last call, then sets
        customScaleText, customScaleRoot and customScaleOn from the current
        state (a Value notifies only when its content changes). */
    void publishToMessageThread();

    //==============================================================================
    // Audio thread.

    /** Takes a rebuilt note map if one arrived; call at the start of a block. */
    void applyPendingNoteMap() noexcept;

    /** The key (0..11) that key 0..11 plays as the audio thread sees it. */
    int playedKey (int key) const noexcept
    {
        return keyFlags[(size_t) key].load (std::memory_order_relaxed) != 0
                   ? key
                   : audioMap.map[(size_t) key];
    }

    /** At least one key was on when the map the audio thread uses was built. */
    bool anyKeyEnabledForAudio() const noexcept { return audioMap.anyKeyEnabled; }

    //==============================================================================
    /** The map rebuild: every key that is off plays the nearest key that is on,
        the lower one at equal distances, without wrapping between key 11 and
        key 0; keys that are on play themselves. Returns false, leaving map as
        it was, when every key is off. */
    static bool rebuildNoteMap (const std::array<int32_t, numKeys>& flags, NoteMap& map) noexcept;

    /** The map as twelve decimal numbers joined by "_". */
    static juce::String noteMapText (const NoteMap& map);

    //==============================================================================
    std::atomic<int32_t> customRoot { 0 };             // semitones added to custom-scale notes
    NoteMap noteMap {};                                  // message thread: the map as last rebuilt
    std::array<std::atomic<int32_t>, numKeys> keyFlags;  // 1 on, 0 off
    juce::Value customScaleText;                         // message thread: noteMap as text
    juce::Value customScaleRoot;                         // message thread: customRoot
    juce::Value customScaleOn;                           // message thread: 1 while on
    std::atomic<bool> customOn { false };                // the custom scale replaces the selected one
    bool anyKeyEnabled = true;                           // message thread: result of the last rebuild

private:
    struct AudioNoteMap
    {
        NoteMap map;
        bool anyKeyEnabled;
    };

    std::atomic<bool> rebuildPending { false };
    SettingsHandover<AudioNoteMap> noteMapHandover;
    AudioNoteMap audioMap;

    JUCE_DECLARE_NON_COPYABLE (VkCustomScaleHandler)
};
