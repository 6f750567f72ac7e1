/*
 * Tests how a state document is restored from XML. It covers version-dependent conversion of old
 * octave and speed values, defaults for missing attributes, and clamping of bad numbers. It also
 * covers the MIDI channel and lock rules on first and later loads, and how snapshot values are
 * read. documentWith builds each input from a fresh processor's own document, so a test changes
 * only the attributes it names. Most tests move values away from their defaults before loading, so
 * a value the reader failed to set shows in the checks.
 */
#include "StateDocumentTestUtils.h"

using namespace statetest;

namespace
{
// Parameter index compared against the document's brindle_row2_seqspd attribute; its clock is
// rowClocks[1].
constexpr int row2Speed = 157;

// Rows count from zero, so row 1 reads the clock fed by row2Speed; the index is read after
// beginBlock has run.
int speedIndexOfClock (StateTestProcessor& p, int row)
{
    p.engine.beginBlock();
    return p.engine.rowClocks[(size_t) row].getSpeedIndex();
}

/** A default document without the snapshot element (as older versions wrote
    them), with attributes set ("" removes one). */
juce::XmlElement documentWith (std::initializer_list<std::pair<const char*, const char*>> changes, bool withSnapshots = false)
{
    StateTestProcessor source;
    auto xml = source.document().getStateXml();

    // Removing every child element drops the snapshots, so the document looks like one from an
    // older version.
    if (! withSnapshots)
        xml.deleteAllChildElements();

    for (const auto& [name, value] : changes)
    {
        // An empty value cannot be set through this helper; it always means the attribute is left
        // out.
        if (juce::String (value).isEmpty())
            xml.removeAttribute (name);
        else
            xml.setAttribute (name, value);
    }

    return xml;
}
} // namespace

// With no version or a version below 1.1, every step octave snaps to 0.25, 0.5 or 0.75: 0.3 gives
// 0.25, 0.34 gives 0.5, 0.67 gives 0.75. Up to 1.15 the old speed is mapped onto twelfths.
// Versions 1.19 and 1.5 keep both values as written.
TEST (VkStateDocumentRead, OlderDocumentsConvertOctavesAndSpeedsByVersion)
{
    struct Case
    {
        const char* version;     // "" : no "pluginVersion"
        const char* octave;      // "brindle_row1_step3oct"; "" : missing
        const char* speed;       // "brindle_row2_seqspd"
        float octaveAfter, speedAfter;
        // The clock index is the converted speed times 11, rounded: 3/12 gives 2.75, so 3; 1/12
        // gives 0.92, so 1.
        int clockSpeedIndex;
    };

    const Case cases[] = {
        { "",     "0.5", "0.5",  0.5f,  2.0f / 12.0f, 2 },
        { "",     "0.3", "0.1",  0.25f, 0.0f,         0 },
        { "",     "0.9", "0.3",  0.75f, 1.0f / 12.0f, 1 },
        { "",     "",    "0.95", 0.25f, 3.0f / 12.0f, 3 },
        { "",     "0.34", "0.6", 0.5f,  3.0f / 12.0f, 3 },
        { "",     "0.67", "0.4", 0.75f, 2.0f / 12.0f, 2 },
        { "1.05", "0.3", "0.2",  0.25f, 1.0f / 12.0f, 1 },
        { "1.1",  "0.3", "0.5",  0.3f,  2.0f / 12.0f, 2 },
        { "1.15", "0.3", "0.5",  0.3f,  2.0f / 12.0f, 2 },
        { "1.19", "0.3", "0.5",  0.3f,  0.5f,         6 },   // 5.5 of 0..11 rounds half away to 6
        { "1.5",  "0.9", "0.3",  0.9f,  0.3f,         3 },   // 3.3 of 0..11
    };

    for (const auto& c : cases)
    {
        StateTestProcessor p;
        // Both values start at 1.0, so a value the reader left alone would fail. With the octave
        // missing, 0.25 replaces that 1.0.
        p.setById ("brindle_row1_step3oct", 1.0f);
        p.set (row2Speed, 1.0f);

        const auto doc = documentWith ({ { "pluginVersion", c.version },
                                         { "brindle_row1_step3oct", c.octave },
                                         { "brindle_row2_seqspd", c.speed },
                                         { "brindle_row1_step9oct", "0.7" } });
        p.document().restoreStateFromXml (&doc);

        const auto label = juce::String ("version '") + c.version + "' octave '" + c.octave + "' speed '" + c.speed + "'";
        EXPECT_NEAR (p.normalised (p.paramIds.indexOf ("brindle_row1_step3oct")), c.octaveAfter, 1.0e-6f) << label;
        EXPECT_NEAR (p.normalised (row2Speed), c.speedAfter, 1.0e-6f) << label;
        EXPECT_EQ (speedIndexOfClock (p, 1), c.clockSpeedIndex) << label;

        // Every step's octave is converted, not only one.
        const bool old = juce::String (c.version).isEmpty() || juce::String (c.version).getDoubleValue() < 1.1;
        // 0.7 snaps to 0.75 under the old rule and is kept from version 1.1 on.
        EXPECT_NEAR (p.normalised (p.paramIds.indexOf ("brindle_row1_step9oct")), old ? 0.75f : 0.7f, 1.0e-6f) << label;
    }
}

