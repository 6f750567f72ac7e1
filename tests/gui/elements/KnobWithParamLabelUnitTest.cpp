/*
 * Tests the LFO knob tile, a rotary knob bound to one parameter that sits above a caption label
 * inside a framed tile. Cases check the square knob and caption bounds at several sizes, and the
 * knob's ID, name and caption text. They also check that the caption lets clicks through, that the
 * binding works in both directions and that a double-click returns each parameter to its default.
 * The last tests cover the skin colours of knob and tile, and a gallery of three tiles.
 */
#include <gtest/gtest.h>

#include "gui/elements/VkBrindle_KnobWithParamLabelUnit.h"
#include "support/gui/BoundControlTest.h"
#include "support/gui/ComponentSearch.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/HeadlessMouse.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"

namespace
{
using LfoKnobTile = BoundControlTest;

TEST_F (LfoKnobTile, KnobSquareAboveItsCaption)
{
    VkBrindle_KnobWithParamLabelUnit tile (rig.state(), "brindle_lfo1_rate", "Rate");

    // At 100 x 120 the margin is 8, so the knob is an 84-pixel square at (8, 8) and the caption
    // starts 7 below it at y 99.
    const struct { int w, h; juce::Rectangle<int> knob, caption; } cases[] = {
        { 100, 120, { 8, 8, 84, 84 }, { 12, 99, 76, 21 } },
        // margin round (20), y trunc (21); caption trunc (30), 231 + round (18), round (51.9)
        { 250, 300, { 20, 21, 210, 210 }, { 30, 249, 190, 52 } },
        // knob y trunc (9.8); caption margin trunc (15.6), 119 + round (8.4), round (24.22)
        { 130, 140, { 10, 9, 110, 110 }, { 15, 127, 100, 24 } },
        { 0, 120, { 0, 8, 0, 0 }, { 0, 15, 0, 21 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.w) + "x" + juce::String (c.h));
        // A zero width keeps the vertical steps: the knob stays at y 8 and a 21-high caption sits
        // at y 15, both zero wide.
        tile.setSize (c.w, c.h);
        EXPECT_EQ (tile.knob.getBounds(), c.knob);
        EXPECT_EQ (tile.captionLabel.getBounds(), c.caption);
    }
}

TEST_F (LfoKnobTile, KnobIsBoundNamedAfterItsCaption)
{
    // byDefault is where a double-click returns each parameter: 0.3 for rate, and 0 for phase and
    // shape.
    const struct { const char* id; const char* caption; float byDefault; } cases[] = {
        { "brindle_lfo1_rate", "Rate", 0.3f },
        { "brindle_lfo2_phase", "Phase", 0.0f },
        { "brindle_lfo1_shape", "Shape", 0.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        VkBrindle_KnobWithParamLabelUnit tile (rig.state(), c.id, c.caption);
        tile.setSize (100, 120);
        auto* knob = ComponentSearch::findAs<juce::Slider> (tile, c.id);
        // Searching by parameter ID must find the tile's own knob member, so the ID sits on that
        // slider.
        ASSERT_EQ (knob, &tile.knob);
        EXPECT_EQ (knob->getName(), c.caption);
        EXPECT_EQ (tile.captionLabel.getText(), c.caption);
        bool takesClicks = true, childrenTakeClicks = true;
        tile.captionLabel.getInterceptsMouseClicks (takesClicks, childrenTakeClicks);
        EXPECT_FALSE (takesClicks);
        EXPECT_FALSE (childrenTakeClicks);

        rig.setWithoutHost (c.id, 0.8f);
        EXPECT_FLOAT_EQ ((float) knob->getValue(), 0.8f);

        // (42, 42) is the centre of the 84-pixel knob in its own coordinates.
        HeadlessMouse (*knob).doubleClick ({ 42.0f, 42.0f });
        EXPECT_FLOAT_EQ (rig.value (c.id), c.byDefault);
    }
}

TEST_F (LfoKnobTile, SkinRecoloursKnobAndTileButNotTheFrame)
{
    VkBrindle_KnobWithParamLabelUnit tile (rig.state(), "brindle_lfo1_rate", "Rate");
    tile.setColourTheme (4);

    // Under skin 4 both knob colours are fixed values, while the tile colour is taken from the
    // palette.
    EXPECT_EQ (tile.knob.findColour (juce::Slider::rotarySliderOutlineColourId), juce::Colour (0xFF14B89Fu));
    EXPECT_EQ (tile.knob.findColour (juce::Slider::thumbColourId), juce::Colour (0xFF47EBD2u));

    const auto tileColour = juce::Colour (PaletteTable::skin (4)[70]);
    const auto image = OffscreenRender::component (tile, 100, 120);
    // (3, 60) lies inside the tile just past the frame on its left edge.
    EXPECT_TRUE (PixelProbe::matches (image, 3, 60, tileColour));
    // The frame is the tile colour darkened by a translucent black overlay.
    const auto edge = tileColour.overlaidWith (juce::Colour (0x66000000u));

    // The caption reaches the bottom edge between x 12 and 88 and covers the frame there.
    for (const auto& p : { juce::Point<int> (0, 60), { 99, 60 }, { 50, 0 }, { 5, 119 } })
        EXPECT_TRUE (PixelProbe::matches (image, p.x, p.y, edge, 1)) << p.toString();
}

TEST_F (LfoKnobTile, GalleryOfTheThreeTiles)
{
    VkBrindle_CLAF_Common fonts;
    ScopedDefaultLook installed { fonts };
    GallerySheet sheet ("lfo_knob_tiles", 3, 2);
    // Shape is moved off its default so the gallery shows one knob turned away from zero.
    rig.setWithoutHost ("brindle_lfo1_shape", 0.4f);

    for (const auto& [id, text] : { std::pair { "brindle_lfo1_rate", "Rate" }, { "brindle_lfo1_phase", "Phase" },
                                    { "brindle_lfo1_shape", "Shape" } })
    {
        VkBrindle_KnobWithParamLabelUnit tile (rig.state(), id, text);
        tile.setColourTheme (0);
        sheet.add (text, OffscreenRender::component (tile, 100, 120));
    }

    EXPECT_TRUE (sheet.write().existsAsFile());
}
} // namespace
