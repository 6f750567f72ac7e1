/*
 * Checks the Row1 main panel, which make() builds from the rig state, the two listener recorders,
 * the guiWidth and step Values and the StepDisplayMirrors scale values. It checks that child
 * bounds follow fractions of the panel size, stay non-negative at degenerate sizes, and keep a
 * child order that puts ReTrig on top. Further tests check the painted lines and the "SEQ1"
 * caption, and that a ReTrig click is reported once to the button listener without touching a
 * parameter. Others check that the button and slider listeners hear only their own IDs, that the
 * step Value lights a column, and that a skin reaches the whole tree. A gallery in every skin with
 * a custom map closes the file.
 */
#include <gtest/gtest.h>

#include <set>

#include "gui/elements/ButtonListenerRecorder.h"
#include "gui/elements/SliderListenerRecorder.h"
#include "gui/panels/VkBrindle_Row1PanelMain.h"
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

class Row1PanelMain : public BoundControlTest
{
protected:
    // The mirrors supply the knob range, root, scale, custom-on flag and custom root that the
    // panel reads, and tests change them (customOn) to drive what the displays show.
    StepDisplayMirrors mirrors;
    juce::Value guiWidth { juce::var (1252) };
    // Holds row 1's current step; writing it lights one column of the row unit.
    juce::Value step { juce::var (0) };
    ButtonListenerRecorder buttons;
    SliderListenerRecorder sliders;

    // Each call builds a new panel, so a test can make one per case. The arguments follow the
    // constructor's order: state, slider listener, button listener, knob range, guiWidth, step and
    // the four scale mirrors.
    std::unique_ptr<VkBrindle_Row1PanelMain> make()
    {
        return std::make_unique<VkBrindle_Row1PanelMain> (rig.state(), &sliders, &buttons, &mirrors.knobRange,
                                                          guiWidth, step, mirrors.root, mirrors.scale,
                                                          mirrors.customOn, mirrors.customRoot);
    }
};

TEST_F (Row1PanelMain, PlacesItsChildrenByFractionsOfItsSize)
{
    // 500 x 172 lands on halves: 0.065 w = 32.5 -> 32, 0.041 w = 20.5 -> 20,
    // 0.183 w = 91.5 -> 92, 0.175 w = 87.5 -> 88 (halves to even).
    const struct { int w, h; Box setAll, unit, control, lanes, setAllPanel, reTrig; } sizes[] = {
        { 1242, 281, { 81, 4, 155, 21 }, { 247, 7, 985, 267 }, { 4, 37, 227, 140 }, { 15, 178, 209, 70 },
          { 20, 252, 197, 22 }, { 12, 76, 51, 23 } },
        { 500, 172, { 32, 3, 63, 12 }, { 99, 4, 397, 164 }, { 2, 22, 92, 86 }, { 6, 109, 84, 43 },
          { 8, 154, 80, 14 }, { 5, 46, 20, 14 } },
    };

    auto panel = make();

    // Each row gives the expected bounds of the six children after setSize. The 500 x 172 row
    // tests the rounding of halves that the comment above traces.
    for (const auto& s : sizes)
    {
        SCOPED_TRACE (juce::String (s.w) + " x " + juce::String (s.h));
        panel->setSize (s.w, s.h);
        EXPECT_EQ (panel->setAllKnobsButtons->getBounds(), s.setAll);
        EXPECT_EQ (panel->row1Unit->getBounds(), s.unit);
        EXPECT_EQ (panel->rowControlPanel->getBounds(), s.control);
        EXPECT_EQ (panel->rndRstPanel->getBounds(), s.lanes);
        EXPECT_EQ (panel->setAllPanel->getBounds(), s.setAllPanel);
        EXPECT_EQ (panel->reTrigButton.getBounds(), s.reTrig);
    }

    // Degenerate sizes: empty, zero width, zero height and 3 x 2. Children may shrink to nothing,
    // but no child may get a negative width or height.
    for (const auto& size : { Box (0, 0, 0, 0), Box (0, 0, 0, 281), Box (0, 0, 500, 0), Box (0, 0, 3, 2) })
    {
        panel->setBounds (size);

        for (auto* child : panel->getChildren())
        {
            EXPECT_GE (child->getWidth(), 0) << size.toString() << " " << child->getName();
            EXPECT_GE (child->getHeight(), 0) << size.toString() << " " << child->getName();
        }
    }

    // ReTrig lies over the row control panel and must take the clicks there.
    ASSERT_EQ (panel->getNumChildComponents(), 6);
    // Child index is paint and hit-test order, so reTrigButton at index 5 is drawn last and is
    // found first at points it shares with rowControlPanel.
    EXPECT_EQ (panel->getChildComponent (0), panel->row1Unit.get());
    EXPECT_EQ (panel->getChildComponent (1), panel->rowControlPanel.get());
    EXPECT_EQ (panel->getChildComponent (2), panel->rndRstPanel.get());
    EXPECT_EQ (panel->getChildComponent (3), panel->setAllKnobsButtons.get());
    EXPECT_EQ (panel->getChildComponent (4), panel->setAllPanel.get());
    EXPECT_EQ (panel->getChildComponent (5), &panel->reTrigButton);
}

