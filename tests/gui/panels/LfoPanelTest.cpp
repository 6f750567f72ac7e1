/*
 * Tests the two-unit LFO panel: where its two child units sit as the panel is resized, the
 * one-pixel divider it paints between them in each skin, and whether a skin choice reaches both
 * units and their contents. Each test builds a panel on the fixture rig's state. The drawing test
 * installs the embedded-font look before building the panel, so the offscreen render goes through
 * that look.
 */
#include <gtest/gtest.h>

#include "gui/elements/PaletteTable.h"
#include "gui/panels/RowPanelChecks.h"
#include "gui/panels/VkBrindle_LfoPanel.h"
#include "lookandfeel/VkBrindle_CLAF_Common.h"
#include "support/gui/BoundControlTest.h"
#include "support/gui/ComponentSearch.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"

namespace
{
using LfoPanel = BoundControlTest;

TEST_F (LfoPanel, UnitsSitSideBySideWithAFourPixelGap)
{
    VkBrindle_LfoPanel panel (rig.state());
    ASSERT_EQ (panel.units.size(), 2);
    ASSERT_EQ (panel.getNumChildComponents(), 2);

    // The expected widths fit half the panel width rounded half to even, minus 2, and never below
    // 0. For example, 1243 gives 621.5, which rounds to 622 and leaves 620. The second unit always
    // starts 4 pixels after the first unit ends, here at 624. Even at 0 wide, the second unit
    // keeps x 4.
    const struct { int w, h, unitWidth, secondX; } cases[] = {
        { 1242, 103, 619, 623 },
        { 1240, 102, 618, 622 },
        { 1241, 102, 618, 622 },   // 620.5 rounds to the even 620
        { 1243, 60, 620, 624 },    // 621.5 rounds to 622
        { 620, 45, 308, 312 },
        { 3, 10, 0, 4 },           // never a negative width
        { 0, 0, 0, 4 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.w) + "x" + juce::String (c.h));
        // The same panel is resized case after case, so each layout must depend only on the
        // current size and not on the size before it.
        panel.setSize (c.w, c.h);
        EXPECT_EQ (panel.units[0]->getBounds(), juce::Rectangle<int> (0, 0, c.unitWidth, c.h));
        EXPECT_EQ (panel.units[1]->getBounds(), juce::Rectangle<int> (c.secondX, 0, c.unitWidth, c.h));
    }

    // Each unit is bound to its own LFO.
    EXPECT_EQ (ComponentSearch::findById (*panel.units[0], "brindle_lfo1_depth"), &panel.units[0]->depthSlider);
    EXPECT_EQ (ComponentSearch::findById (*panel.units[1], "brindle_lfo2_depth"), &panel.units[1]->depthSlider);
    // An opaque JUCE component must fill every pixel it owns, so the background and divider
    // painting must cover the whole panel.
    EXPECT_TRUE (panel.isOpaque());
}

TEST_F (LfoPanel, DividerIsWordFiveAtAlphaB3OverWordOneInEverySkin)
{
    VkBrindle_CLAF_Common fonts;
    ScopedDefaultLook installed { fonts };
    VkBrindle_LfoPanel panel (rig.state());

    // The divider sits at half the width: 1242 gives 621 and 1240 gives 620.
    const struct { int w, divider; } sizes[] = { { 1242, 621 }, { 1240, 620 } };

    for (int skin = 0; skin < PaletteTable::numSkins; ++skin)
    {
        panel.setColourTheme (skin);
        const auto words = PaletteTable::skin (skin);
        const auto background = juce::Colour (words[1]);
        // Word 5 has its alpha replaced by 0xB3 before it is composited over the word-1
        // background, so only word 5's RGB matters here.
        const auto divider = background.overlaidWith (juce::Colour (words[5]).withAlpha ((juce::uint8) 0xB3));

        for (const auto& s : sizes)
        {
            SCOPED_TRACE (juce::String (PaletteTable::skinName (skin)) + " " + juce::String (s.w));
            const auto image = OffscreenRender::component (panel, s.w, 102);
            // The tolerance of 1 allows for rounding in the blend. The two checks after this one
            // require plain background on either side, which pins the divider to exactly one pixel
            // wide.
            EXPECT_TRUE (PixelProbe::allMatch (image, { s.divider, 0, 1, 102 }, divider, 1));
            EXPECT_TRUE (PixelProbe::allMatch (image, { s.divider - 1, 0, 1, 102 }, background));
            EXPECT_TRUE (PixelProbe::allMatch (image, { s.divider + 1, 0, 1, 102 }, background));
        }
    }

    // Whatever alpha word 5 carries, the divider is drawn at B3.
    panel.palette[5] = 0x40FFFFFFu;
    const auto image = OffscreenRender::component (panel, 1242, 102);
    // palette[1] is the background of the last skin the loop applied, because the panel keeps the
    // palette of its most recent setColourTheme call.
    const auto expected = juce::Colour (panel.palette[1]).overlaidWith (juce::Colour (0xB3FFFFFFu));
    EXPECT_TRUE (PixelProbe::allMatch (image, { 621, 0, 1, 102 }, expected, 1));
}

TEST_F (LfoPanel, SkinReachesBothUnitsAndEverythingInThem)
{
    VkBrindle_LfoPanel panel (rig.state());

    // The skins are applied out of order, so a palette left over from an earlier skin cannot pass
    // by chance.
    for (int skin : { 3, 0, 4 })
    {
        panel.setColourTheme (skin);
        EXPECT_TRUE (RowPanelChecks::allSkinned (panel, skin));
        // Each unit's theme ID is 3000 plus the skin, for example 3004 for skin 4.
        EXPECT_EQ (panel.units[1]->colourThemeId, 3000 + skin);
    }
}
} // namespace
