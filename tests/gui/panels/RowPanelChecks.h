#pragma once

#include <gtest/gtest.h>

#include <typeinfo>

#include "gui/elements/VkBrindle_GuiCommon.h"
#include "gui/panels/ComponentTree.h"
#include "support/gui/HeadlessMouse.h"
#include "support/gui/PixelProbe.h"

/** Checks the row panels share: what they paint under their children, what
    their whole tree does with a click and a skin. Message thread. */
namespace RowPanelChecks
{
/** One press and release on every button below root, lights and toggles
    included, in tree order. */
inline void clickEveryButton (juce::Component& root)
{
    for (auto* b : ComponentTree::allBelow<juce::Button> (root))
    {
        HeadlessMouse mouse (*b);
        mouse.press ({ 1.0f, 1.0f });
        mouse.release();
    }
}

/** The vertical line at lineX over the height h and the horizontal one at
    lineY from 0 to lineX, both in line, with background right of the
    horizontal one's end and on the rows above and below its start. */
inline ::testing::AssertionResult linesAt (const juce::Image& image, int lineX, int lineY, int h, juce::Colour line,
                                           juce::Colour background)
{
    const struct { juce::Rectangle<int> area; juce::Colour colour; const char* what; } probes[] = {
        { { lineX, 0, 1, h }, line, "vertical line" },
        { { 0, lineY, lineX, 1 }, line, "horizontal line" },
        { { lineX + 1, lineY, 2, 1 }, background, "right of the horizontal line's end" },
        { { 0, lineY - 1, 3, 1 }, background, "above the horizontal line" },
        { { 0, lineY + 1, 1, 1 }, background, "below the horizontal line" },
    };

    for (const auto& p : probes)
        if (auto result = PixelProbe::allMatch (image, p.area, p.colour); ! result)
            return result << " (" << p.what << ")";

    return ::testing::AssertionSuccess();
}

/** Every panel and element below root carries skin. */
inline ::testing::AssertionResult allSkinned (juce::Component& root, int skin)
{
    for (auto* node : ComponentTree::allBelow<VkBrindle_GuiCommon> (root))
        if (node->colourThemeId != VkBrindle_GuiCommon::themeIdBase + skin)
            return ::testing::AssertionFailure() << typeid (*node).name() << " shows " << node->colourThemeId;

    return ::testing::AssertionSuccess();
}
} // namespace RowPanelChecks