TEST_F (Row1PanelMain, PaintsTheLinesAndTheCaption)
{
    VKBrindle_CustomLookAndFeel fonts;
    ScopedDefaultLook installed { fonts };

    // For each size and skin, lineX and lineY are where RowPanelChecks expects the lines,
    // fontHeight is the caption's font height, and captionBox is the caption's layout box.
    const struct { int w, h, lineX, lineY, fontHeight; Box captionBox; int skin; } cases[] = {
        { 1242, 281, 236, 28, 19, { 12, 0, 224, 32 }, 0 },
        { 500, 172, 95, 17, 12, { 5, 0, 90, 20 }, 4 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.w) + " x " + juce::String (c.h));
        auto panel = make();
        panel->setColourTheme (c.skin);
        panel->setAllKnobsButtons->setVisible (false);   // so the whole caption shows
        const auto p = PaletteTable::skin (c.skin);
        const auto image = OffscreenRender::component (*panel, c.w, c.h);
        // Palette entry 1 is taken as the background and entry 5 as the line colour.
        const juce::Colour background (p[1]), line (p[5]);

        EXPECT_TRUE (RowPanelChecks::linesAt (image, c.lineX, c.lineY, c.h, line, background));

        // The caption is expected as "SEQ1" in bold "Robot Bold" at fontHeight, left-justified in
        // captionBox, in palette entry 26. The remaining two values are passed to ExpectedText as
        // they stand.
        const ExpectedText caption { "SEQ1", LookHelpers::fontFor ("Robot Bold", (float) c.fontHeight, true),
                                     c.captionBox, juce::Justification::left, 1, 0.5f, juce::Colour (p[26]) };
        // The box is cut at lineY, so the horizontal line is not taken for caption ink.
        const auto above = c.captionBox.withBottom (c.lineY);
        EXPECT_TRUE (TextMatch::matches (image, caption, background, 2, above));
        // Some non-background ink must also lie in the box, independently of the text match.
        EXPECT_FALSE (PixelProbe::inkBox (image, above, background).isEmpty());
    }
}

TEST_F (Row1PanelMain, ReTrigReportsOnceAndStaysUp)
{
    auto panel = make();
    panel->setSize (1242, 281);
    // Exactly one component in the tree carries "retrig_seq1", and it is the panel's own member
    // button.
    ASSERT_EQ (ComponentSearch::findAllById (*panel, "retrig_seq1").size(), 1);
    EXPECT_EQ (ComponentSearch::findById (*panel, "retrig_seq1"), &panel->reTrigButton);
    EXPECT_EQ (panel->reTrigButton.getName(), "Re-Trig Button");
    EXPECT_EQ (panel->reTrigButton.getButtonText(), "ReTrig");
    // The button draws through the panel's dedicated ReTrig look-and-feel member, not the default
    // look.
    EXPECT_EQ (&panel->reTrigButton.getLookAndFeel(), &panel->VkBrindle_CLAF_ReTrigButton);
    EXPECT_TRUE (panel->reTrigButton.getTooltip().isEmpty());
    // Host events are cleared, so the check at the end sees only what the click produced.
    host.clear();

    // Where the button covers the row control panel, the button takes the click.
    panel->setVisible (true);
    // The hit test at the button's centre must return the button and not the row control panel
    // under it.
    EXPECT_EQ (panel->getComponentAt (panel->reTrigButton.getBounds().getCentre()), &panel->reTrigButton);
    HeadlessMouse mouse (panel->reTrigButton);
    // The point (20, 10) is in the button's own coordinates, inside its 51 x 23 bounds at this
    // size.
    mouse.press ({ 20.0f, 10.0f });
    mouse.release();

    EXPECT_EQ (buttons.heard, std::vector<juce::String> { "retrig_seq1" });
    // The button does not latch: it reports the click but its toggle state stays off.
    EXPECT_FALSE (panel->reTrigButton.getToggleState());
    EXPECT_TRUE (host.events().empty()) << "no parameter involved";
}

