/*
 * Checks how a panel loads a colour skin and how the skin passes to child panels. A skin number is
 * stored offset into colourThemeId, its palette is copied in, and then the applyColours hook runs
 * once. A panel that overrides the hook can forward the skin to its children. A panel that keeps
 * the base's empty hook stops the skin at itself. The file also checks a fresh panel's starting
 * state and how snapping knobs round and clamp attempted values.
 */
#include <gtest/gtest.h>

#include "gui/elements/VkBrindle_GuiCommon.h"
#include "support/gui/AssertionCheckedTest.h"

namespace
{
/** A panel that counts its colour hook and forwards to its children, as
    every panel with child panels does. */
struct ForwardingPanel : VkBrindle_GuiCommon
{
    // The hook counts its runs and copies one palette word, to show the whole skin is in place
    // before the hook runs. It then removes the base offset from the stored id so each child
    // receives the plain skin number.
    void applyColours() override
    {
        ++hookRuns;
        wordSeenByHook = palette[9];

        for (auto* child : children)
            child->setColourTheme (colourThemeId - themeIdBase);
    }

    int hookRuns = 0;
    juce::uint32 wordSeenByHook = 0;
    std::vector<VkBrindle_GuiCommon*> children;
};

/** A middle panel that keeps the base's empty hook. */
struct SilentPanel : VkBrindle_GuiCommon
{
    std::vector<VkBrindle_GuiCommon*> children;
};

using GuiCommon = AssertionCheckedTest;

TEST_F (GuiCommon, FreshObjectHoldsTheConstructionColumn)
{
    VkBrindle_GuiCommon panel;

    EXPECT_EQ (panel.colourThemeId, 0);
    EXPECT_EQ (panel.palette, PaletteTable::constructionColumn());
    EXPECT_EQ (panel.referenceWidth, 1252.0f);
    EXPECT_EQ (panel.getComponentID(), "");
    EXPECT_FALSE (panel.isTimerRunning());
    EXPECT_FALSE (panel.isUpdatePending());
    EXPECT_EQ (panel.getNumChildComponents(), 0);
}

TEST_F (GuiCommon, EverySkinLoadRunsTheHookOnceWithTheWholeSkinInPlace)
{
    ForwardingPanel panel;

    // Skin 3 is stored as 3003. Word 9 seen inside the hook already belongs to skin 3.
    panel.setColourTheme (3);
    EXPECT_EQ (panel.colourThemeId, 3003);
    EXPECT_EQ (panel.hookRuns, 1);
    EXPECT_EQ (panel.wordSeenByHook, 0xFF3498DDu);

    // Loading the same skin again still runs the hook, so a repeated load is not skipped.
    panel.setColourTheme (3);
    EXPECT_EQ (panel.hookRuns, 2);

    panel.setColourTheme (1);
    panel.setColourTheme (0);
    // The final load of skin 0 replaces the whole palette, so no word is left over from skin 1.
    EXPECT_EQ (panel.palette[46], 0xFF020202u);
    EXPECT_EQ (panel.palette, PaletteTable::skin (0));
    EXPECT_EQ (panel.colourThemeId, 3000);
    EXPECT_EQ (panel.hookRuns, 4);
}

TEST_F (GuiCommon, SkinTravelsDownTheTreeUntilAClassWithoutHook)
{
    ForwardingPanel top, middle, leafA, leafB, belowSilent;
    SilentPanel silent;
    top.children = { &middle, &silent };
    middle.children = { &leafA, &leafB };
    silent.children = { &belowSilent };

    // The skin reaches top, middle and both leaves through the forwarding hooks. silent stores it
    // but forwards nothing, so belowSilent keeps id 0 and its construction palette.
    top.setColourTheme (4);

    for (auto* p : { &top, &middle, &leafA, &leafB })
    {
        EXPECT_EQ (p->colourThemeId, 3004);
        EXPECT_EQ (p->hookRuns, 1);
        EXPECT_EQ (p->palette, PaletteTable::skin (4));
    }

    EXPECT_EQ (silent.colourThemeId, 3004);
    EXPECT_EQ (belowSilent.colourThemeId, 0);
    EXPECT_EQ (belowSilent.hookRuns, 0);
    EXPECT_EQ (belowSilent.palette, PaletteTable::constructionColumn());
}

TEST_F (GuiCommon, SkinNumbersOutsideTheFiveLoadDefault)
{
    ForwardingPanel top, child;
    top.children = { &child };
    top.setColourTheme (2);
    // 9 is outside the valid skin numbers. It loads skin 0 rather than keeping skin 2, and the
    // default also reaches the child.
    top.setColourTheme (9);

    EXPECT_EQ (top.colourThemeId, 3000);
    EXPECT_EQ (child.colourThemeId, 3000);
    EXPECT_EQ (child.palette, PaletteTable::skin (0));
}

TEST_F (GuiCommon, SnappingKnobsKeepTheWholePartWithinTheirRange)
{
    VkBrindle_GuiCommon::SnapKnobKnobRange range ("knobRange");
    VkBrindle_GuiCommon::SnapKnobGoct goct ("goct");
    VkBrindle_GuiCommon::SnapKnobTp tp ("tp");
    const auto nan = std::numeric_limits<double>::quiet_NaN();

    // Each knob keeps the whole part of the attempted value and clamps it to its range: 0 to 4 for
    // goct and range, 0 to 24 for tp. For example, 3.999 → 3 and 6.2 → 4. NaN gives the top of the
    // range.
    const struct { juce::Slider& knob; double attempted, expected; } cases[] = {
        { goct, 0.99, 0 }, { goct, 1.0, 1 }, { goct, 3.999, 3 }, { goct, 4.0, 4 }, { goct, 6.2, 4 },
        { goct, -0.5, 0 }, { goct, nan, 4 },
        { range, 0.99, 0 }, { range, 1.0, 1 }, { range, 3.999, 3 }, { range, 4.0, 4 }, { range, 6.2, 4 },
        { range, -0.5, 0 }, { range, nan, 4 },
        { tp, 12.7, 12 }, { tp, 23.999, 23 }, { tp, 24.0, 24 }, { tp, 30.0, 24 }, { tp, 0.5, 0 }, { tp, nan, 24 },
    };

    for (auto& c : cases)
        EXPECT_EQ (c.knob.snapValue (c.attempted, juce::Slider::absoluteDrag), c.expected)
            << c.knob.getName() << " " << c.attempted;

    // The name passed to the constructor becomes the slider's name, which the failure messages
    // above print.
    EXPECT_EQ (goct.getName(), "goct");
}
} // namespace
