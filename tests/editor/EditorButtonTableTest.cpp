/*
 * Checks VkEditorButtonTable against a hand-written list of component IDs, each with its expected
 * kind and a, b, c arguments, in the table's own order. It also checks clicks dispatched through
 * VkEditorActions. HookedRig fills the editor's hooks with counters keyed by ID, so a test can see
 * which hook a click ran. Near-miss IDs must find nothing and must change no parameter, snapshot,
 * hook count, learn mode or panic request. Hooks left empty must change nothing, and one click
 * must run its action exactly once.
 */
#include <gtest/gtest.h>

#include <map>

#include "EditorActionsRig.h"
#include "editor/VkEditorButtonTable.h"

namespace
{
using Kind = VkEditorButtonTable::Kind;

struct Expected
{
    juce::String id;
    Kind kind;
    int a = 0, b = 0, c = 0;
};

// The list written out as the editor's controls name their IDs.
std::vector<Expected> expectedTable()
{
    std::vector<Expected> t {
        { "midilearn", Kind::midiLearnMode }, { "copypaste_push", Kind::copyPaste }, { "undo", Kind::undo },
        { "redo", Kind::redo }, { "midipanic", Kind::panic }, { "retrig_seq1", Kind::restartRow, 1 },
        { "retrig_seq2", Kind::restartRow, 2 }, { "retrig_seq3", Kind::restartRow, 3 },
        { "customScale_save", Kind::saveCustomScale }, { "customScale_load", Kind::loadCustomScale },
    };

    for (int n = 1; n <= 16; ++n)
    {
        // IDs number steps 1 to 16 while a is zero-based; b is 0 for the _rnd ID and 1 for the
        // _rst ID.
        t.push_back ({ "seqmode2_rndrststep_step" + juce::String (n) + "_rnd", Kind::randomiseOrResetStep, n - 1, 0 });
        t.push_back ({ "seqmode2_rndrststep_step" + juce::String (n) + "_rst", Kind::randomiseOrResetStep, n - 1, 1 });
    }

    for (const char* row : { "2", "3" })
    {
        // Only rows 2 and 3 have these controls; row1_knob_rnd is among the misses below.
        const int r = juce::String (row).getIntValue();
        t.push_back ({ juce::String ("row") + row + "_knob_rnd", Kind::randomiseOrResetRow, r, 0, 0 });
        t.push_back ({ juce::String ("row") + row + "_knob_rst", Kind::randomiseOrResetRow, r, 0, 1 });
        t.push_back ({ juce::String ("row") + row + "_onoff_rnd", Kind::randomiseOrResetRow, r, 1, 0 });
        t.push_back ({ juce::String ("row") + row + "_onoff_rst", Kind::randomiseOrResetRow, r, 1, 1 });
    }

    // Three rows of seven buttons give 21 entries, with the row zero-based in a and the button
    // number in b.
    for (int r = 1; r <= 3; ++r)
        for (int k = 0; k <= 6; ++k)
            t.push_back ({ "setall_row" + juce::String (r) + "_button" + juce::String (k), Kind::setAll, r - 1, k });

    t.push_back ({ "plugin_menu", Kind::pluginMenu });
    t.push_back ({ "button_preset", Kind::presetMenu });
    t.push_back ({ "button_preset_left", Kind::previousPreset });
    t.push_back ({ "button_preset_right", Kind::nextPreset });
    return t;
}

/** The editor's hooks, counted by name. */
struct HookedRig : EditorActionsRig
{
    HookedRig()
    {
        auto& a = actions;
        a.saveCustomScale = [this] { ++calls["customScale_save"]; };
        a.loadCustomScale = [this] { ++calls["customScale_load"]; };
        a.showPluginMenu = [this] { ++calls["plugin_menu"]; };
        a.showPresetMenu = [this] { ++calls["button_preset"]; };
        a.previousPreset = [this] { ++calls["button_preset_left"]; };
        a.nextPreset = [this] { ++calls["button_preset_right"]; };
        // The push hook takes an int that is not counted; only the call is.
        a.startCopyPasteBoxReset = [this] (int) { ++calls["copypaste_push"]; };
    }

