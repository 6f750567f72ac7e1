/*
 * Checks the general row panel built from a test rig's state, a row number, a button recorder,
 * display mirrors and a shared step Value. Each test builds a fresh panel with make(). The tests
 * cover where its four children sit at several sizes and in what stacking order, and the lines and
 * row caption it paints. They also cover which button IDs reach the listener, whether a write to
 * the step Value lights the matching knob, and whether a skin change reaches every element. A
 * final test writes one gallery image per skin.
 */
#include <gtest/gtest.h>

#include <set>

#include "gui/elements/ButtonListenerRecorder.h"
#include "gui/panels/VkBrindle_GeneralRowPanel.h"
#include "gui/panels/RowPanelChecks.h"
#include "lookandfeel/LookHelpers.h"
#include "lookandfeel/VKBrindle_CustomLookAndFeel.h"
#include "support/gui/BoundControlTest.h"
#include "support/gui/ComponentSearch.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/HeadlessMouse.h"
#include "support/gui/MessagePump.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"
#include "support/gui/StepDisplayMirrors.h"
#include "support/gui/TextMatch.h"

namespace
{
using Box = juce::Rectangle<int>;

// Fixture that owns the objects the panel is handed by reference or pointer, so they outlive every
// panel made from it.
class GeneralRowPanel : public BoundControlTest
{
protected:
    // Supplies the knob range and the four root, scale and custom mirrors the panel passes down to
    // its knobs.
    StepDisplayMirrors mirrors;
    // Shared with the panel as its step source; the step test writes this Value and waits for the
    // knobs to follow.
    juce::Value step { juce::var (0) };
    // Collects the component IDs of the buttons whose clicks reach the panel's listener, in the
    // order they are heard.
    ButtonListenerRecorder editor;

