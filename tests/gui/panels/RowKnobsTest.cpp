/*
 * Checks the strip of sixteen step knob units for one sequencer row. It covers their side-by-side
 * layout with an on/off switch over the lower part of each unit, the single step light that
 * follows the row's step Value, the switches' two-way binding to their parameters, and a skin
 * reaching every unit. The fixture builds each area on the shared parameter rig, passing it the
 * StepDisplayMirrors values and a juce::Value for the current step. litUnits reads back which
 * units have their step LED on. Step changes reach the lights asynchronously, so those tests pump
 * the message loop until no update is pending.
 */
#include <gtest/gtest.h>

#include "gui/panels/VkBrindle_GuiElement_RowKnobs.h"
#include "support/gui/BoundControlTest.h"
#include "support/gui/ComponentSearch.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/MessagePump.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/ScopedDefaultLook.h"
#include "support/gui/StepDisplayMirrors.h"

namespace
{
// The mirrors and the step Value outlive each area a test makes, because the area is a local in
// the test body and is destroyed first.
class RowKnobs : public BoundControlTest
{
protected:
    StepDisplayMirrors mirrors;
    // Starts at 0; tests assign both strings and numbers to it to move the lit step.
    juce::Value step { juce::var (0) };

    // Builds a fresh area for a row counted from 1, with the knob range mirror passed by pointer.
    std::unique_ptr<VkBrindle_GuiElement_RowKnobs> make (int row)
    {
        return std::make_unique<VkBrindle_GuiElement_RowKnobs> (row, rig.state(), &mirrors.knobRange, step,
                                                                mirrors.root, mirrors.scale, mirrors.customOn,
                                                                mirrors.customRoot);
    }

    // Returns the 1-based numbers of the units whose step LED is on, in unit order, or an empty
    // vector when none is lit.
    static std::vector<int> litUnits (VkBrindle_GuiElement_RowKnobs& area)
    {
        std::vector<int> lit;

        for (int i = 0; i < area.knobUnits.size(); ++i)
            if (area.knobUnits[i]->stepLed.getToggleState())
                lit.push_back (i + 1);

        return lit;
    }
};

TEST_F (RowKnobs, UnitsAndSwitchesStandSideBySide)
{
    auto area = make (2);

    // 985 x 137: kw trunc (59.59), kh trunc (120.56), top trunc (2.74);
    // switch round (44.25) x round (18.36) at round (114.26), centred: x + 29 - 22.
    const struct { int w, h, i; juce::Rectangle<int> unit, onOff; } cases[] = {
        { 985, 137, 0, { 5, 2, 59, 120 }, { 12, 114, 44, 18 } },
        { 985, 137, 1, { 66, 2, 59, 120 }, { 73, 114, 44, 18 } },
        { 985, 137, 2, { 127, 2, 59, 120 }, { 134, 114, 44, 18 } },
        { 985, 137, 15, { 920, 2, 59, 120 }, { 927, 114, 44, 18 } },
        // 1000 wide: x 934.4 rounds down, width 60.5 is cut to 60; 0.75 x 60 = 45
        { 1000, 100, 15, { 934, 2, 60, 88 }, { 942, 83, 45, 13 } },
        { 1000, 100, 0, { 5, 2, 60, 88 }, { 13, 83, 45, 13 } },
    };

    // Each case sets the size again, and the trace names the width, the height and the 1-based
    // step.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.w) + "x" + juce::String (c.h) + " step " + juce::String (c.i + 1));
        area->setSize (c.w, c.h);
        EXPECT_EQ (area->knobUnits[c.i]->getBounds(), c.unit);
        // Switches are found by their row-2 parameter ID, so index 15 looks for
        // "brindle_row2_step16onoff".
        const auto id = "brindle_row2_step" + juce::String (c.i + 1) + "onoff";
        auto* onOff = ComponentSearch::findAs<juce::TextButton> (*area, id);
        ASSERT_NE (onOff, nullptr);
        EXPECT_EQ (onOff->getBounds(), c.onOff);
    }

    // Unit, then its switch above it, step by step.
    ASSERT_EQ (area->getNumChildComponents(), 32);
    // Children alternate unit then switch, so each switch sits in front of its unit and takes
    // clicks where the two overlap.
    for (int i = 0; i < 16; ++i)
    {
        EXPECT_EQ (area->getChildComponent (2 * i), area->knobUnits[i]);
        EXPECT_EQ (area->getChildComponent (2 * i + 1), &area->onOffButtons[(size_t) i]);
    }
}