    std::map<juce::String, int> calls;
};
} // namespace

TEST (EditorButtonTable, EveryIdFindsItsOwnActionAndTheListHasSeventyFiveInOrder)
{
    const auto expected = expectedTable();
    // 10 header entries, 32 step, 8 row, 21 set-all and 4 menu entries make 75.
    ASSERT_EQ (expected.size(), 75u);
    ASSERT_EQ (VkEditorButtonTable::ids().size(), expected.size());

    for (size_t i = 0; i < expected.size(); ++i)
    {
        const auto& e = expected[i];
        EXPECT_EQ (VkEditorButtonTable::ids()[i], e.id) << i;

        const auto* action = VkEditorButtonTable::find (e.id);
        ASSERT_NE (action, nullptr) << e.id;
        EXPECT_EQ (action->kind, e.kind) << e.id;
        EXPECT_EQ (action->a, e.a) << e.id;
        EXPECT_EQ (action->b, e.b) << e.id;
        EXPECT_EQ (action->c, e.c) << e.id;
    }
}

TEST (EditorButtonTable, NearMissesAndOtherControlsFindNothingAndAClickOnThemChangesNothing)
{
    // Each differs from a real ID by case, spacing, emptiness, a number one past either end, or a
    // row or verb the table lacks.
    const char* misses[] = { "rnd_seq1_note", "rst_seq1_note", "Undo", "undo ", " undo", "", "setall_row4_button0",
                             "setall_row1_button7", "seqmode2_rndrststep_step0_rnd", "seqmode2_rndrststep_step17_rst",
                             "row1_knob_rnd", "retrig_seq4", "copypaste_copy", "brindle_row1_step1tie" };

    HookedRig rig;
    const auto values = rig.allValues();
    const auto snapshots = rig.allSnapshots();
    // Both choices are set, so a stray copyPaste action would have something to push.
    rig.copySourceSnapshot = 1;
    rig.pasteTargetSnapshot = 2;

    for (const char* id : misses)
    {
        EXPECT_EQ (VkEditorButtonTable::find (id), nullptr) << id;
        // Toggle state true, so a stray learn-mode action would leave midiLearnMode set.
        rig.click (id, true);
    }

    EXPECT_EQ (rig.allValues(), values);
    EXPECT_EQ (rig.allSnapshots(), snapshots);
    EXPECT_TRUE (rig.calls.empty());
    EXPECT_FALSE (rig.midiLearnMode);
    EXPECT_FALSE (rig.processor.engine->panicRequest.load());
}

TEST (EditorButtonTable, EachHookIdRunsItsOwnHookOnce)
{
    for (const char* id : { "customScale_save", "customScale_load", "plugin_menu", "button_preset", "button_preset_left",
                            "button_preset_right", "copypaste_push" })
    {
        // A fresh rig per ID, so no count carries over from the previous ID.
        HookedRig rig;
        rig.copySourceSnapshot = 1;
        rig.pasteTargetSnapshot = 2;

        rig.click (id);

        EXPECT_EQ (rig.calls, (std::map<juce::String, int> { { id, 1 } })) << id;
    }
}

TEST (EditorButtonTable, HooksTheEditorHasNotFilledDoNothing)
{
    // EditorActionsRig leaves every hook empty, so these clicks find nothing to call.
    EditorActionsRig rig;
    const auto values = rig.allValues();

    for (const char* id : { "customScale_save", "customScale_load", "plugin_menu", "button_preset", "button_preset_left",
                            "button_preset_right" })
        rig.click (id);

    EXPECT_EQ (rig.allValues(), values);
}

TEST (EditorButtonTable, AClickRunsItsActionExactlyOnce)
{
    EditorActionsRig rig;
    const auto lane = EditorActionsRig::lane (168, 2);

    rig.click ("setall_row3_button5");

    // The lane is compared to an exact value; a lane for another row stays at zero, so nothing
    // else was set.
    EXPECT_EQ (rig.values (lane), std::vector<float> (16, 0.09984f));
    EXPECT_EQ (rig.values (EditorActionsRig::lane (124, 2)), std::vector<float> (16, 0.0f));
}
