#include <gtest/gtest.h>

#include "editor/VkSharedDefaultLook.h"
#include "gui/elements/PaletteTable.h"
#include "gui/elements/VkBrindle_GuiElement_KnobUnit.h"
#include "gui/panels/ComponentTree.h"
#include "gui/panels/ModePageRig.h"
#include "gui/panels/RepaintRecorder.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/MessagePump.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"

namespace
{
using ModePagePaint = ModePageTest;

juce::String nameOf (int w, int h)
{
    return juce::String (w) + "x" + juce::String (h);
}

/** One gallery tile per skin: the page on its first tab with the tab strips
    of the other tabs stacked below it. */
juce::Image stacked (const juce::Image& page, const juce::Array<juce::Image>& strips)
{
    auto height = page.getHeight();
    for (const auto& strip : strips)
        height += strip.getHeight() + 4;

    juce::Image tile (juce::Image::ARGB, page.getWidth(), height, true);
    juce::Graphics g (tile);
    g.drawImageAt (page, 0, 0);
    auto y = page.getHeight();

    for (const auto& strip : strips)
    {
        g.drawImageAt (strip, tile.getWidth() - strip.getWidth(), y + 4);
        y += strip.getHeight() + 4;
    }

    return tile;
}

/** The whole tree at the editor's smallest common, design and double sizes,
    in every skin and on every tab: built, laid out, painted and destroyed
    with no framework assertion (the fixture fails on any). The pictures go to
    the galleries: Default at the three sizes, and every skin on every tab at
    the design size (the tab strips of the other tabs below the page, as the
    rest of the page does not change with the tab). */
TEST_F (ModePagePaint, EverySizeSkinAndTabPaintsCleanly)
{
    VkSharedDefaultLook fonts;
    GallerySheet sizes ("mode_page_default_sizes", 1);
    GallerySheet skins ("mode_page_skins_and_tabs", 3);

    const struct { int w, h; } pageSizes[] = { { 1252, 714 }, { 626, 357 }, { 2504, 1429 } };

    for (const auto& size : pageSizes)
    {
        SCOPED_TRACE (nameOf (size.w, size.h));
        auto page = build();
        page->setSize (size.w, size.h);
        const auto designSize = size.w == 1252;

        for (int skin = 0; skin < PaletteTable::numSkins; ++skin)
        {
            SCOPED_TRACE (PaletteTable::skinName (skin));
            page->setColourTheme (skin);
            const auto words = PaletteTable::skin (skin);
            juce::Image firstTab;
            juce::Array<juce::Image> otherTabs;

            for (int tab = 0; tab < 3; ++tab)
            {
                page->tabs->setCurrentTabIndex (tab);
                if (tab == 0 && (skin == 0 || designSize))
                {
                    const auto image = OffscreenRender::component (*page);
                    const auto tabs = page->tabs->getBounds();

                    // The page's margin, and the outline round the tab pages.
                    EXPECT_TRUE (PixelProbe::matches (image, 0, size.h / 2, juce::Colour (words[71])));
                    EXPECT_TRUE (PixelProbe::matches (image, tabs.getX(), tabs.getY() + 2, juce::Colour (words[1])));

                    if (skin == 0)
                        sizes.add (nameOf (size.w, size.h), image);
                    firstTab = image;
                }
                else
                {
                    otherTabs.add (OffscreenRender::component (*page->tabs));
                }
            }

            if (designSize)
                skins.add (juce::String (PaletteTable::skinName (skin)) + ": SEQ Settings, LFO, Midi",
                           stacked (firstTab, otherTabs));
        }

        page.reset();
    }

    EXPECT_TRUE (sizes.write().existsAsFile());
    EXPECT_TRUE (skins.write().existsAsFile());
}

/** While the transport runs and nobody touches the editor, only the step
    lights are redrawn: the three step Values advance every 125 ms for a
    second of pumped messages once the tree has settled. */
TEST_F (ModePagePaint, RunningTransportRepaintsOnlyTheStepLights)
{
    auto page = build();
    page->setSize (1252, 714);
    page->setVisible (true);
    MessagePump::run (300);   // first ticks of every timer in the tree

    std::vector<juce::Rectangle<int>> lights;
    for (auto* unit : ComponentTree::allBelow<VkBrindle_GuiElement_KnobUnit> (*page))
        lights.push_back (page->getLocalArea (&unit->stepLed, unit->stepLed.getLocalBounds()));
    ASSERT_EQ (lights.size(), 48u);

    const auto panels = ComponentTree::allBelow<VkBrindle_GuiCommon> (*page);

    auto* recorder = new RepaintRecorder();
    page->setCachedComponentImage (recorder);
    recorder->clear();

    auto& engine = *rig.processor().engine;
    for (int tick = 1; tick <= 8; ++tick)
    {
        for (auto* stepValue : { &engine.row1StepValue, &engine.row2StepValue, &engine.row3StepValue })
            stepValue->setValue (tick % 16);
        MessagePump::run (125);
    }

    EXPECT_EQ (recorder->wholeRepaints, 0);
    EXPECT_GE (recorder->areas.size(), 3u * 8u) << "every step change lights a step";

    for (const auto& area : recorder->areas)
    {
        const auto inALight = std::any_of (lights.begin(), lights.end(), [&] (auto l) { return l.contains (area); });
        EXPECT_TRUE (inALight) << area.toString();

        for (auto* panel : panels)
            EXPECT_NE (area, page->getLocalArea (panel, panel->getLocalBounds()))
                << "whole " << typeid (*panel).name();
    }

    page->setCachedComponentImage (nullptr);
}
} // namespace
