/*
 * Checks the Row1 random/reset lane panel, each test building a fresh panel on the rig's parameter
 * state. It checks that the panel holds seven captioned lanes in a fixed order, each the parent of
 * one rnd and one rst trigger found by component ID. It checks that lane bounds follow the panel
 * size and that a skin change recolours every lane and the painted top line. It checks that a
 * click on a lane's reset returns all sixteen step values to their default, and it writes a
 * gallery sheet in every skin.
 */
#include <gtest/gtest.h>

#include "gui/panels/VkBrindle_Row1_RndRstPanel.h"
#include "lookandfeel/VKBrindle_CustomLookAndFeel.h"
#include "support/gui/BoundControlTest.h"
#include "support/gui/ComponentSearch.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/MessagePump.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"

// This file's own names, apart from those of the files compiled with it.
namespace row1_lane_panel_test
{

namespace
{
using Row1LanePanel = BoundControlTest;

// The order matches panel.lanes. Caption is the lane's expected caption, and lane is the suffix
// appended to "rnd_seq1_" and "rst_seq1_" to form that lane's two trigger IDs.
const struct { const char* caption; const char* lane; } laneCases[] = {
    { "N", "note" }, { "O", "oct" }, { "V", "velo" }, { "G", "gate" }, { "P", "prob" }, { "T", "tie" }, { "M", "mute" },
};

TEST_F (Row1LanePanel, HoldsTheSevenLanesInOrderFoundByTheirTriggerIds)
{
    VkBrindle_Row1_RndRstPanel panel (rig.state());
    ASSERT_EQ (panel.lanes.size(), 7);

    for (int k = 0; k < 7; ++k)
    {
        auto* lane = panel.lanes[k];
        EXPECT_EQ (lane->caption, laneCases[k].caption);
        EXPECT_TRUE (lane->isVisible());

        for (auto prefix : { "rnd_seq1_", "rst_seq1_" })
        {
            // For k 2 this searches "rnd_seq1_velo" and "rst_seq1_velo". The hit's parent must be
            // the lane itself, so a trigger found elsewhere in the panel fails.
            auto* found = ComponentSearch::findById (panel, prefix + juce::String (laneCases[k].lane));
            ASSERT_NE (found, nullptr) << prefix << laneCases[k].lane;
            EXPECT_EQ (found->getParentComponent(), lane);
        }
    }
}

TEST_F (Row1LanePanel, LanesStandAnEighthWideWithASmallGapBeforeEach)
{
    VkBrindle_Row1_RndRstPanel panel (rig.state());

    // 209: lane 26.125 -> 26, gap 2.926 -> 3, y 0.05 * 70 = 3.5 -> 4, height 63.
    // 300 x 90: 37.5 -> 38 and 4.5 -> 4 (halves to even), gap 4.2 -> 4; 100: 12.5 -> 12.
    const struct { int w, h, x0, step, y, lw, lh; } sizes[] = {
        { 209, 70, 3, 29, 4, 26, 63 }, { 300, 90, 4, 42, 4, 38, 81 }, { 100, 10, 1, 13, 0, 12, 9 },
    };

    for (auto& s : sizes)
    {
        // The same panel is resized three times, so the lanes must be laid out again on every
        // resize and not only on the first one.
        panel.setSize (s.w, s.h);

        // Lane k starts at x0 + k * step. At 209 wide, lane 6 starts at 3 + 6 * 29 = 177 and ends
        // at 203, inside the panel.
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ (panel.lanes[k]->getBounds(), juce::Rectangle<int> (s.x0 + k * s.step, s.y, s.lw, s.lh))
                << s.w << "x" << s.h << " lane " << k;
    }
}

TEST_F (Row1LanePanel, SkinRecoloursEveryLaneAndTheTopLine)
{
    VkBrindle_Row1_RndRstPanel panel (rig.state());
    panel.setSize (209, 70);

    for (int skin = 0; skin < PaletteTable::numSkins; ++skin)
    {
        const auto p = PaletteTable::skin (skin);
        panel.setColourTheme (skin);

        for (auto* lane : panel.lanes)
        {
            // Each lane records the theme as 3000 plus the skin index, and its reset button's
            // colour must equal palette entry 11 of that skin.
            EXPECT_EQ (lane->colourThemeId, 3000 + skin);
            EXPECT_EQ (lane->rstButton.findColour (juce::TextButton::buttonColourId).getARGB(), p[11]) << skin;
        }

        const auto image = OffscreenRender::component (panel);
        // The expected top row is palette entry 5 at alpha 0xCC composited over entry 1, the
        // background.
        const auto line = juce::Colour (p[1]).overlaidWith (juce::Colour (p[5]).withAlpha ((juce::uint8) 0xCC));

        // Row 0 may differ by 1 per channel to allow for blending rounding, while rows 1 to 3 must
        // be plain background.
        EXPECT_TRUE (PixelProbe::allMatch (image, { 0, 0, 209, 1 }, line, 1)) << skin;
        EXPECT_TRUE (PixelProbe::allMatch (image, { 0, 1, 209, 3 }, juce::Colour (p[1]))) << skin;
        // At 209 wide, lane 0 spans x 3 to 29 and lane 1 starts at 32, so this 3-pixel column over
        // the lane height is the gap between them.
        EXPECT_TRUE (PixelProbe::allMatch (image, { 29, 4, 3, 63 }, juce::Colour (p[1]))) << skin << ": between lanes";
    }
}

TEST_F (Row1LanePanel, AClickOnALanesResetActsThroughThePanel)
{
    VkBrindle_Row1_RndRstPanel panel (rig.state());

    // All sixteen velo steps are moved off their default without host events, so the reset has
    // something to undo.
    for (int step = 1; step <= 16; ++step)
        rig.setWithoutHost ("brindle_row1_step" + juce::String (step) + "velo", 0.1f);

    auto* reset = ComponentSearch::findAs<juce::Button> (panel, "rst_seq1_velo");
    ASSERT_NE (reset, nullptr);
    reset->triggerClick();
    // Step 16 is polled as the sign that the reset has landed, with 1000 as the limit passed to
    // the pump.
    MessagePump::until ([&] { return rig.value ("brindle_row1_step16velo") != 0.1f; }, 1000);

    // Every step must be back at the default, which is read from step 1's parameter.
    for (int step = 1; step <= 16; ++step)
        EXPECT_FLOAT_EQ (rig.value ("brindle_row1_step" + juce::String (step) + "velo"),
                         rig.parameter ("brindle_row1_step1velo").getDefaultValue()) << step;

    // The reset acts as a momentary trigger, so its toggle state stays off after the click.
    EXPECT_FALSE (reset->getToggleState());
}

TEST_F (Row1LanePanel, GalleryInEverySkin)
{
    VKBrindle_CustomLookAndFeel fonts;
    // The custom look is installed as the default, so the gallery images use its fonts.
    ScopedDefaultLook installed { fonts };
    GallerySheet sheet ("row1_lane_panel", 1, 3);
    VkBrindle_Row1_RndRstPanel panel (rig.state());

    for (int skin = 0; skin < PaletteTable::numSkins; ++skin)
    {
        panel.setColourTheme (skin);
        sheet.add (PaletteTable::skinName (skin), OffscreenRender::component (panel, 209, 70));
    }

    // Only the written file is checked here; the sheet's images are there to be looked at.
    EXPECT_TRUE (sheet.write().existsAsFile());
}
} // namespace
} // namespace row1_lane_panel_test