TEST_F (Row1PanelMain, EachListenerHearsOnlyTheControlsMeantForIt)
{
    auto panel = make();
    panel->setSize (1242, 281);

    // The expected IDs are ReTrig, the seven set-all buttons 0 to 6, and rnd plus rst for each of
    // 16 steps, which makes 1 + 7 + 32 = 40.
    std::set<juce::String> expectedButtons { "retrig_seq1" };
    for (int k = 0; k < 7; ++k)
        expectedButtons.insert ("setall_row1_button" + juce::String (k));
    for (int s = 1; s <= 16; ++s)
        for (const char* ending : { "_rnd", "_rst" })
            expectedButtons.insert ("seqmode2_rndrststep_step" + juce::String (s) + ending);

    // Every button of the tree, the lane toggles, tie, mute and lights among them.
    RowPanelChecks::clickEveryButton (*panel);

    // Set equality fixes which IDs were heard; the size check then shows each of the 40 was heard
    // exactly once.
    EXPECT_EQ (std::set<juce::String> (buttons.heard.begin(), buttons.heard.end()), expectedButtons);
    EXPECT_EQ (buttons.heard.size(), expectedButtons.size());

    // Every slider of the tree moved: the step knobs, the selectors, the set-all value.
    const auto allSliders = ComponentTree::allBelow<juce::Slider> (*panel);
    // Sixteen steps with more than one slider each means more than 32 sliders must be found.
    ASSERT_GT (allSliders.size(), 16u * 2u);

    for (auto* s : allSliders)
    {
        // Each slider goes to its maximum unless it is already there, in which case it goes to its
        // minimum, so every value changes and fires a notification.
        const auto other = s->getValue() < s->getMaximum() ? s->getMaximum() : s->getMinimum();
        // The synchronous notification runs the listeners before the check below.
        s->setValue (other, juce::sendNotificationSync);
    }

    std::set<juce::String> heard;
    for (const auto& [id, value] : sliders.heard)
        heard.insert (id);

    // Of all the sliders moved, only the set-all target and the set-all knob report to the panel's
    // slider listener; the step knobs and selectors do not.
    EXPECT_EQ (heard, (std::set<juce::String> { "setalltarget", "setallknob" }));
}

TEST_F (Row1PanelMain, TheStepValueLightsTheRowOneUnit)
{
    auto panel = make();
    // The Value notifies asynchronously, hence the wait. litStep is a zero-based column index, so
    // 7 lights columns[7].
    step = 7;
    EXPECT_TRUE (MessagePump::until ([&] { return panel->row1Unit->litStep == 7; }, 1000));
    EXPECT_TRUE (panel->row1Unit->columns[7]->knobUnit->stepLed.getToggleState());
}

TEST_F (Row1PanelMain, ASkinReachesEveryPanelAndElementInItsTree)
{
    auto panel = make();
    // Every VkBrindle_GuiCommon below the panel is collected; at least three per step, more than
    // 48, are expected.
    const auto tree = ComponentTree::allBelow<VkBrindle_GuiCommon> (*panel);
    ASSERT_GT (tree.size(), 16u * 3u);

    // Skin 0 comes after two others, so a return to an earlier skin is covered too.
    for (int skin : { 1, 3, 0 })
    {
        panel->setColourTheme (skin);
        const auto p = PaletteTable::skin (skin);

        EXPECT_TRUE (RowPanelChecks::allSkinned (*panel, skin));

        const auto& b = panel->reTrigButton;
        // The ReTrig button's on and off face and text colours must equal palette entries 15 to 18
        // of the skin.
        EXPECT_EQ (b.findColour (juce::TextButton::buttonOnColourId).getARGB(), p[15]);
        EXPECT_EQ (b.findColour (juce::TextButton::buttonColourId).getARGB(), p[16]);
        EXPECT_EQ (b.findColour (juce::TextButton::textColourOnId).getARGB(), p[17]);
        EXPECT_EQ (b.findColour (juce::TextButton::textColourOffId).getARGB(), p[18]);
    }
}

TEST_F (Row1PanelMain, GalleryInEverySkinWithACustomMap)
{
    VKBrindle_CustomLookAndFeel fonts;
    ScopedDefaultLook installed { fonts };
    GallerySheet sheet ("row1_panel_1242x281_skins_custom_map", 1);
    auto panel = make();

    // The note values rise with the step: step 1 gets 0.01 and step 16 gets 15/16 + 0.01 = 0.9475.
    for (int s = 1; s <= 16; ++s)
        rig.setWithoutHost ("brindle_row1_step" + juce::String (s) + "note", (float) (s - 1) / 16.0f + 0.01f);
    rig.setWithoutHost ("brindle_row1_step6tie", 1.0f);
    rig.setWithoutHost ("brindle_row1_step11mute", 1.0f);

    // Turns the custom scale on through its mirror, so the displays use the map handed over next.
    mirrors.customOn = 1;
    panel->row1Unit->customScaleText = "0_0_2_2_4_5_5_7_7_9_9_11";
    panel->row1Unit->cancelPendingUpdate();
    // As in handOver, the pending update is cancelled and triggered again; here the message loop
    // delivers it during the run below.
    panel->row1Unit->triggerAsyncUpdate();
    step = 5;
    MessagePump::run (60);
    ASSERT_EQ (panel->row1Unit->litStep, 5);
    // Column 2, which is step 3, must display "0", the value given by the custom map.
    EXPECT_EQ (panel->row1Unit->columns[2]->knobUnit->valueDisplay.getText(), "0") << "the custom map is shown";

    for (int skin = 0; skin < PaletteTable::numSkins; ++skin)
    {
        panel->setColourTheme (skin);
        sheet.add (PaletteTable::skinName (skin), OffscreenRender::component (*panel, 1242, 281));
    }

    EXPECT_TRUE (sheet.write().existsAsFile());
}
} // namespace
