/*
 * Pins the three icon paths in their design units: the bounds that the icon looks' fits and the
 * placement arithmetic in the look tests rely on, and points that must lie inside or outside each
 * filled shape.
 */
#include <gtest/gtest.h>

#include "resources/PowerIconPathData.h"
#include "resources/SaveIconPathData.h"
#include "resources/UndoIconPathData.h"

namespace
{
// The fits of the icon looks depend on these bounds.
TEST (IconPathData, BoundsInDesignUnits)
{
    // Undo's height, 431.861 - 80.137 = 351.724, and save's 596.532 are the figures the undo and
    // save placement tests divide by.
    const struct { const char* icon; juce::Path path; float left, top, right, bottom; } cases[] = {
        { "undo", UndoIconPathData::create(), 0.0f, 80.137f, 512.0001f, 431.861f },
        { "save", SaveIconPathData::create(), 0.0f, 0.0f, 512.0f, 596.532f },
        { "power", PowerIconPathData::create(), 12.59f, 0.0f, 499.41f, 512.0f },
    };

    for (const auto& c : cases)
    {
        const auto b = c.path.getBounds();
        // Tolerance 0.01 in design units, far below a pixel at any scale the looks use.
        EXPECT_NEAR (b.getX(), c.left, 0.01f) << c.icon;
        EXPECT_NEAR (b.getY(), c.top, 0.01f) << c.icon;
        EXPECT_NEAR (b.getRight(), c.right, 0.01f) << c.icon;
        EXPECT_NEAR (b.getBottom(), c.bottom, 0.01f) << c.icon;
    }
}

TEST (IconPathData, ShapesFillWhereTheyShouldAndNowhereElse)
{
    const auto undo = UndoIconPathData::create();
    const auto save = SaveIconPathData::create();
    const auto power = PowerIconPathData::create();

    // Filled points sit beside gaps such as the notch, window, cut corner and ring opening, so a
    // shape that grows or shrinks across those edges fails on one side. The paths are held by
    // reference to the locals above, which outlive the array.
    const struct { const char* what; const juce::Path& path; float x, y; bool inside; } cases[] = {
        { "undo: band at the top", undo, 242.0f, 120.0f, true },
        { "undo: band at the lower left", undo, 50.0f, 300.0f, true },
        { "undo: under the arch", undo, 242.0f, 300.0f, false },
        { "undo: arrowhead", undo, 440.0f, 340.0f, true },
        { "undo: left of the tip", undo, 400.0f, 420.0f, false },

        { "save: body", save, 256.0f, 300.0f, true },
        { "save: round top-left corner", save, 30.0f, 30.0f, true },
        { "save: outside the top-left corner", save, 5.0f, 5.0f, false },
        { "save: outside the bottom-right corner", save, 508.0f, 508.0f, false },
        { "save: shutter notch", save, 256.0f, 100.0f, false },
        { "save: beside the notch", save, 100.0f, 20.0f, true },
        { "save: window", save, 92.0f, 419.0f, false },
        { "save: cut corner", save, 490.0f, 20.0f, false },
        { "save: under the cut, on the right edge", save, 508.0f, 140.0f, true },
        { "save: below the disk", save, 242.0f, 540.0f, false },

        { "power: bottom of the ring", power, 256.0f, 490.0f, true },
        { "power: left of the ring", power, 30.0f, 268.0f, true },
        { "power: inside the ring", power, 256.0f, 350.0f, false },
        { "power: bar", power, 256.0f, 100.0f, true },
        { "power: top of the bar", power, 256.0f, 2.0f, true },
        { "power: beside the bar's round top", power, 217.0f, 2.0f, false },
        { "power: opening between bar and ring", power, 340.0f, 60.0f, false },
        { "power: round end of the ring", power, 394.0f, 122.0f, true },
        { "power: beyond the round end", power, 356.0f, 86.0f, false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (c.path.contains (c.x, c.y), c.inside) << c.what;
}
} // namespace
