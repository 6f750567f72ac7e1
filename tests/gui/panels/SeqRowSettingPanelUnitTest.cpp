/*
 * Drives the row setting unit through the mouse, the parameter rig and its timer. Double-clicks
 * reset knobs to their defaults, and drags and the wheel on whole-number knobs stay on whole
 * values and hold at the ends. The custom scale switch swaps the scale panels on the next tick,
 * both switches follow and write their parameters, and the custom scale panel binds its keys and
 * root menu. Clicks go through clickAtCentreOf, so whatever lies on top takes them. The last test
 * renders both kinds in every skin and probes background and key pixels.
 */
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "gui/elements/ButtonListenerRecorder.h"
#include "gui/panels/VkBrindle_SeqRowSettingPanelUnit.h"
#include "lookandfeel/VKBrindle_CustomLookAndFeel.h"
#include "support/gui/BoundControlTest.h"
#include "support/gui/ComponentSearch.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/HeadlessMouse.h"
#include "support/gui/MessagePump.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"

// This file's own names, apart from those of the files compiled with it.
namespace seq_row_setting_panel_unit_test
{

namespace
{
using RowSettingUnit = BoundControlTest;
using Unit = VkBrindle_SeqRowSettingPanelUnit;

// These are the page sizes of the two unit kinds, the same ones the layout tests pin.
constexpr int rowOneWidth = 494;
constexpr int valueRowWidth = 368;
constexpr int unitHeight = 100;

// Throws instead of returning null, so a missing knob fails the test with its ID in the message.
juce::Slider& knob (Unit& unit, const juce::String& id)
{
    auto* found = ComponentSearch::findAs<juce::Slider> (unit, id);

    if (found == nullptr)
        throw std::runtime_error (("no knob " + id).toStdString());

    return *found;
}

/** A click at the centre of c as the unit's hit test finds it: whatever lies
    on top there takes the click. */
juce::Component* clickAtCentreOf (Unit& unit, juce::Component& c)
{
    // JUCE's getComponentAt skips invisible components, so the unit is made visible before the
    // lookup.
    unit.setVisible (true);
    // The target's centre is taken in the unit's coordinates, and the press is then sent to the
    // hit component in its own coordinates.
    const auto centre = unit.getLocalPoint (&c, c.getLocalBounds().getCentre());
    auto* hit = unit.getComponentAt (centre);

    if (hit != nullptr)
    {
        HeadlessMouse mouse (*hit);
        mouse.press (hit->getLocalPoint (&unit, centre).toFloat());
        mouse.release();
    }

    // Returns the component that took the click, or null if nothing was there, so a test can check
    // that the intended control was on top.
    return hit;
}

// Builds one character per key in key order: 1 when the key is on and 0 when it is off.
juce::String keysOn (const VkBrindle_CustomScalePanel& panel)
{
    juce::String on;

    for (auto& key : panel.keyButtons)
        on << (key.getToggleState() ? "1" : "0");

    return on;
}

TEST_F (RowSettingUnit, DoubleClickSetsEachKnobsDefault)
{
    // Each knob is set to 0.75 first, which differs from every listed default, and a double-click
    // must bring it back to that default.
    const struct { int row; const char* id; float expected; } cases[] = {
        { 0, "brindle_row1_knobrange", 0.0f },   { 0, "brindle_row1_goct", 2.0f },
        { 0, "brindle_row1_tp", 12.0f },         { 0, "brindle_swing_amount", 0.0f },
        { 1, "brindle_row2_outputmin", 0.0f },   { 1, "brindle_row2_outputrange", 1.0f },
        { 1, "brindle_row2_rndrange", 1.0f },    { 2, "brindle_row3_outputmin", 0.0f },
        { 2, "brindle_row3_outputrange", 1.0f }, { 2, "brindle_row3_rndrange", 1.0f },
    };

    for (auto& c : cases)
    {
        Unit unit (rig.state(), nullptr, c.row);
        unit.setSize (c.row == 0 ? rowOneWidth : valueRowWidth, unitHeight);
        rig.setWithoutHost (c.id, 0.75f);
        ASSERT_NE (rig.value (c.id), c.expected) << c.id;

        auto& k = knob (unit, c.id);
        HeadlessMouse (k).doubleClick (k.getLocalBounds().getCentre().toFloat());
        EXPECT_NEAR (rig.value (c.id), c.expected, 1.0e-5f) << c.id;
    }
}

TEST_F (RowSettingUnit, DraggingTheWholeNumberKnobsMovesInWholeSteps)
{
    Unit unit (rig.state(), nullptr, 0);
    unit.setSize (rowOneWidth, unitHeight);

    // Each knob is paired with its top value: knob range and Goct run from 0 to 4, and transpose
    // from 0 to 24.
    for (auto [id, top] : { std::pair { "brindle_row1_knobrange", 4 }, std::pair { "brindle_row1_goct", 4 },
                            std::pair { "brindle_row1_tp", 24 } })
    {
        auto& k = knob (unit, id);
        HeadlessMouse mouse (k);
        const auto centre = k.getLocalBounds().getCentre().toFloat();
        std::set<int> seen;

        // After each move both the parameter and the knob must sit on a whole number within
        // 0..top. Every value seen is kept, to check afterwards that none was skipped.
        auto dragTo = [&] (float dy)
        {
            mouse.dragTo (centre.translated (0.0f, dy));
            const auto v = rig.value (id);
            EXPECT_NEAR (v, std::round (v), 1.0e-4f) << id << " at " << dy;
            EXPECT_EQ (k.getValue(), std::round (k.getValue())) << id << " at " << dy;
            EXPECT_TRUE (v >= 0.0f && v <= (float) top) << id << " at " << dy;
            seen.insert ((int) std::round (v));
        };

        // Up past the top, then down past the bottom, in steps smaller than one
        // value: every whole number shows, and the ends hold instead of
        // wrapping round to the other end.
        mouse.press (centre);
        for (float dy = 0.0f; dy >= -400.0f; dy -= 5.0f)
            dragTo (dy);
        EXPECT_NEAR (rig.value (id), (float) top, 1.0e-4f) << id << " held at the top";
        for (float dy = -400.0f; dy <= 400.0f; dy += 5.0f)
            dragTo (dy);
        EXPECT_NEAR (rig.value (id), 0.0f, 1.0e-4f) << id << " held at the bottom";
        mouse.release();

        for (int n = 0; n <= top; ++n)
            EXPECT_EQ (seen.count (n), 1u) << id << " never showed " << n;
    }

    // The wheel snaps as well: a notch from 12 would reach 13.8.
    rig.setWithoutHost ("brindle_row1_tp", 0.5f);
    // A normalised 0.5 is transpose 12 on its 0..24 range, and one wheel notch must end on 13.
    auto& transpose = knob (unit, "brindle_row1_tp");
    HeadlessMouse (transpose).wheel (transpose.getLocalBounds().getCentre().toFloat(), 0.5f);
    EXPECT_NEAR (rig.value ("brindle_row1_tp"), 13.0f, 1.0e-4f);
}

TEST_F (RowSettingUnit, TheCustomSwitchSwapsTheScalePanelsWithinOneTick)
{
    Unit unit (rig.state(), nullptr, 0);
    // Both panels are visible after construction; the first layout is what hides the custom one.
    EXPECT_TRUE (unit.rootScalePanel->isVisible() && unit.customScalePanel->isVisible()) << "both, until laid out";

    unit.setSize (rowOneWidth, unitHeight);
    EXPECT_TRUE (unit.rootScalePanel->isVisible());
    EXPECT_FALSE (unit.customScalePanel->isVisible());

    // The swap waits for the unit's timer, so the checks pump the loop until it has happened.
    rig.setWithoutHost ("brindle_customscale", 1.0f);
    EXPECT_TRUE (MessagePump::until ([&] { return unit.customScalePanel->isVisible(); }, 250));
    EXPECT_FALSE (unit.rootScalePanel->isVisible());

    // A new layout keeps the panel the switch chose.
    unit.setSize (rowOneWidth + 1, unitHeight);
    EXPECT_TRUE (unit.customScalePanel->isVisible());
    EXPECT_FALSE (unit.rootScalePanel->isVisible());

    rig.setWithoutHost ("brindle_customscale", 0.0f);
    EXPECT_TRUE (MessagePump::until ([&] { return unit.rootScalePanel->isVisible(); }, 250));
    EXPECT_FALSE (unit.customScalePanel->isVisible());
}

TEST_F (RowSettingUnit, AUnitBuiltWithTheSwitchOnShowsRootAndScaleUntilItsFirstTick)
{
    // The switch is already on when the unit is built, yet root and scale still show until the
    // first timerCallback runs.
    rig.setWithoutHost ("brindle_customscale", 1.0f);
    Unit unit (rig.state(), nullptr, 0);
    unit.setSize (rowOneWidth, unitHeight);
    EXPECT_TRUE (unit.customScaleButton.getToggleState());
    EXPECT_TRUE (unit.rootScalePanel->isVisible());
    EXPECT_FALSE (unit.customScalePanel->isVisible());

    // Calling the tick directly does what the timer would do, without waiting for it.
    unit.timerCallback();
    EXPECT_FALSE (unit.rootScalePanel->isVisible());
    EXPECT_TRUE (unit.customScalePanel->isVisible());
}

TEST_F (RowSettingUnit, ValueRowTicksLeaveEverythingAlone)
{
    // Row 2's unit has no scale panels: its tick must not look for them,
    // whatever state its unused switch is in.
    Unit unit (rig.state(), nullptr, 1);
    unit.setSize (valueRowWidth, unitHeight);
    // The unused switch is set on without notification. The tick must leave lastCustomState at 0,
    // because this row has no scale panels to swap.
    unit.customScaleButton.setToggleState (true, juce::dontSendNotification);
    unit.timerCallback();
    EXPECT_EQ (unit.lastCustomState, 0);
}

TEST_F (RowSettingUnit, BothSwitchesFollowTheirParametersAndAClickOnCustomReachesIt)
{
    Unit unit (rig.state(), nullptr, 0);
    unit.setSize (rowOneWidth, unitHeight);

    for (auto [button, id] : { std::pair { &unit.customScaleButton, "brindle_customscale" },
                               std::pair { &unit.swingPolarityButton, "brindle_swing_polarity" } })
    {
        // setWithoutHost reaches each toggle at once, with no message pump.
        rig.setWithoutHost (id, 1.0f);
        EXPECT_TRUE (button->getToggleState()) << id;
        rig.setWithoutHost (id, 0.0f);
        EXPECT_FALSE (button->getToggleState()) << id;
    }

    // "Custom" lies on the "Root / Scale" caption: it must be the one on top.
    EXPECT_GT (unit.getIndexOfChildComponent (&unit.customScaleButton),
               unit.getIndexOfChildComponent (&unit.captionLabels[Unit::rootScaleCaption]));
    ASSERT_TRUE (unit.captionLabels[Unit::rootScaleCaption].getBounds().intersects (unit.customScaleButton.getBounds()));

    // After clearing, only the click's traffic is left in the host record: one gesture writing 1.
    host.clear();
    EXPECT_EQ (clickAtCentreOf (unit, unit.customScaleButton), &unit.customScaleButton);
    EXPECT_EQ (rig.value ("brindle_customscale"), 1.0f);
    EXPECT_EQ (host.events(), gesture ("brindle_customscale", 1.0f));
    clickAtCentreOf (unit, unit.customScaleButton);
    EXPECT_EQ (rig.value ("brindle_customscale"), 0.0f);

    // The polarity switch is also on top at its centre and writes its parameter.
    EXPECT_EQ (clickAtCentreOf (unit, unit.swingPolarityButton), &unit.swingPolarityButton);
    EXPECT_EQ (rig.value ("brindle_swing_polarity"), 1.0f);
}

TEST_F (RowSettingUnit, CustomScalePanelWorksInPlace)
{
    // The recorder stands in for the editor and lists the IDs of the buttons that report to it.
    ButtonListenerRecorder editor;
    Unit unit (rig.state(), &editor, 0);
    unit.setSize (rowOneWidth, unitHeight);
    rig.setWithoutHost ("brindle_customscale", 1.0f);
    // Turning the switch on and ticking once shows the custom panel, so its keys and buttons can
    // take clicks.
    unit.timerCallback();
    auto& panel = *unit.customScalePanel;

    // All twelve keys start on, and the root menu starts on C.
    EXPECT_EQ (keysOn (panel), "111111111111");
    EXPECT_EQ (panel.rootMenu.getText(), "C");

    // Keys carry no component ID; their binding to the customkey parameters is checked through the
    // clicks below.
    for (auto& key : panel.keyButtons)
        EXPECT_TRUE (key.getComponentID().isEmpty());

    // Menu item IDs are one above the stored root, so item 5 writes 4.
    panel.rootMenu.setSelectedId (5, juce::sendNotificationSync);
    EXPECT_EQ (rig.value ("brindle_customscaleroot"), 4.0f);

    host.clear();
    // Clicking key index 3 turns customkey4 off with one host gesture and leaves every other key
    // at 1.
    EXPECT_EQ (clickAtCentreOf (unit, panel.keyButtons[3]), &panel.keyButtons[3]);
    EXPECT_EQ (host.events(), gesture ("customkey4", 0.0f));

    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ (rig.value ("customkey" + juce::String (k)), k == 4 ? 0.0f : 1.0f) << k;

    // Keys also follow their parameters: switching customkey5 off shows in both the button and the
    // key string.
    rig.setWithoutHost ("customkey5", 0.0f);
    EXPECT_FALSE (panel.keyButtons[4].getToggleState());
    EXPECT_EQ (keysOn (panel), "111001111111");

    host.clear();
    // Save and load only report to the editor, in click order. They send no host event and change
    // neither the keys nor the root.
    EXPECT_EQ (clickAtCentreOf (unit, panel.saveButton), &panel.saveButton);
    EXPECT_EQ (clickAtCentreOf (unit, panel.loadButton), &panel.loadButton);
    EXPECT_EQ (editor.heard, (std::vector<juce::String> { "customScale_save", "customScale_load" }));
    EXPECT_TRUE (host.events().empty());
    EXPECT_EQ (keysOn (panel), "111001111111");
    EXPECT_EQ (rig.value ("brindle_customscaleroot"), 4.0f);
}

TEST_F (RowSettingUnit, ASkinRecoloursEveryControlAndReachesTheChildPanels)
{
    Unit rowOne (rig.state(), nullptr, 0);
    Unit rowTwo (rig.state(), nullptr, 1);
    // built is the palette the test expects the controls to show before any setColourTheme call.
    const auto built = PaletteTable::constructionColumn();

    // Before the first skin the title and "Custom" show their looks' colours.
    EXPECT_FALSE (rowOne.titleLabel.isColourSpecified (juce::Label::textColourId));
    // The title and Custom have no colour of their own yet, so they show what the unit's look
    // members give them.
    EXPECT_EQ (rowOne.titleLabel.findColour (juce::Label::textColourId),
               rowOne.VkBrindle_PanelLabel.findColour (juce::Label::textColourId));
    EXPECT_FALSE (rowOne.customScaleButton.isColourSpecified (juce::TextButton::buttonColourId));
    EXPECT_EQ (rowOne.customScaleButton.findColour (juce::TextButton::buttonOnColourId),
               rowOne.VkBrindle_CLAF_SlaveButton.findColour (juce::TextButton::buttonOnColourId));
    EXPECT_EQ (rowOne.captionLabels[1].findColour (juce::Label::textColourId).getARGB(), built[6]);
    EXPECT_EQ (rowOne.swingPolarityButton.findColour (juce::TextButton::buttonOnColourId).getARGB(), built[43]);
    EXPECT_EQ (rowTwo.outputKnobs[0].findColour (juce::Slider::rotarySliderOutlineColourId).getARGB(), built[41]);

    for (int skin = 0; skin < PaletteTable::numSkins; ++skin)
    {
        rowOne.setColourTheme (skin);
        rowTwo.setColourTheme (skin);
        const auto p = PaletteTable::skin (skin);
        const auto text = [&] (juce::Label& l) { return l.findColour (juce::Label::textColourId).getARGB(); };

        for (auto* unit : { &rowOne, &rowTwo })
        {
            EXPECT_EQ (text (unit->titleLabel), p[6]) << skin;

            // Every label and knob among the direct children is checked, not only the named ones.
            for (auto* c : unit->getChildren())
            {
                if (auto* label = dynamic_cast<juce::Label*> (c))
                {
                    EXPECT_EQ (text (*label), p[6]) << skin << " " << label->getText();
                }

                if (auto* k = dynamic_cast<juce::Slider*> (c))
                {
                    EXPECT_EQ (k->findColour (juce::Slider::rotarySliderOutlineColourId).getARGB(), p[41]) << skin;
                    EXPECT_EQ (k->findColour (juce::Slider::textBoxTextColourId).getARGB(), p[42]) << skin;
                }
            }
        }

        // Each switch takes four consecutive palette entries starting at firstWord: on, off, text
        // on and text off.
        const struct { juce::Button& button; int firstWord; } switches[] = {
            { rowOne.swingPolarityButton, 43 }, { rowOne.customScaleButton, 15 } };

        for (auto& s : switches)
        {
            EXPECT_EQ (s.button.findColour (juce::TextButton::buttonOnColourId).getARGB(), p[(size_t) s.firstWord]);
            EXPECT_EQ (s.button.findColour (juce::TextButton::buttonColourId).getARGB(), p[(size_t) s.firstWord + 1]);
            EXPECT_EQ (s.button.findColour (juce::TextButton::textColourOnId).getARGB(), p[(size_t) s.firstWord + 2]);
            EXPECT_EQ (s.button.findColour (juce::TextButton::textColourOffId).getARGB(), p[(size_t) s.firstWord + 3]);
        }

        // The child panels receive the same theme ID and the whole palette.
        for (VkBrindle_GuiCommon* panel : { static_cast<VkBrindle_GuiCommon*> (rowOne.rootScalePanel.get()),
                                            static_cast<VkBrindle_GuiCommon*> (rowOne.customScalePanel.get()),
                                            static_cast<VkBrindle_GuiCommon*> (rowTwo.targetParamPanel.get()) })
        {
            EXPECT_EQ (panel->colourThemeId, 3000 + skin);
            EXPECT_EQ (panel->palette, p);
        }
    }
}

TEST_F (RowSettingUnit, GalleryOfBothKindsInEverySkin)
{
    VKBrindle_CustomLookAndFeel fonts;
    ScopedDefaultLook installed { fonts };
    GallerySheet sheet ("row_setting_units", 3, 2);

    for (int skin = 0; skin < PaletteTable::numSkins; ++skin)
    {
        const auto name = juce::String (PaletteTable::skinName (skin));
        const auto background = juce::Colour (PaletteTable::skin (skin)[1]);

        // The switch is reset before each unit is built, so the first image shows root and scale.
        rig.setWithoutHost ("brindle_customscale", 0.0f);
        Unit rowOne (rig.state(), nullptr, 0);
        rowOne.setColourTheme (skin);
        rowOne.setSize (rowOneWidth, unitHeight);
        // The root/scale panel's tick and pending async update are run by hand, so the image shows
        // the state they leave behind.
        rowOne.rootScalePanel->timerCallback();
        rowOne.rootScalePanel->handleUpdateNowIfNeeded();
        const auto rootShown = OffscreenRender::component (rowOne);
        // A pixel 2 in from the left and 2 up from the bottom must be the skin's palette entry 1,
        // which the test takes as the background.
        EXPECT_TRUE (PixelProbe::matches (rootShown, 2, unitHeight - 2, background)) << name;
        sheet.add (name + ": SEQ1, root and scale", rootShown);

        rig.setWithoutHost ("brindle_customscale", 1.0f);
        rowOne.timerCallback();
        const auto customShown = OffscreenRender::component (rowOne);
        // This point lies inside the fifth key. Its pixel must differ between the two images,
        // which shows that the custom panel really replaced the root/scale one.
        const auto key = rowOne.getLocalPoint (&rowOne.customScalePanel->keyButtons[4], juce::Point<int> (5, 5));
        EXPECT_NE (customShown.getPixelAt (key.x, key.y), rootShown.getPixelAt (key.x, key.y)) << name;
        sheet.add (name + ": SEQ1, custom scale", customShown);

        Unit rowTwo (rig.state(), nullptr, 1);
        rowTwo.setColourTheme (skin);
        rowTwo.setSize (valueRowWidth, unitHeight);
        // What the target panel shows after its first ticks.
        for (VkBrindle_GuiCommon* ticking : { static_cast<VkBrindle_GuiCommon*> (rowTwo.targetParamPanel.get()),
                                              static_cast<VkBrindle_GuiCommon*> (rowTwo.targetParamPanel->mainSelector.get()) })
        {
            // The target panel and its main selector each get one tick and one flushed update, as
            // they would after their first timer ticks.
            ticking->timerCallback();
            ticking->handleUpdateNowIfNeeded();
        }

        const auto valueRow = OffscreenRender::component (rowTwo);
        EXPECT_TRUE (PixelProbe::matches (valueRow, 2, unitHeight - 2, background)) << name;
        sheet.add (name + ": SEQ2", valueRow);
    }

    // The sheet must have been written to an existing file.
    EXPECT_TRUE (sheet.write().existsAsFile());
}
} // namespace
} // namespace seq_row_setting_panel_unit_test
