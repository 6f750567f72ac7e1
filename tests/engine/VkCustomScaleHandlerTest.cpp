/*
 * Checks VkCustomScaleHandler, which keeps twelve per-key on/off flags and a note map that sends
 * each key to the nearest key that is on. The static rebuildNoteMap and noteMapText are tested on
 * their own first. The fixture then drives a handler through its hand-off: setKey and the switch
 * and root setters change atomics at once, publishToMessageThread rebuilds the map and updates the
 * text and value fields, and applyPendingNoteMap lets playedKey and anyKeyEnabledForAudio see the
 * result. The tests call them in that order, as the message thread and then an audio block start
 * would.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/VkCustomScaleHandler.h"

namespace
{
using Flags = std::array<int32_t, 12>;

// Twelve flags with 1 at each listed key and 0 elsewhere; each listed key must lie in 0..11.
Flags keysOn (std::initializer_list<int> keys)
{
    Flags f {};
    for (auto k : keys)
        f[(size_t) k] = 1;
    return f;
}

struct RebuildCase
{
    const char* label;
    Flags flags;
    const char* text;
};

TEST (CustomScaleNoteMap, OffKeysPlayTheNearestKeyOnLowerOnTiesWithoutWrap)
{
    // Trace for C E G: D is 2 keys from both C and E and takes the lower, C; F is 1 from E; F# is
    // 1 from G but 2 from E.
    const RebuildCase cases[] = {
        { "all on", keysOn ({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }), "0_1_2_3_4_5_6_7_8_9_10_11" },
        { "C E G", keysOn ({ 0, 4, 7 }), "0_0_0_4_4_4_7_7_7_7_7_7" },
        { "only B: C searches upwards", keysOn ({ 11 }), "11_11_11_11_11_11_11_11_11_11_11_11" },
        { "only C: B searches downwards", keysOn ({ 0 }), "0_0_0_0_0_0_0_0_0_0_0_0" },
        { "only D", keysOn ({ 2 }), "2_2_2_2_2_2_2_2_2_2_2_2" },
        // B is 2 keys from C# across the octave but 4 from G: no wrap.
        { "C# and G", keysOn ({ 1, 7 }), "1_1_1_1_1_7_7_7_7_7_7_7" },
        { "C and B", keysOn ({ 0, 11 }), "0_0_0_0_0_0_11_11_11_11_11_11" },
        { "tie at E between D and F#", keysOn ({ 2, 6 }), "2_2_2_2_2_6_6_6_6_6_6_6" },
    };

    for (const auto& c : cases)
    {
        VkCustomScaleHandler::NoteMap map {};
        EXPECT_TRUE (VkCustomScaleHandler::rebuildNoteMap (c.flags, map)) << c.label;
        EXPECT_EQ (VkCustomScaleHandler::noteMapText (map), juce::String (c.text)) << c.label;
    }
}

TEST (CustomScaleNoteMap, AllKeysOffLeavesTheMapAlone)
{
    VkCustomScaleHandler::NoteMap map { 0, 0, 0, 4, 4, 4, 7, 7, 7, 7, 7, 7 };
    const auto before = map;
    // With every flag zero there is no key to map to, so rebuild returns false and the map keeps
    // its earlier contents.
    EXPECT_FALSE (VkCustomScaleHandler::rebuildNoteMap (Flags {}, map));
    EXPECT_EQ (map, before);
}

class CustomScaleHandler : public ::testing::Test
{
protected:
    // Sets all twelve keys, so exactly the listed ones end up on.
    void onlyKeys (std::initializer_list<int> keys)
    {
        const auto f = keysOn (keys);
        for (int k = 0; k < 12; ++k)
            h.setKey (k, f[(size_t) k]);
    }

    VkCustomScaleHandler h;
};

TEST_F (CustomScaleHandler, StartsWithEveryKeyOnAndTheIdentityText)
{
    for (int k = 0; k < 12; ++k)
    {
        EXPECT_TRUE (h.isKeyOn (k));
        EXPECT_EQ (h.noteMap[(size_t) k], k);
        EXPECT_EQ (h.playedKey (k), k);
    }
    EXPECT_EQ (h.customScaleText.toString(), "0_1_2_3_4_5_6_7_8_9_10_11");
    EXPECT_EQ ((int) h.customScaleOn.getValue(), 0);
    EXPECT_EQ ((int) h.customScaleRoot.getValue(), 0);
    EXPECT_FALSE (h.isRebuildPending());
    EXPECT_TRUE (h.anyKeyEnabled);
}

TEST_F (CustomScaleHandler, SettingAKeyToItsCurrentStateAsksForNoRebuild)
{
    // Key 3 is already on from the defaults, so this changes nothing.
    h.setKey (3, 1);
    EXPECT_FALSE (h.isRebuildPending());
    h.setKey (3, 0);
    EXPECT_TRUE (h.isRebuildPending());
}

TEST_F (CustomScaleHandler, ManyKeyChangesAreRebuiltOnceOnTheMessageThread)
{
    onlyKeys ({ 0, 4, 7 });
    EXPECT_TRUE (h.isRebuildPending());
    // Nothing changes before the message thread gets to it.
    EXPECT_EQ (h.customScaleText.toString(), "0_1_2_3_4_5_6_7_8_9_10_11");

    h.publishToMessageThread();
    EXPECT_FALSE (h.isRebuildPending());
    EXPECT_EQ (h.customScaleText.toString(), "0_0_0_4_4_4_7_7_7_7_7_7");

    // The audio thread takes the new map at its next block start.
    EXPECT_EQ (h.playedKey (1), 1);   // before the take: the old (identity) map
    // This take stands for the audio thread's block start; playedKey reads the rebuilt map only
    // after it.
    h.applyPendingNoteMap();
    EXPECT_EQ (h.playedKey (1), 0);
    EXPECT_EQ (h.playedKey (11), 7);
}

TEST_F (CustomScaleHandler, AKeySwitchedOnPlaysItselfAtOnceTheOthersFollowTheRebuild)
{
    onlyKeys ({ 0, 4, 7 });
    h.publishToMessageThread();
    h.applyPendingNoteMap();
    ASSERT_EQ (h.playedKey (3), 4);

    // Switching a key on lets it play itself without waiting for a rebuild.
    h.setKey (2, 1);
    EXPECT_EQ (h.playedKey (2), 2);   // at once
    EXPECT_EQ (h.playedKey (3), 4);   // still the old map

    h.publishToMessageThread();
    h.applyPendingNoteMap();
    EXPECT_EQ (h.playedKey (3), 2);   // D# now lies between D and E: the lower
    // C# ties between C and D and takes C; F is 1 from E but 2 from G.
    EXPECT_EQ (h.customScaleText.toString(), "0_0_2_2_4_4_7_7_7_7_7_7");
}

TEST_F (CustomScaleHandler, EveryKeyOffKeepsTheMapAndTextButTellsTheAudioThread)
{
    onlyKeys ({ 0, 4, 7 });
    h.publishToMessageThread();
    h.applyPendingNoteMap();

    onlyKeys ({});
    h.publishToMessageThread();
    // With all keys off, publishing keeps the old map and text but clears anyKeyEnabled; the audio
    // side's flag changes only at the next take.
    EXPECT_FALSE (h.anyKeyEnabled);
    EXPECT_EQ (h.customScaleText.toString(), "0_0_0_4_4_4_7_7_7_7_7_7");
    EXPECT_TRUE (h.anyKeyEnabledForAudio());
    h.applyPendingNoteMap();
    EXPECT_FALSE (h.anyKeyEnabledForAudio());

    h.setKey (9, 1);
    h.publishToMessageThread();
    h.applyPendingNoteMap();
    EXPECT_TRUE (h.anyKeyEnabledForAudio());
    // With only A on, every key maps to 9.
    EXPECT_EQ (h.customScaleText.toString(), "9_9_9_9_9_9_9_9_9_9_9_9");
}

TEST_F (CustomScaleHandler, SwitchAndRootReachTheirValuesOnlyWhenPublished)
{
    h.setCustomOn (true);
    h.setCustomRoot (5);
    // The atomics change at once; customScaleOn and customScaleRoot wait for the publish.
    EXPECT_TRUE (h.customOn.load());
    EXPECT_EQ (h.customRoot.load(), 5);
    EXPECT_EQ ((int) h.customScaleOn.getValue(), 0);
    EXPECT_EQ ((int) h.customScaleRoot.getValue(), 0);

    h.publishToMessageThread();
    EXPECT_EQ ((int) h.customScaleOn.getValue(), 1);
    EXPECT_EQ ((int) h.customScaleRoot.getValue(), 5);
    EXPECT_FALSE (h.isRebuildPending());   // neither switch nor root rebuilds the map
}

TEST_F (CustomScaleHandler, KeysOutsideTheOctaveAreIgnored)
{
    // Keys outside 0..11, down to the most negative int, are dropped without touching any flag or
    // asking for a rebuild.
    h.setKey (-1, 0);
    h.setKey (12, 0);
    h.setKey (std::numeric_limits<int>::min(), 0);
    EXPECT_FALSE (h.isRebuildPending());

    // Every key is still on and plays itself.
    for (int key = 0; key < 12; ++key)
    {
        EXPECT_EQ (h.keyFlags[(size_t) key].load(), 1) << key;
        EXPECT_EQ (h.playedKey (key), key) << key;
    }
}
} // namespace