    // Builds a panel for the given row; the gallery and step tests use row 2 and the ID and skin
    // tests use row 3.
    std::unique_ptr<VkBrindle_GeneralRowPanel> make (int row)
    {
        return std::make_unique<VkBrindle_GeneralRowPanel> (rig.state(), row, &editor, &mirrors.knobRange, step,
                                                            mirrors.root, mirrors.scale, mirrors.customOn,
                                                            mirrors.customRoot);
    }
};

// Besides the layout examples, the 0 x 0 entry checks that every child collapses to an empty box
// rather than keeping its last size.
TEST_F (GeneralRowPanel, PlacesItsFourChildrenByFractionsOfItsSize)
{
    // 1240 x 150: step area right of round (236.6) = 237, scaled about (738, 75);
    // set-all: 81 off the left, 1004 off the right, round (124.5) = 124 off the bottom
    // (halves to even), 4 off the top.
    const struct { int w, h; Box knobs, control, setAll, strip; } sizes[] = {
        { 1240, 150, { 247, 4, 983, 142 }, { 4, 38, 228, 116 }, { 81, 4, 155, 22 }, { 239, 0, 16, 150 } },
        { 1000, 120, { 199, 3, 793, 114 }, { 3, 31, 184, 93 }, { 65, 3, 125, 17 }, { 193, 0, 13, 120 } },
        { 1242, 143, { 247, 3, 985, 137 }, { 4, 36, 228, 111 }, { 81, 3, 155, 21 }, { 240, 0, 16, 143 } },
        { 0, 0, {}, {}, {}, {} },
    };

    // One panel is resized through every entry, so each layout must come from the current size and
    // not from an earlier one.
    auto panel = make (2);

    for (const auto& s : sizes)
    {
        SCOPED_TRACE (juce::String (s.w) + " x " + juce::String (s.h));
        panel->setSize (s.w, s.h);
        EXPECT_EQ (panel->rowKnobs->getBounds(), s.knobs);
        EXPECT_EQ (panel->rowControlPanel->getBounds(), s.control);
        EXPECT_EQ (panel->setAllKnobsButtons->getBounds(), s.setAll);
        EXPECT_EQ (panel->rndRstButtonsPanel->getBounds(), s.strip);
    }

    // The strip overlaps the knobs' left margin and must lie above them.
    ASSERT_EQ (panel->getNumChildComponents(), 4);
    // Child index is paint order, so the set-all buttons and the rnd/rst strip, added after the
    // knobs, are drawn over them.
    EXPECT_EQ (panel->getChildComponent (0), panel->rowKnobs.get());
    EXPECT_EQ (panel->getChildComponent (1), panel->rowControlPanel.get());
    EXPECT_EQ (panel->getChildComponent (2), panel->setAllKnobsButtons.get());
    EXPECT_EQ (panel->getChildComponent (3), panel->rndRstButtonsPanel.get());
}

// Renders rows 2 and 3 under two skins and checks the divider lines and the "SEQ<row>" caption
// against that skin's palette.
TEST_F (GeneralRowPanel, PaintsTheLinesAndTheCaptionOfItsRow)
{
    // Installing the custom look as default makes the caption font the one LookHelpers::fontFor
    // returns, so the text comparison can match glyphs.
    VKBrindle_CustomLookAndFeel fonts;
    ScopedDefaultLook installed { fonts };

    // Caption box: 0.81 w off the right, 0.01 w off the left, top max (1, trunc (0.02 h)),
    // height round (0.18 h); font round (0.13 h): 19.5 -> 20 at 150 high.
    const struct { int row, w, h, lineX, lineY, fontHeight; Box captionBox; int skin; } cases[] = {
        { 2, 1240, 150, 236, 27, 20, { 12, 3, 224, 27 }, 0 },
        { 3, 1000, 120, 190, 22, 16, { 10, 2, 180, 22 }, 3 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("row " + juce::String (c.row) + ", " + juce::String (c.w) + " x " + juce::String (c.h));
        auto panel = make (c.row);
        panel->setColourTheme (c.skin);
        // Palette entries 1 and 5 are the expected background and line colours, and entry 26 is
        // the caption ink.
        const auto p = PaletteTable::skin (c.skin);
        const auto image = OffscreenRender::component (*panel, c.w, c.h);
        const juce::Colour background (p[1]), line (p[5]);

        EXPECT_TRUE (RowPanelChecks::linesAt (image, c.lineX, c.lineY, c.h, line, background));

        // Left of the set-all buttons the caption is all there is.
        const ExpectedText caption { "SEQ" + juce::String (c.row),
                                     LookHelpers::fontFor ("Robot Bold", (float) c.fontHeight, true), c.captionBox,
                                     juce::Justification::topLeft, 1, 0.5f, juce::Colour (p[26]) };
        // The caption is compared only left of the set-all buttons and above the line, so neither
        // the buttons nor the line count as caption pixels.
        const auto left = panel->setAllKnobsButtons->getX();
        EXPECT_TRUE (TextMatch::matches (image, caption, background, 2,
                                         c.captionBox.withRight (left).withBottom (c.lineY)));
        // The ink check makes sure the clipped area is not blank, so the text match cannot pass on
        // an empty region.
        EXPECT_FALSE (PixelProbe::inkBox (image, c.captionBox.withRight (left).withBottom (c.lineY), background)
                          .isEmpty());
    }
}

TEST_F (GeneralRowPanel, ItsButtonsReportTheRowsIdsAndOnlyThose)
{
    auto panel = make (3);
    panel->setSize (1240, 150);

    // Five IDs tied to the row plus seven set-all buttons give twelve expected IDs.
    std::set<juce::String> expected { "row3_knob_rnd", "row3_knob_rst", "row3_onoff_rnd", "row3_onoff_rst",
                                      "retrig_seq3" };
    for (int k = 0; k < 7; ++k)
        expected.insert ("setall_row3_button" + juce::String (k));

    for (const auto& id : expected)
    {
        auto* b = ComponentSearch::findAs<juce::Button> (*panel, id);
        ASSERT_NE (b, nullptr) << id;
        // An ID must occur on exactly one component, so a duplicate with the same ID also fails
        // here.
        EXPECT_EQ (ComponentSearch::findAllById (*panel, id).size(), 1) << id;
    }

    // Every button in the tree, the row knobs' switches and lights among them:
    // each action button is heard once, nothing else is.
    RowPanelChecks::clickEveryButton (*panel);

    const std::set<juce::String> heard (editor.heard.begin(), editor.heard.end());
    EXPECT_EQ (heard, expected);
    // The size check catches a button reported twice, which the set comparison above would hide.
    EXPECT_EQ (editor.heard.size(), expected.size());
}

TEST_F (GeneralRowPanel, HandsTheRowsStepValueToItsKnobs)
{
    auto panel = make (2);
    // Assigning the Value notifies listeners asynchronously, so the test pumps messages for up to
    // 1000 ms until the knobs show step 6.
    step = 6;
    ASSERT_TRUE (MessagePump::until ([&] { return panel->rowKnobs->litStep == 6; }, 1000));
    EXPECT_TRUE (panel->rowKnobs->knobUnits[6]->stepLed.getToggleState());
}

TEST_F (GeneralRowPanel, ASkinReachesEveryPanelAndElementInItsTree)
{
    auto panel = make (3);
    const auto tree = ComponentTree::allBelow<VkBrindle_GuiCommon> (*panel);
    // At least 21 GUI elements must be found, so an empty or shallow search cannot make the skin
    // loop pass trivially.
    ASSERT_GT (tree.size(), 16u + 4u);

    // The loop ends on skin 0, which checks that returning to the first skin also repaints
    // everything.
    for (int skin : { 2, 4, 0 })
    {
        panel->setColourTheme (skin);

        EXPECT_TRUE (RowPanelChecks::allSkinned (*panel, skin));

        // Spot checks on one strip button and one set-all button against fixed palette entries
        // back up the tree-wide check.
        EXPECT_EQ (panel->rndRstButtonsPanel->rndRstButtons[0].findColour (juce::TextButton::textColourOffId).getARGB(),
                   PaletteTable::skin (skin)[38]);
        EXPECT_EQ (panel->setAllKnobsButtons->buttons[0].findColour (juce::TextButton::buttonColourId).getARGB(),
                   PaletteTable::skin (skin)[28]);
    }
}

TEST_F (GeneralRowPanel, GalleryInEverySkin)
{
    VKBrindle_CustomLookAndFeel fonts;
    ScopedDefaultLook installed { fonts };
    GallerySheet sheet ("general_row_panel_1242x143_skins", 1);
    auto panel = make (2);

    // Gives steps 1 to 16 spread values: for step 4, (4 * 5) % 16 = 4, so 4 / 15.
    for (int s = 1; s <= 16; ++s)
        rig.setWithoutHost ("brindle_row2_step" + juce::String (s) + "val", (float) ((s * 5) % 16) / 15.0f);
    rig.setWithoutHost ("brindle_row2_step4onoff", 0.0f);
    step = 9;
    // The result is not asserted; the gallery is still written if step 9 never lights.
    MessagePump::until ([&] { return panel->rowKnobs->litStep == 9; }, 1000);

    for (int skin = 0; skin < PaletteTable::numSkins; ++skin)
    {
        panel->setColourTheme (skin);
        sheet.add (PaletteTable::skinName (skin), OffscreenRender::component (*panel, 1242, 143));
    }

    // The sheet holds one rendering per skin; the test only checks that its file exists.
    EXPECT_TRUE (sheet.write().existsAsFile());
}
} // namespace