TEST (VkStateDocumentRead, OldSpeedReachesTheClockEvenWhenTheParameterAlreadyHoldsIt)
{
    StateTestProcessor p;
    // 2/12 is what speed 0.5 in a 1.15 document converts to, so this load leaves the parameter's
    // value the same.
    p.set (row2Speed, 2.0f / 12.0f);
    ASSERT_EQ (speedIndexOfClock (p, 1), 2);
    const auto changesBefore = p.engine.rowClocks[1].getSettings().speedChanges;

    const auto doc = documentWith ({ { "pluginVersion", "1.15" }, { "brindle_row2_seqspd", "0.5" } });
    p.document().restoreStateFromXml (&doc);

    EXPECT_EQ (speedIndexOfClock (p, 1), 2);
    // A rising speedChanges count shows the clock was still given the converted speed, although
    // the parameter did not change.
    EXPECT_GT (p.engine.rowClocks[1].getSettings().speedChanges, changesBefore);
}

TEST (VkStateDocumentRead, MissingAttributesTakeTheirDefaults)
{
    StateTestProcessor p;
    // Each value is moved off its default first, so only applying the default passes the checks
    // below.
    p.setById ("customkey5", 0.0f);
    p.setById ("brindle_row1_step1velo", 1.0f);
    p.setById ("brindle_lfo1_depth", 1.0f);
    p.setPresetName ("Before");
    p.setCurPresetPath ("/before.vkpreset");

    const auto doc = documentWith ({ { "customkey5", "" }, { "brindle_row1_step1velo", "" }, { "brindle_lfo1_depth", "" },
                                     { "presetName", "" }, { "curPresetPath", "" }, { "brindle_midi_midich", "" } });
    p.document().restoreStateFromXml (&doc);

    EXPECT_EQ (p.normalised (p.paramIds.indexOf ("customkey5")), 1.0f);
    EXPECT_EQ (p.normalised (p.paramIds.indexOf ("brindle_row1_step1velo")), 0.0f);
    EXPECT_EQ (p.normalised (p.paramIds.indexOf ("brindle_lfo1_depth")), 0.0f);
    // The channel takes its default because this is the processor's first load, which takes the
    // document's channel whatever the lock.
    EXPECT_EQ (p.normalised (ParamDefinitionTable::midiChannelIndex), 0.0f);
    // With no presetName the name falls back to "Preset", and a missing curPresetPath clears the
    // path.
    EXPECT_EQ (p.presetName.toString(), "Preset");
    EXPECT_EQ (p.getCurPresetPath(), "");
}