TEST_F (RowKnobs, OneLightFollowsTheRowsStep)
{
    auto area = make (3);
    // Running the loop first shows that no light comes on by itself before the step Value changes.
    MessagePump::run (20);
    EXPECT_TRUE (litUnits (*area).empty()) << "no light before the first step change";

    // The lit unit is the step value plus one, held within 1..16: "20" lights 16, while "-3",
    // empty and "x" all light 1, and the int 7 lights 8.
    const struct { juce::var text; int lit; } cases[] = {
        { "0", 1 }, { "15", 16 }, { "20", 16 }, { "-3", 1 }, { "", 1 }, { 7, 8 }, { "x", 1 }, { "4", 5 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("step \"" + c.text.toString() + "\"");
        step = "9";   // a change in between, so every case is a change of the Value
        step = c.text;
        // Waits until the async update has finished with exactly the expected unit lit.
        EXPECT_TRUE (MessagePump::until ([&] { return ! area->isUpdatePending() && litUnits (*area).size() == 1
                                                      && litUnits (*area)[0] == c.lit; },
                                         1000));
        EXPECT_EQ (litUnits (*area), std::vector<int> { c.lit });
        // litStep keeps the 0-based index of the lit unit.
        EXPECT_EQ (area->litStep, c.lit - 1);
    }

    // The step moved away and back before the update ran: its light stays on.
    area->handleUpdateNowIfNeeded();
    step = "12";
    step = "4";
    MessagePump::run (50);
    EXPECT_EQ (litUnits (*area), std::vector<int> { 5 });
}

TEST_F (RowKnobs, SwitchesFollowAndWriteTheOnOffParameter)
{
    auto area = make (3);
    auto* nine = ComponentSearch::findAs<juce::TextButton> (*area, "brindle_row3_step9onoff");
    ASSERT_NE (nine, nullptr);
    // Step switches start on, so an untouched on/off parameter reads as 1.
    EXPECT_TRUE (nine->getToggleState());

    // Snapshot recall, set-all or reset: no click, no host.
    rig.setWithoutHost ("brindle_row3_step9onoff", 0.0f);
    EXPECT_FALSE (nine->getToggleState());

    for (const float expected : { 1.0f, 0.0f })
    {
        // Each click toggles the switch. The parameter write may land after triggerClick returns,
        // so the check waits for it.
        nine->triggerClick();
        EXPECT_TRUE (MessagePump::until ([&] { return rig.value ("brindle_row3_step9onoff") == expected; }, 1000));
        EXPECT_EQ (nine->getToggleState(), expected == 1.0f);
    }

    // The neighbouring step, and the same step in row 2, stay at 1, so a click writes only its own
    // parameter.
    EXPECT_EQ (rig.value ("brindle_row3_step8onoff"), 1.0f);
    EXPECT_EQ (rig.value ("brindle_row2_step9onoff"), 1.0f);
}

TEST_F (RowKnobs, SkinReachesEveryUnitAndRecoloursTheSwitches)
{
    auto area = make (2);
    area->setColourTheme (4);
    const auto skin = PaletteTable::skin (4);

    for (int i = 0; i < 16; ++i)
    {
        SCOPED_TRACE (i + 1);
        EXPECT_EQ (area->knobUnits[i]->colourThemeId, 3004);
        // The thumb colour is compared to a literal rather than to a palette entry.
        EXPECT_EQ (area->knobUnits[i]->knob.findColour (juce::Slider::thumbColourId), juce::Colour (0xFF5EEDD8u));
        const auto& onOff = area->onOffButtons[(size_t) i];
        // The four switch colours come from consecutive palette entries 31 to 34.
        EXPECT_EQ (onOff.findColour (juce::TextButton::buttonOnColourId), juce::Colour (skin[31]));
        EXPECT_EQ (onOff.findColour (juce::TextButton::buttonColourId), juce::Colour (skin[32]));
        EXPECT_EQ (onOff.findColour (juce::TextButton::textColourOnId), juce::Colour (skin[33]));
        EXPECT_EQ (onOff.findColour (juce::TextButton::textColourOffId), juce::Colour (skin[34]));
    }
}

TEST_F (RowKnobs, GalleryInEverySkin)
{
    VkBrindle_CLAF_Common fonts;
    ScopedDefaultLook installed { fonts };
    GallerySheet sheet ("row_knobs_985x137_skins", 1);
    auto area = make (2);

    // Steps get values 0, 1/15 and so on up to 1, so every knob points differently. Step 3 is
    // switched off and the step Value 5 lights unit 6, so both states appear in each image.
    for (int s = 1; s <= 16; ++s)
        rig.setWithoutHost ("brindle_row2_step" + juce::String (s) + "val", (float) (s - 1) / 15.0f);
    rig.setWithoutHost ("brindle_row2_step3onoff", 0.0f);
    step = 5;
    MessagePump::run (30);

    for (int skin = 0; skin < PaletteTable::numSkins; ++skin)
    {
        area->setColourTheme (skin);
        // Every skin renders at 985 x 137, the size the layout cases above start from.
        sheet.add (PaletteTable::skinName (skin), OffscreenRender::component (*area, 985, 137));
    }

    EXPECT_TRUE (sheet.write().existsAsFile());
}
} // namespace
