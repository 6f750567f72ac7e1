/*
 * Tests the set-all controls: each row's buttons 0 to 6 apply an absolute, stepwise or rotating
 * change to all 16 steps of one lane, and the set-all knob writes the note lane picked by the
 * set-all target. Row 1 acts on the lane at index 3 with stride 7. Rows 2 and 3 act on value lanes
 * at 124 and 168 with stride 2, and the switch lane beside each moves only under buttons 2 and 4,
 * which rotate left and right. Results are compared exactly, so float arithmetic has to give the
 * same bits as the expected constants.
 */
#include <gtest/gtest.h>

#include "EditorActionsRig.h"

// This file's own names, apart from those of the files compiled with it.
namespace set_all_actions_test
{

namespace
{
const auto row1Notes = EditorActionsRig::lane (3, 7);
const auto row2Values = EditorActionsRig::lane (124, 2);
const auto row2Switches = EditorActionsRig::lane (125, 2);
const auto row3Values = EditorActionsRig::lane (168, 2);

void fill (EditorActionsRig& rig, const std::vector<int>& indices, float value)
{
    for (auto i : indices)
        rig.set (i, value);
}

// Distinct values, so that any misplaced step shows.
void fillDistinct (EditorActionsRig& rig, const std::vector<int>& indices, float first, float step)
{
    for (size_t s = 0; s < indices.size(); ++s)
        rig.set (indices[s], first + step * (float) s);
}
} // namespace

TEST (SetAllActions, StepwiseAndAbsoluteOperationsGiveTheExactValuesOnEveryStep)
{
    // Button 5 pressed 10 times from 0 reaches 0.99839991 and an 11th clamps at 1; button 1 does
    // the same downward. Single presses clamp row 1 at 0 and 1, and buttons 0, 3 and 6 set 0, 0.5
    // and 1.
    const struct { int row; float start; const char* button; int presses; float expected; } cases[] = {
        { 2, 0.0f, "5", 10, 0.99839991f },
        { 2, 0.0f, "5", 11, 1.0f },
        { 3, 1.0f, "1", 10, 0.0016001016f },
        { 3, 1.0f, "1", 11, 0.0f },
        { 1, 0.05f, "1", 1, 0.0f },
        { 1, 0.95f, "5", 1, 1.0f },
        { 2, 0.3f, "0", 1, 0.0f },
        { 3, 0.3f, "3", 1, 0.5f },
        { 1, 0.3f, "6", 1, 1.0f },
    };

    for (const auto& c : cases)
    {
        EditorActionsRig rig;
        const auto& lane = c.row == 1 ? row1Notes : c.row == 2 ? row2Values : row3Values;
        fill (rig, lane, c.start);

        for (int p = 0; p < c.presses; ++p)
            rig.click ("setall_row" + juce::String (c.row) + "_button" + c.button);

        for (auto i : lane)
            EXPECT_EQ (rig.value (i), c.expected) << "row " << c.row << " button " << c.button << " x" << c.presses;
    }
}

TEST (SetAllActions, OperationsTouchOnlyTheirRowsNoteOrValueLaneExceptRotationsCarrySwitches)
{
    for (int row = 1; row <= 3; ++row)
    {
        for (int op = 0; op < 7; ++op)
        {
            EditorActionsRig rig;
            // Seeded per row and button, so each case starts from its own known values.
            juce::Random values (row * 10 + op);
            for (int i = 3; i < 212; ++i)
                rig.set (i, values.nextFloat());

            const auto before = rig.allValues();
            rig.click ("setall_row" + juce::String (row) + "_button" + juce::String (op));

            const int first = row == 1 ? 3 : row == 2 ? 124 : 168;
            const int stride = row == 1 ? 7 : 2;
            // Only rotations, buttons 2 and 4, may also move a row's switches, and only in rows 2
            // and 3.
            const bool switchesMove = row != 1 && (op == 2 || op == 4);

            for (auto i : EditorActionsRig::changedIndices (before, rig.allValues()))
            {
                // An index is in the lane when it lies at a whole number of strides from the
                // first, below 16 steps; for row 2 that is 124 to 154. The switch lane is offset
                // by 1.
                const bool valueLane = i >= first && (i - first) % stride == 0 && (i - first) / stride < 16;
                const bool switchLane = switchesMove && i > first && (i - first) % stride == 1 && (i - first) / stride < 16;
                EXPECT_TRUE (valueLane || switchLane) << "row " << row << " op " << op << " changed index " << i;
            }
        }
    }
}

TEST (SetAllActions, Row1RotateLeftChangesExactlyTheNoteLane)
{
    EditorActionsRig rig;
    fillDistinct (rig, row1Notes, 0.05f, 0.05f);
    const auto before = rig.allValues();

    rig.click ("setall_row1_button2");

    // Step 1, at index 3, takes old step 2 at index 10; step 16, at 3 + 7·15 = 108, takes old step
    // 1.
    EXPECT_EQ (EditorActionsRig::changedIndices (before, rig.allValues()), row1Notes);
    EXPECT_EQ (rig.value (3), before[10]);
    EXPECT_EQ (rig.value (108), before[3]);
}

TEST (SetAllActions, RotationsMoveEachSwitchWithItsValueAndRestoreExactly)
{
    EditorActionsRig rig;
    fillDistinct (rig, row2Values, 0.013f, 0.061f);
    for (size_t s = 0; s < 16; ++s)
        rig.set (row2Switches[s], s % 3 == 0 ? 0.0f : 1.0f);

    const auto values = rig.values (row2Values);
    const auto switches = rig.values (row2Switches);

    rig.click ("setall_row2_button2");   // left: step s takes old step s + 1
    for (size_t s = 0; s < 16; ++s)
    {
        EXPECT_EQ (rig.value (row2Values[s]), values[(s + 1) % 16]) << s;
        EXPECT_EQ (rig.value (row2Switches[s]), switches[(s + 1) % 16]) << s;
    }

    rig.click ("setall_row2_button4");   // right undoes it
    EXPECT_EQ (rig.values (row2Values), values);
    EXPECT_EQ (rig.values (row2Switches), switches);

    rig.click ("setall_row2_button4");   // right: step 1 takes old step 16
    EXPECT_EQ (rig.value (row2Values[0]), values[15]);
    EXPECT_EQ (rig.value (row2Switches[0]), switches[15]);
    rig.click ("setall_row2_button2");

    // Sixteen left rotations bring every step back to where it started.
    for (int i = 0; i < 16; ++i)
        rig.click ("setall_row2_button2");
    EXPECT_EQ (rig.values (row2Values), values);
    EXPECT_EQ (rig.values (row2Switches), switches);
}

TEST (SetAllActions, KnobWritesTheChosenLaneOfAllSixteenStepsAndNothingWithoutATarget)
{
    // Selector values as the selector's slider snaps them.
    const struct { double selector; int target; int lane; } cases[] = {
        { 0.0, 0, -1 }, { (double) 1.01f, 1, 2 }, { (double) 2.01f, 2, 3 }, { (double) 3.01f, 3, 4 },
    };

    // Target 0 writes nothing; target n writes the lane at offset n + 1 from index 3, stride 7.
    for (const auto& c : cases)
    {
        EditorActionsRig rig;
        rig.slide ("setalltarget", c.selector);
        EXPECT_EQ (rig.processor.setAllTarget, c.target);

        const auto before = rig.allValues();
        rig.slide ("setallknob", 0.37);
        const auto changed = EditorActionsRig::changedIndices (before, rig.allValues());

        if (c.lane < 0)
        {
            EXPECT_TRUE (changed.empty());
            continue;
        }

        EXPECT_EQ (changed, EditorActionsRig::lane (3 + c.lane, 7)) << c.target;
        for (auto i : changed)
            EXPECT_FLOAT_EQ (rig.value (i), 0.37f);
    }
}

TEST (SetAllActions, OtherSlidersAndOtherCodesWriteNothing)
{
    EditorActionsRig rig;
    const auto before = rig.allValues();

    // "setallKnob" differs from the knob's ID only by letter case and writes nothing; target 4 is
    // out of range.
    rig.slide ("setallKnob", 0.5);
    rig.slide ("brindle_row1_step1velo", 0.5);
    rig.processor.setAllTarget = 4;
    rig.slide ("setallknob", 0.5);

    EXPECT_EQ (rig.allValues(), before);
}
} // namespace set_all_actions_test