TEST (VkStateDocumentRead, ValuesOutsideTheRangeAndTextThatIsNoNumberAreClampedOrZero)
{
    StateTestProcessor p;
    p.setById ("brindle_lfo1_depth", 0.5f);
    p.setById ("brindle_lfo2_depth", 0.5f);
    p.setById ("brindle_swing_amount", 0.5f);

    const auto doc = documentWith ({ { "brindle_lfo1_depth", "7" }, { "brindle_lfo2_depth", "-3" },
                                     { "brindle_swing_amount", "nan" }, { "brindle_row1_seqdir", "1e999" },
                                     { "brindle_row1_tp", "twelve" }, { "brindle_snapshot", "0.5" } });
    p.document().restoreStateFromXml (&doc);

    // 7 and 1e999 (beyond the double range) end at 1.0, the top of the range; -3, "nan" and
    // "twelve" give 0.
    EXPECT_EQ (p.normalised (p.paramIds.indexOf ("brindle_lfo1_depth")), 1.0f);
    EXPECT_EQ (p.normalised (p.paramIds.indexOf ("brindle_lfo2_depth")), 0.0f);
    EXPECT_EQ (p.normalised (p.paramIds.indexOf ("brindle_swing_amount")), 0.0f);
    EXPECT_EQ (p.normalised (p.paramIds.indexOf ("brindle_row1_seqdir")), 1.0f);
    EXPECT_EQ (p.normalised (p.paramIds.indexOf ("brindle_row1_tp")), 0.0f);
    EXPECT_EQ (p.normalised (ParamDefinitionTable::snapshotIndex), 4.0f / 7.0f);   // 3.5 snaps up to 4
    // 0.5 across the seven steps between eight snapshots is 3.5. The snapped position also becomes
    // currentSnapshot.
    EXPECT_EQ (p.currentSnapshot.load(), 4);
}

TEST (VkStateDocumentRead, ChannelAndLockFollowTheFirstAndLaterLoadRules)
{
    struct Case
    {
        bool firstLoad;
        bool lockBefore;
        const char* documentLock;
        bool lockAfter;
        bool takesChannel;
    };

    const Case cases[] = {
        { true,  true,  "0", false, true },    // the first reading takes both, whatever the lock was
        { true,  false, "1", true,  true },
        { false, true,  "0", true,  false },   // later, with the lock on: both stay
        { false, false, "1", false, true },    // later, with the lock off: channel taken, lock stays
        { false, false, "0", false, true },
    };

    // A channel is stored as (channel - 1) / 15: 3/15 is channel 4 and 9/15 is channel 10, as the
    // engine checks expect.
    const float channelBefore = 3.0f / 15.0f, documentChannel = 9.0f / 15.0f;

    for (const auto& c : cases)
    {
        StateTestProcessor p;
        p.set (ParamDefinitionTable::midiChannelLockIndex, c.lockBefore ? 1.0f : 0.0f);
        p.set (ParamDefinitionTable::midiChannelIndex, channelBefore);
        // Setting the flag by hand picks which rule the load follows.
        p.firstStateLoad = c.firstLoad;

        // The channel text is written with the number format the document itself uses.
        const auto channel = StateNumberFormat::format ((double) documentChannel).toStdString();
        const auto doc = documentWith ({ { "brindle_midi_midich", channel.c_str() }, { "brindle_midichlock", c.documentLock } });
        p.document().restoreStateFromXml (&doc);

        const auto label = juce::String ("first ") + (c.firstLoad ? "yes" : "no") + ", lock " + (c.lockBefore ? "on" : "off")
                         + ", document lock " + c.documentLock;
        EXPECT_EQ (p.normalised (ParamDefinitionTable::midiChannelLockIndex), c.lockAfter ? 1.0f : 0.0f) << label;
        EXPECT_EQ (p.midiChannelLock.load(), c.lockAfter) << label;
        EXPECT_NEAR (p.normalised (ParamDefinitionTable::midiChannelIndex), c.takesChannel ? documentChannel : channelBefore, 1.0e-6f) << label;
        EXPECT_EQ (p.engine.midiChannel.load(), c.takesChannel ? 10 : 4) << label;
        // Every successful load clears the first-load flag, whichever rule applied.
        EXPECT_FALSE (p.firstStateLoad) << label;
    }
}

