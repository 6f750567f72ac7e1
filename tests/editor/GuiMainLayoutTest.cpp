/*
 * Tests, through the GuiMainRig fixture, how the main container lays out its children and shares
 * its width. The placements table drives the first test: each row reaches one control through a
 * function pointer and gives its expected bounds at 1252x760, 1126x684 and 500x304. Other tests
 * check that children never get negative sizes down to 0x0, that titleArea scales, and that the
 * snapshot selector keeps its design bounds under a scale transform yet still takes clicks where
 * it is drawn. The last test checks that guiWidthValue changes before any child moves.
 */
#include <gtest/gtest.h>

#include "GuiMainRig.h"
#include "support/gui/ComponentSearch.h"
#include "support/gui/HeadlessMouse.h"
#include "support/gui/MessagePump.h"

namespace
{
using R = juce::Rectangle<int>;
using GuiMainLayout = GuiMainRig;

// One table row: a name used only in failure messages, an accessor to the control, and its bounds
// at each of the three reference sizes.
struct Placed
{
    const char* control;
    // Captureless lambdas convert to this plain function pointer, so the mode page row, which
    // dereferences a pointer member, fits the same field as the VKB_MEMBER rows.
    juce::Component& (*of) (VkBrindle_GuiMain&);
    R at1252, at1126, at500;
};

// Expands to a captureless lambda that returns the named member by reference; it is undefined
// right after the table.
#define VKB_MEMBER(m) [] (VkBrindle_GuiMain& c) -> juce::Component& { return c.m; }

// Design size, the default window size and the smallest corner-drag size.
const Placed placements[] = {
    { "mode page", [] (VkBrindle_GuiMain& c) -> juce::Component& { return *c.modePanel; },
      { 0, 46, 1252, 714 }, { 0, 41, 1126, 643 }, { 0, 18, 500, 286 } },
    { "maker", VKB_MEMBER (companyLabel), { 1148, 19, 100, 23 }, { 1033, 17, 90, 21 }, { 458, 8, 40, 9 } },
    { "version", VKB_MEMBER (versionButton), { 287, 10, 87, 26 }, { 258, 9, 78, 24 }, { 115, 4, 35, 11 } },
    { "menu", VKB_MEMBER (pluginMenuButton), { 492, 10, 85, 26 }, { 443, 9, 76, 24 }, { 196, 4, 34, 11 } },
    { "preset", VKB_MEMBER (presetButton), { 583, 10, 250, 26 }, { 525, 9, 225, 24 }, { 232, 4, 100, 11 } },
    { "preset name", VKB_MEMBER (presetNameLabel), { 583, 10, 250, 26 }, { 525, 9, 225, 24 }, { 232, 4, 100, 11 } },
    { "preset left", VKB_MEMBER (presetLeftButton), { 839, 10, 25, 26 }, { 756, 9, 22, 24 }, { 334, 4, 10, 11 } },
    { "preset right", VKB_MEMBER (presetRightButton), { 870, 10, 25, 26 }, { 784, 9, 22, 24 }, { 346, 4, 10, 11 } },
    { "undo", VKB_MEMBER (undoButton), { 188, 9, 38, 32 }, { 169, 8, 34, 29 }, { 75, 4, 15, 13 } },
    { "redo", VKB_MEMBER (redoButton), { 231, 9, 38, 32 }, { 208, 8, 34, 29 }, { 92, 4, 15, 13 } },
    { "mute", VKB_MEMBER (muteButton), { 920, 10, 53, 25 }, { 828, 9, 48, 23 }, { 368, 4, 21, 10 } },
    { "midi learn", VKB_MEMBER (midiLearnButton), { 985, 10, 74, 25 }, { 887, 9, 66, 23 }, { 394, 4, 30, 10 } },
    { "panic", VKB_MEMBER (panicButton), { 1071, 10, 53, 25 }, { 964, 9, 47, 23 }, { 429, 4, 21, 10 } },
    { "Snapshot", VKB_MEMBER (snapshotLabel), { 200, 731, 88, 20 }, { 180, 658, 79, 18 }, { 80, 292, 35, 8 } },
    { "Copy & Paste", VKB_MEMBER (copyPasteLabel), { 542, 731, 88, 20 }, { 488, 658, 79, 18 }, { 216, 292, 35, 8 } },
    { "copy box", VKB_MEMBER (copySourceBox), { 643, 731, 44, 20 }, { 578, 658, 39, 18 }, { 256, 292, 18, 8 } },
    { "first >", VKB_MEMBER (copyArrowLabel), { 695, 731, 21, 20 }, { 624, 658, 19, 18 }, { 277, 292, 8, 8 } },
    { "paste box", VKB_MEMBER (pasteTargetBox), { 722, 731, 44, 20 }, { 649, 658, 39, 18 }, { 287, 292, 18, 8 } },
    { "second >", VKB_MEMBER (pasteArrowLabel), { 774, 731, 21, 20 }, { 695, 658, 19, 18 }, { 308, 292, 8, 8 } },
    { "push", VKB_MEMBER (pushButton), { 801, 731, 44, 20 }, { 720, 658, 39, 18 }, { 318, 292, 18, 8 } },
};

#undef VKB_MEMBER

TEST_F (GuiMainLayout, EveryControlLandsOnItsBoundsAtTheThreeReferenceSizes)
{
    auto main = build();

    // The sizes here must match the table's three columns.
    for (auto [w, h] : { std::pair { 1252, 760 }, std::pair { 1126, 684 }, std::pair { 500, 304 } })
    {
        main->setSize (w, h);

        for (const auto& p : placements)
        {
            // The column is chosen by width alone, and any width other than 1252 or 1126 falls to
            // at500.
            const auto expected = w == 1252 ? p.at1252 : w == 1126 ? p.at1126 : p.at500;
            EXPECT_EQ (p.of (*main).getBounds(), expected) << p.control << " at " << w << "x" << h;
        }

        // The selector keeps its design rectangle at every size and is shrunk only by its
        // transform, e.g. 1126 / 1252 ≈ 0.899.
        const auto scale = (float) w / 1252.0f;
        EXPECT_EQ (main->snapshotSelector->getBounds(), R (286, 730, 249, 22)) << w;
        EXPECT_EQ (main->snapshotSelector->getTransform(), juce::AffineTransform::scale (scale)) << w;
    }
}

TEST_F (GuiMainLayout, NoChildGetsANegativeSizeEvenBelowTheSmallestWindow)
{
    auto main = build();

    // The sizes go well below the smallest corner-drag size, down to 0x0, where the selector's
    // scale would be 0.
    for (auto [w, h] : { std::pair { 500, 304 }, std::pair { 400, 300 }, std::pair { 40, 20 }, std::pair { 1, 1 },
                         std::pair { 0, 0 } })
    {
        main->setSize (w, h);

        for (auto* child : main->getChildren())
        {
            EXPECT_GE (child->getWidth(), 0) << w << "x" << h << " " << child->getName();
            EXPECT_GE (child->getHeight(), 0) << w << "x" << h << " " << child->getName();
        }

        // titleArea is static, so it is checked at the same sizes without the component.
        EXPECT_GE (VkBrindle_GuiMain::titleArea (w, h).getWidth(), 0);
        EXPECT_GE (VkBrindle_GuiMain::titleArea (w, h).getHeight(), 0);
    }

    // From no width at all back to a real size: the selector scales again.
    main->setSize (626, 380);
    // 626 is half of 1252, so the shown top-left is (286 / 2, 730 / 2) = (143, 365). This passes
    // only if a zero scale is replaced again once the width returns.
    EXPECT_EQ (main->snapshotSelector->getBoundsInParent().getPosition(), juce::Point<int> (143, 365));
}

TEST_F (GuiMainLayout, TitleBoxFollowsTheWindow)
{
    EXPECT_EQ (VkBrindle_GuiMain::titleArea (1252, 760), R (13, 10, 154, 29));
    EXPECT_EQ (VkBrindle_GuiMain::titleArea (1126, 684), R (11, 9, 139, 26));
    EXPECT_EQ (VkBrindle_GuiMain::titleArea (500, 304), R (5, 4, 62, 12));
}

TEST_F (GuiMainLayout, SnapshotSelectorIsScaledAsOnePictureAndTakesClicksWhereItShowsThem)
{
    // The button index is zero-based. topLeft is where the transformed selector shows its corner,
    // e.g. 286 × 1126 / 1252 ≈ 257.2 → 257.
    struct Case { int w, h, button; juce::Point<int> topLeft; };
    const Case cases[] = {
        { 626, 380, 2, { 143, 365 } },   // half size
        { 1252, 760, 7, { 286, 730 } },
        { 1126, 684, 0, { 257, 656 } },  // 257.2, 656.5
        { 500, 304, 5, { 114, 291 } },   // 114.2, 291.5
    };

    auto main = buildAt (1252, 760);

    for (const auto& c : cases)
    {
        main->setSize (c.w, c.h);
        auto& selector = *main->snapshotSelector;
        EXPECT_EQ (selector.getBoundsInParent().getPosition(), c.topLeft) << c.w;

        // The centre of button n as the container shows it, and what lies there.
        const auto& button = selector.buttons[(size_t) c.button];
        // The centre is taken in the selector's own design coordinates and mapped through its
        // transform into the container, so it lands where the button is drawn.
        const auto centre = main->getLocalPoint (&selector, button.getBounds().toFloat().getCentre());
        auto* hit = main->getComponentAt (centre);
        // The hit must reach the selector's slider rather than a footer control or the button
        // itself; the click is delivered there.
        ASSERT_EQ (hit, &selector.selectorSlider) << c.w;

        HeadlessMouse mouse (*hit);
        const auto local = hit->getLocalPoint (main.get(), centre);
        mouse.press (local);
        mouse.release();
        // The pump lets the slider's change reach the parameter before it is read.
        MessagePump::run (20);

        // The parameter holds the zero-based index of the clicked button.
        EXPECT_EQ (rig.value ("brindle_snapshot"), (float) c.button) << c.w << " button " << c.button + 1;
    }
}

TEST_F (GuiMainLayout, WidthValueHoldsTheDesignWidthUntilTheFirstLayoutThenTheWidth)
{
    auto main = build();
    // equalsWithSameType also requires the var to hold a double, not an int.
    EXPECT_TRUE (main->guiWidthValue.getValue().equalsWithSameType (juce::var (1252.0)));

    main->setSize (1126, 684);
    EXPECT_TRUE (main->guiWidthValue.getValue().equalsWithSameType (juce::var (1126.0)));
}

TEST_F (GuiMainLayout, PanelsHearTheNewWidthBeforeAnyChildMoves)
{
    struct Watcher : juce::Value::Listener
    {
        // Records each width heard and every child's bounds at that moment. Because the check runs
        // inside the callback, it shows whether layout had already moved anything.
        void valueChanged (juce::Value& v) override
        {
            heard.push_back ((double) v.getValue());
            for (auto* child : main->getChildren())
                boundsThen.push_back (child->getBoundsInParent());
        }

        VkBrindle_GuiMain* main = nullptr;
        std::vector<double> heard;
        std::vector<R> boundsThen;
    };

    auto main = buildAt (1252, 760);
    std::vector<R> before;
    for (auto* child : main->getChildren())
        before.push_back (child->getBoundsInParent());

    Watcher watcher;
    watcher.main = main.get();
    juce::Value watched;
    // referTo shares guiWidthValue's underlying value, so this listener hears its changes.
    watched.referTo (main->guiWidthValue);
    watched.addListener (&watcher);

    main->setSize (1126, 684);

    ASSERT_EQ (watcher.heard, std::vector<double> { 1126.0 });
    EXPECT_EQ (watcher.boundsThen, before);
    // Compares the mode page's new bounds with the fourth child's recorded bounds, to show that
    // layout did happen after the notice.
    EXPECT_NE (main->modePanel->getBounds(), before[3]) << "the children did move afterwards";

    // Pumping messages shows that no second, asynchronous notice follows.
    MessagePump::run (20);
    EXPECT_EQ (watcher.heard.size(), 1u) << "told once";

    // Setting the same size again must not notify.
    main->setSize (1126, 684);
    MessagePump::run (20);
    EXPECT_EQ (watcher.heard.size(), 1u) << "an unchanged width is not told again";

    watched.removeListener (&watcher);
}
} // namespace
