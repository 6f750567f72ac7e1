/*
 * Checks the sequencer row settings panel: how it splits its width among three units, the
 * separator lines painted between them in every skin, how a skin reaches the units, and how the
 * custom-scale buttons report clicks. The fixture builds one panel on the rig's parameter state
 * with a recorder as its button listener, so every test sees the same three units. Layout tests
 * call setSize and read bounds directly. Pixel tests render offscreen and compare columns against
 * palette words.
 */
#include <gtest/gtest.h>

#include "gui/elements/ButtonListenerRecorder.h"
#include "gui/elements/PaletteTable.h"
#include "gui/panels/RowPanelChecks.h"
#include "gui/panels/VkBrindle_SeqRowSettingsPanel.h"
#include "lookandfeel/VkBrindle_CLAF_Common.h"
#include "support/gui/BoundControlTest.h"
#include "support/gui/ComponentSearch.h"
#include "support/gui/MessagePump.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"

namespace
{
// The listener is declared before the panel, so it is already constructed when the panel receives
// its address.
class SeqRowSettingsPanel : public BoundControlTest
{
protected:
    ButtonListenerRecorder listener;
    VkBrindle_SeqRowSettingsPanel panel { rig.state(), &listener };
};

TEST_F (SeqRowSettingsPanel, RowOneTakesFortyPercentAndTheOthersThirtyEach)
{
    ASSERT_EQ (panel.units.size(), 3);
    ASSERT_EQ (panel.getNumChildComponents(), 3);

    using R = juce::Rectangle<int>;
    // Each row gives a panel size, the bounds of the three units, and the x of the two separator
    // lines. At 1242 x 103 the units sit one pixel inside the edge (y 1, height 101) and the third
    // ends at 1241, leaving a one-pixel frame on the right as well. The last two rows show that
    // positions keep advancing while the sizes stay clamped at zero.
    const struct { int w, h; R first, second, third; int line1, line2; } cases[] = {
        { 1242, 103, { 1, 1, 495, 101 }, { 499, 1, 369, 101 }, { 872, 1, 369, 101 }, 497, 869 },
        { 1240, 102, { 1, 1, 494, 100 }, { 498, 1, 368, 100 }, { 870, 1, 368, 100 }, 496, 868 },
        // 0.6 x 1245 = 747, 0.3 x 1245 = 373.5 rounds to the even 374, 0.4 x 1245 = 498
        { 1245, 45, { 1, 1, 496, 43 }, { 500, 1, 370, 43 }, { 874, 1, 370, 43 }, 498, 872 },
        { 618, 45, { 1, 1, 245, 43 }, { 249, 1, 181, 43 }, { 434, 1, 181, 43 }, 247, 433 },
        // too narrow and too low: every size stops at 0
        { 3, 1, { 1, 1, 0, 0 }, { 3, 1, 0, 0 }, { 4, 1, 0, 0 }, 1, 2 },
        { 0, 0, { 1, 1, 0, 0 }, { 2, 1, 0, 0 }, { 2, 1, 0, 0 }, 0, 0 },
    };

    for (const auto& c : cases)
    {
        // Labels any failure inside the loop with the size under test, such as 1242x103.
        SCOPED_TRACE (juce::String (c.w) + "x" + juce::String (c.h));
        panel.setSize (c.w, c.h);
        EXPECT_EQ (panel.units[0]->getBounds(), c.first);
        EXPECT_EQ (panel.units[1]->getBounds(), c.second);
        EXPECT_EQ (panel.units[2]->getBounds(), c.third);
        // The line positions are static and depend only on the width, so the test can check them
        // without painting.
        EXPECT_EQ (VkBrindle_SeqRowSettingsPanel::firstLineX (c.w), c.line1);
        EXPECT_EQ (VkBrindle_SeqRowSettingsPanel::secondLineX (c.w), c.line2);
    }

    // Each unit is told its row, zero-based, in the same order as the units vector.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ (panel.units[i]->rowIndex, i);

    // An opaque JUCE component promises to paint every one of its pixels, so nothing behind it is
    // repainted.
    EXPECT_TRUE (panel.isOpaque());
}

TEST_F (SeqRowSettingsPanel, LinesInWordFiveBetweenTheUnitsInEverySkin)
{
    VkBrindle_CLAF_Common fonts;
    ScopedDefaultLook installed { fonts };

    for (int skin = 0; skin < PaletteTable::numSkins; ++skin)
    {
        SCOPED_TRACE (PaletteTable::skinName (skin));
        panel.setColourTheme (skin);
        const auto words = PaletteTable::skin (skin);
        // 1242 x 103 is the first layout case, so the lines should fall at 497 and 869.
        const auto image = OffscreenRender::component (panel, 1242, 103);

        for (int x : { 497, 869 })
        {
            // The neighbouring columns must be background, which proves each line is exactly one
            // pixel wide.
            EXPECT_TRUE (PixelProbe::allMatch (image, { x, 0, 1, 103 }, juce::Colour (words[5]))) << x;
            EXPECT_TRUE (PixelProbe::allMatch (image, { x - 1, 0, 1, 103 }, juce::Colour (words[1]))) << x;
            EXPECT_TRUE (PixelProbe::allMatch (image, { x + 1, 0, 1, 103 }, juce::Colour (words[1]))) << x;
        }

        // The frame round the units is the page's own background.
        EXPECT_TRUE (PixelProbe::allMatch (image, { 0, 0, 1, 103 }, juce::Colour (words[1])));
        // Only the top and bottom rows across the first unit's span are sampled, together with the
        // left column checked above.
        EXPECT_TRUE (PixelProbe::allMatch (image, { 0, 0, 497, 1 }, juce::Colour (words[1])));
        EXPECT_TRUE (PixelProbe::allMatch (image, { 0, 102, 497, 1 }, juce::Colour (words[1])));
    }
}

TEST_F (SeqRowSettingsPanel, NoLinesOnAPageWithoutHeight)
{
    panel.setSize (1242, 0);
    // Paint is called directly into a 4-pixel-high image, so any line drawn despite the zero
    // height would show up against the background word.
    const auto image = OffscreenRender::call (1242, 4, [&] (juce::Graphics& g) { panel.paint (g); });
    EXPECT_TRUE (PixelProbe::allMatch (image, { 0, 0, 1242, 4 }, juce::Colour (panel.palette[1])));
}

TEST_F (SeqRowSettingsPanel, SkinReachesEveryUnitAndTheirPanels)
{
    // The skins are not in order, so each change is a real change from the skin before it.
    for (int skin : { 2, 0, 4 })
    {
        panel.setColourTheme (skin);
        EXPECT_TRUE (RowPanelChecks::allSkinned (panel, skin));
    }
}

TEST_F (SeqRowSettingsPanel, CustomScaleSaveAndLoadReachTheEditorsListener)
{
    panel.setSize (1242, 103);

    for (const auto* id : { "customScale_save", "customScale_load" })
    {
        auto* button = ComponentSearch::findAs<juce::Button> (panel, id);
        ASSERT_NE (button, nullptr) << id;
        // The buttons are found by component ID, so this fails if either ID changes.
        button->triggerClick();
    }

    // A triggered click arrives as a posted message.
    EXPECT_TRUE (MessagePump::until ([&] { return listener.heard.size() == 2; }, 500));
    EXPECT_EQ (listener.heard, (std::vector<juce::String> { "customScale_save", "customScale_load" }));
}
} // namespace