TEST (VkStateDocumentRead, ADocumentWithoutSnapshotsPutsItsOwnStepValuesIntoTheSnapshotItSelects)
{
    // The source selects snapshot 5 and holds its own step values there.
    StateTestProcessor source;
    editEverything (source, 5);
    auto doc = source.document().getStateXml();
    doc.deleteAllChildElements();
    const auto documentSteps = parameterValues (source);

    // The loader has snapshot 0 current and stale values in snapshot 5.
    StateTestProcessor p;
    // Snapshot 5 is filled with 0.5, so a slot the load failed to overwrite would show.
    for (int slot = 0; slot < VkParamBase::numStepParams; ++slot)
        p.setSnapshotValue (5, slot, 0.5f);
    p.setById ("brindle_row1_step4gate", 0.9f);
    // snapshotValues is flat, snapshot after snapshot: slot s of snapshot k is at k *
    // numStepParams + s.
    const auto before = snapshotValues (p);

    p.document().restoreStateFromXml (&doc);

    EXPECT_EQ (p.currentSnapshot.load(), 5);
    EXPECT_EQ (parameterValues (p), documentSteps);

    // Only snapshot 5, the one the document selects, takes the document's step values. The others
    // keep what the loader held when before was taken.
    for (int k = 0; k < VkParamBase::numSnapshots; ++k)
    {
        for (int slot = 0; slot < VkParamBase::numStepParams; ++slot)
        {
            const auto index = VkParamBase::stepParamIndexOfSlot (slot);
            const auto expected = k == 5 ? source.normalised (index) : before[(size_t) (k * VkParamBase::numStepParams + slot)];
            ASSERT_NEAR (p.getSnapshotValue (k, slot), expected, 1.0e-6f) << "snapshot " << k << " slot " << slot;
        }
    }
}

TEST (VkStateDocumentRead, SnapshotsAreReadByPositionAndAMissingOneKeepsItsValues)
{
    StateTestProcessor source;
    editEverything (source, 1);
    auto doc = source.document().getStateXml();

    auto* snapshots = doc.getChildByName ("snapshot_main");
    ASSERT_NE (snapshots, nullptr);
    // The reader must still find the container under an upper-case name.
    snapshots->setTagName ("SNAPSHOT_MAIN");
    // Child tag names are not checked, since snapshots are taken by position.
    snapshots->getChildElement (0)->setTagName ("anything");
    // A missing attribute in one snapshot gives that slot 0.0 rather than the loader's value.
    snapshots->getChildElement (1)->removeAttribute ("brindle_row1_step1velo");
    // Removing 7 before 6 keeps index 6 valid after the first removal.
    for (int k = 7; k >= 6; --k)
        snapshots->removeChildElement (snapshots->getChildElement (k), true);
    // A text node at the front must not shift positions; only elements count.
    snapshots->insertChildElement (juce::XmlElement::createTextElement ("not a snapshot"), 0);

    StateTestProcessor p;
    const auto before = snapshotValues (p);
    p.document().restoreStateFromXml (&doc);

    const auto velo1 = p.stepParamIds.indexOf ("brindle_row1_step1velo");
    for (int k = 0; k < VkParamBase::numSnapshots; ++k)
    {
        for (int slot = 0; slot < VkParamBase::numStepParams; ++slot)
        {
            // Snapshots 6 and 7, absent from the document, keep the loader's earlier values.
            const auto expected = k >= 6 ? before[(size_t) (k * VkParamBase::numStepParams + slot)]
                                : (k == 1 && slot == velo1) ? 0.0f
                                : source.getSnapshotValue (k, slot);
            ASSERT_EQ (p.getSnapshotValue (k, slot), expected) << "snapshot " << k << " slot " << slot;
        }
    }

    // Snapshot 1 is current and was recalled into the step parameters.
    EXPECT_EQ (p.currentSnapshot.load(), 1);
    EXPECT_EQ (p.normalised (p.paramIds.indexOf ("brindle_row1_step1velo")), 0.0f);
}

TEST (VkStateDocumentRead, AcceptsTheRootTagInAnyCaseAndIgnoresOtherTagsAndNull)
{
    StateTestProcessor p;
    const auto before = bytesOf (p.chunk());

    auto other = documentWith ({ { "brindle_lfo1_depth", "1" } });
    other.setTagName ("VKBRINDLE_MIDITABLE");
    // A root with another name and a null pointer are both ignored and, like damaged chunks, leave
    // firstStateLoad set.
    p.document().restoreStateFromXml (&other);
    p.document().restoreStateFromXml (nullptr);

    EXPECT_SAME_BYTES (bytesOf (p.chunk()), before);
    EXPECT_TRUE (p.firstStateLoad);

    auto lower = documentWith ({ { "brindle_lfo1_depth", "1" } });
    // A root tag differing only in letter case is accepted, and that load clears the flag.
    lower.setTagName ("vkBrindle");
    p.document().restoreStateFromXml (&lower);

    EXPECT_EQ (p.normalised (p.paramIds.indexOf ("brindle_lfo1_depth")), 1.0f);
    EXPECT_FALSE (p.firstStateLoad);
}
