#include "engine/VkCustomScaleHandler.h"

namespace
{
VkCustomScaleHandler::NoteMap identityMap() noexcept
{
    VkCustomScaleHandler::NoteMap m {};
    for (int k = 0; k < VkCustomScaleHandler::numKeys; ++k)
        m[(size_t) k] = k;
    return m;
}
} // namespace

VkCustomScaleHandler::VkCustomScaleHandler()
    : noteMap (identityMap()),
      customScaleText (juce::var (noteMapText (identityMap()))),
      customScaleRoot (juce::var (0)),
      customScaleOn (juce::var (0)),
      noteMapHandover (AudioNoteMap { identityMap(), true }),
      audioMap { identityMap(), true }
{
    for (auto& f : keyFlags)
        f.store (1, std::memory_order_relaxed);
}

void VkCustomScaleHandler::setKey (int key, int on) noexcept
{
    if (key < 0 || key >= numKeys)
        return;

    const int32_t flag = on != 0 ? 1 : 0;

    // exchange, not load-then-store: of two threads switching the same key,
    // the second must still see the change the first made.
    if (keyFlags[(size_t) key].exchange (flag, std::memory_order_acq_rel) == flag)
        return;

    rebuildPending.store (true, std::memory_order_release);
}

void VkCustomScaleHandler::setCustomOn (bool on) noexcept
{
    customOn.store (on, std::memory_order_relaxed);
}

void VkCustomScaleHandler::setCustomRoot (int root) noexcept
{
    customRoot.store (root, std::memory_order_relaxed);
}

bool VkCustomScaleHandler::isKeyOn (int key) const noexcept
{
    return key >= 0 && key < numKeys && keyFlags[(size_t) key].load (std::memory_order_relaxed) != 0;
}

void VkCustomScaleHandler::publishToMessageThread()
{
    // Clear the flag before reading the switches: a key changed after this
    // point raises it again and is rebuilt at the next call.
    if (rebuildPending.exchange (false, std::memory_order_acq_rel))
    {
        std::array<int32_t, numKeys> flags {};
        for (size_t k = 0; k < (size_t) numKeys; ++k)
            flags[k] = keyFlags[k].load (std::memory_order_acquire);

        anyKeyEnabled = rebuildNoteMap (flags, noteMap);

        // With every key off the map and its text keep what they last held;
        // only the audio thread learns that nothing can play.
        noteMapHandover.publish (AudioNoteMap { noteMap, anyKeyEnabled });

        if (anyKeyEnabled)
            customScaleText = noteMapText (noteMap);
    }

    customScaleRoot = (int) customRoot.load (std::memory_order_relaxed);
    customScaleOn = customOn.load (std::memory_order_relaxed) ? 1 : 0;
}

void VkCustomScaleHandler::applyPendingNoteMap() noexcept
{
    noteMapHandover.applyNewest ([this] (const AudioNoteMap& m) { audioMap = m; });
}

bool VkCustomScaleHandler::rebuildNoteMap (const std::array<int32_t, numKeys>& flags, NoteMap& map) noexcept
{
    bool any = false;
    for (auto f : flags)
        any = any || f != 0;

    if (! any)
        return false;

    for (int k = 0; k < numKeys; ++k)
    {
        if (flags[(size_t) k] != 0)
        {
            map[(size_t) k] = k;
            continue;
        }

        int below = -1, above = -1;
        for (int j = k - 1; j >= 0 && below < 0; --j)
            if (flags[(size_t) j] != 0)
                below = j;
        for (int j = k + 1; j < numKeys && above < 0; ++j)
            if (flags[(size_t) j] != 0)
                above = j;

        int target;
        if (below < 0)
            target = above;
        else if (above < 0)
            target = below;
        else
            target = (k - below <= above - k) ? below : above;

        map[(size_t) k] = target;
    }

    return true;
}

juce::String VkCustomScaleHandler::noteMapText (const NoteMap& map)
{
    juce::StringArray parts;
    for (auto entry : map)
        parts.add (juce::String (entry));
    return parts.joinIntoString ("_");
}
