/*
 * Tests the step knob unit built through StepDisplayMirrors, which hold the knob range, root,
 * scale and custom-scale values the unit reads. On row 1 the display turns the knob value into a
 * note number through range, root and scale, changing only after a timer tick and the deferred
 * update it schedules. Rows 2 and 3 show the raw value. Further tests cover the knob's binding,
 * its name and double-click reset, the layout of knob, display and light, skin colours, the drawn
 * text and a gallery image. firstText runs the tick and the update at once, while shows waits on
 * the message loop for changes that arrive by message.
 */
#include <gtest/gtest.h>

#include "engine/ScaleTable.h"
#include "support/gui/BoundControlTest.h"
#include "support/gui/ComponentSearch.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/HeadlessMouse.h"
#include "support/gui/MessagePump.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/ScopedDefaultLook.h"
#include "support/gui/StepDisplayMirrors.h"
#include "support/gui/TextMatch.h"

namespace
{
class KnobUnit : public BoundControlTest
{
protected:
    // Mirrors are mostly set before makeUnit and changed afterwards only where a test checks live
    // updates.
    StepDisplayMirrors mirrors;

    /** Text after the first timer tick and the update it schedules. */
    static juce::String firstText (VkBrindle_GuiElement_KnobUnit& unit)
    {
        // The tick comes first because it schedules the update that handleUpdateNowIfNeeded then
        // runs; without it the display stays as it was, as the range check in
        // EveryInputReachesTheDisplayWithoutAClick shows.
        unit.timerCallback();
        unit.handleUpdateNowIfNeeded();
        return unit.valueDisplay.getText();
    }

    static bool shows (VkBrindle_GuiElement_KnobUnit& unit, const juce::String& text)
    {
        // Pumps messages until the text matches or the 1000 limit passes; used where the change
        // arrives through a posted message rather than a direct call.
        return MessagePump::until ([&] { return unit.valueDisplay.getText() == text; }, 1000);
    }
};

// A 12-entry custom scale map; entry 1 is 0, so s 1 maps back to pitch 0 in the custom cases, and
// entry 6 is 5.
const MidiNoteDispHandler::Map customMap { 0, 0, 2, 2, 4, 5, 5, 7, 7, 9, 9, 11 };

TEST_F (KnobUnit, NoteDisplayPlacesTheKnobThroughRangeRootAndScale)
{
    // s = trunc (v x 12 x range); pitch = 12 (s div 12) + (map[s mod 12] + root) mod 12.
    const struct
    {
        // Root, scale and custom fields are strings so malformed text can be fed in: root "12" and
        // "-4" clamp to 11 and 0, "2.5" rounds to 3, an empty root counts as 0, and scale "x"
        // falls to the identity row like "-5".
        float v;
        int range;
        const char *root, *scale, *customOn, *customRoot;
        bool writeCustomMap;
        const char* shown;
    } cases[] = {
        { 0.0f, 1, "0", "0", "0", "0", false, "0" },
        { 1.0f, 5, "0", "0", "0", "0", false, "60" },
        { 1.0f, 1, "0", "0", "0", "0", false, "12" },
        { 0.999f, 1, "0", "0", "0", "0", false, "11" },
        { 0.125f, 1, "11", "0", "0", "0", false, "0" },   // s 1: the root never raises the band
        { 0.0f, 1, "12", "0", "0", "0", false, "11" },
        { 0.0f, 1, "-4", "0", "0", "0", false, "0" },
        { 0.0f, 1, "2.5", "0", "0", "0", false, "3" },
        { 0.0f, 1, "", "0", "0", "0", false, "0" },
        { 0.55f, 2, "2", "1", "0", "0", false, "14" },    // Major, s 13
        { 0.125f, 1, "0", "40", "0", "0", false, "0" },   // limited to the last row
        { 0.125f, 1, "0", "-5", "0", "0", false, "1" },   // limited to the identity row
        { 0.125f, 1, "0", "x", "0", "0", false, "1" },
        { 0.125f, 1, "0", "0", "1", "0", true, "0" },     // custom map, s 1
        { 0.125f, 1, "0", "0", "1", "3", true, "3" },
        { 0.0f, 1, "5", "1", "1", "3", false, "3" },      // custom root unclamped, row-1 root ignored
        { 0.5f, 1, "0", "0", "1", "13", false, "7" },     // s 6: (6 + 13) mod 12 stays in its band
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String ("v ") + juce::String (c.v) + " range " + juce::String (c.range) + " root \""
                      + c.root + "\" scale \"" + c.scale + "\" custom " + c.customOn + "/" + c.customRoot);
        // Worked case: v 1.0 at range 5 gives s = trunc (1 x 12 x 5) = 60, band 5 with map[0] 0,
        // so 60; v 0.999 at range 1 gives s = trunc (11.988) = 11 and stays in band 0.
        rig.setWithoutHost ("brindle_row1_step1note", c.v);
        mirrors.knobRange = c.range;
        mirrors.root = c.root;
        mirrors.scale = c.scale;
        mirrors.customOn = c.customOn;
        mirrors.customRoot = c.customRoot;

        // A new unit for each case, so nothing carries over from the previous case's unit.
        auto unit = mirrors.makeUnit (rig.state(), 1, 1);

        // Only the two custom-map cases write the map; the other custom cases use the unit's map
        // as it was built.
        if (c.writeCustomMap)
            for (size_t p = 0; p < customMap.size(); ++p)
                unit->customScaleMap[p] = customMap[p];

        EXPECT_EQ (firstText (*unit), juce::String (c.shown));
    }
}

TEST_F (KnobUnit, ScaleIndexOutsideTheTableKeepsTheLastRow)
{
    mirrors.scale = "40";
    // Scale "40" is past the table, so after the first tick both the stored index and the row in
    // use are the table's last.
    auto unit = mirrors.makeUnit (rig.state(), 1, 1);
    firstText (*unit);

    EXPECT_EQ (unit->scaleIndex, ScaleTable::numScales - 1);
    EXPECT_EQ (unit->scaleRow, ScaleTable::row (ScaleTable::numScales - 1));
}

TEST_F (KnobUnit, EveryInputReachesTheDisplayWithoutAClick)
{
    mirrors.knobRange = 1;
    // 0.5 at range 1 gives s 6, shown as "6"; the unit on step 6 checks that step 5's parameter
    // never reaches another step.
    rig.setWithoutHost ("brindle_row1_step5note", 0.5f);
    auto unit = mirrors.makeUnit (rig.state(), 5, 1);
    auto other = mirrors.makeUnit (rig.state(), 6, 1);
    ASSERT_EQ (firstText (*unit), "6");
    firstText (*other);

    // A knob range change reaches the display at the next tick, no Value changed.
    mirrors.knobRange = 2;
    // No tick has run yet, so no update is pending and the range change isn't seen; at range 2 the
    // same 0.5 then gives s 12.
    unit->handleUpdateNowIfNeeded();
    EXPECT_EQ (unit->valueDisplay.getText(), "6");
    unit->timerCallback();
    unit->handleUpdateNowIfNeeded();
    EXPECT_EQ (unit->valueDisplay.getText(), "12");

    // A parameter set the system's own way (snapshot, randomise, reset) arrives through the binding.
    rig.setWithoutHost ("brindle_row1_step5note", 0.25f);
    // 0.25 at range 2 is s 6 again.
    EXPECT_TRUE (shows (*unit, "6"));
    EXPECT_EQ (other->valueDisplay.getText(), "0") << "another step's parameter";

    // The mirrored Values, once their change message is delivered.
    mirrors.root = 4;
    // With the identity map, root 4 lifts 6 to 10; under Major, 6 maps to 5 and root 4 brings it
    // to 9.
    EXPECT_TRUE (shows (*unit, "10"));
    mirrors.scale = 1;   // Major: 6 -> 5
    EXPECT_TRUE (shows (*unit, "9"));

    // The custom map written from outside, then the update restarted.
    for (size_t p = 0; p < customMap.size(); ++p)
        unit->customScaleMap[p] = (int) (11 - p);
    mirrors.customRoot = 1;
    mirrors.customOn = 1;   // map[6] = 5, + 1
    // The custom root replaces the row root of 4, so the result is 5 + 1, not 5 + 4.
    EXPECT_TRUE (shows (*unit, "6"));

    // While the custom scale is on, a scale change is scheduled but shows nothing new.
    mirrors.scale = 2;
    MessagePump::run (50);
    // By now the scheduled update has run, yet both the text and the stored scale index stay as
    // they were.
    EXPECT_FALSE (unit->isUpdatePending());
    EXPECT_EQ (unit->valueDisplay.getText(), "6");
    EXPECT_EQ (unit->scaleIndex, 1);
}

TEST_F (KnobUnit, RowsTwoAndThreeShowTheKnobValueAndScheduleNothing)
{
    for (int row : { 2, 3 })
    {
        SCOPED_TRACE (row);
        const auto id = "brindle_row" + juce::String (row) + "_step3val";
        rig.setWithoutHost (id, 0.25f);
        auto unit = mirrors.makeUnit (rig.state(), 3, row);

        EXPECT_EQ (unit->valueDisplay.getName(), "valDisp");
        // The value text is present straight after construction, with no tick.
        EXPECT_EQ (unit->valueDisplay.getText(), "0.25");

        // Range and root would change a note display, but this value display ignores them and
        // schedules no update.
        mirrors.knobRange = 3;
        mirrors.root = 5;
        rig.setWithoutHost (id, 0.5f);
        unit->timerCallback();
        EXPECT_FALSE (unit->isUpdatePending());
        // The new value arrives through the parameter binding, not through the deferred update.
        EXPECT_TRUE (shows (*unit, "0.5"));
        EXPECT_FALSE (unit->isUpdatePending());
    }
}

TEST_F (KnobUnit, KnobIsBoundNamedAndDoubleClicksToZero)
{
    // Row 1 knobs bind to the stepNnote parameters, rows 2 and 3 to stepNval; in every case the
    // knob's name is just the step number.
    const struct { int row, step; const char* id; } cases[] = {
        { 1, 1, "brindle_row1_step1note" },
        { 1, 16, "brindle_row1_step16note" },
        { 2, 9, "brindle_row2_step9val" },
        { 3, 16, "brindle_row3_step16val" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        rig.setWithoutHost (c.id, 0.75f);
        auto unit = mirrors.makeUnit (rig.state(), c.step, c.row);
        auto* knob = ComponentSearch::findAs<juce::Slider> (*unit, c.id);
        ASSERT_NE (knob, nullptr);
        EXPECT_EQ (knob->getName(), juce::String (c.step));
        EXPECT_DOUBLE_EQ (knob->getValue(), 0.75);

        // Bounds are set so the double-click lands inside the knob; every case resets to 0.
        knob->setBounds (0, 0, 60, 60);
        HeadlessMouse (*knob).doubleClick ({ 30.0f, 30.0f });
        EXPECT_EQ (rig.value (c.id), 0.0f);
    }
}

TEST_F (KnobUnit, LaysOutKnobDisplayAndLight)
{
    // At 62 x 109 the knob is a 62-pixel square at y 18, the display is 48 x 19 below it and the
    // light is 38 x 7 above it; a zero size collapses all three.
    const struct { int w, h; juce::Rectangle<int> knob, display, light; } cases[] = {
        { 62, 109, { 0, 18, 62, 62 }, { 7, 84, 48, 19 }, { 12, 4, 38, 7 } },
        // margin trunc (2.0); knob y trunc (8.5); display h round (8.75);
        // light: pivot (200, 2); left 200 (1 - 0.6) lands just below 80 in single precision,
        // top 2 - 0.061 x 2 = 1.878, bottom 2 + 0.061 x 48 = 4.928, all rounded outward
        { 400, 50, { 2, 8, 396, 396 }, { 48, 406, 304, 9 }, { 79, 1, 241, 4 } },
        { 0, 0, { 0, 0, 0, 0 }, { 0, 0, 0, 0 }, { 0, 0, 0, 0 } },
    };

    auto unit = mirrors.makeUnit (rig.state(), 1, 1);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.w) + "x" + juce::String (c.h));
        unit->setSize (c.w, c.h);
        EXPECT_EQ (unit->knob.getBounds(), c.knob);
        EXPECT_EQ (unit->valueDisplay.getBounds(), c.display);
        EXPECT_EQ (unit->stepLed.getBounds(), c.light);
    }

    // Display, knob, light, bottom to top; neither display nor light takes the mouse.
    ASSERT_EQ (unit->getNumChildComponents(), 3);
    EXPECT_EQ (unit->getChildComponent (0), &unit->valueDisplay);
    EXPECT_EQ (unit->getChildComponent (1), &unit->knob);
    EXPECT_EQ (unit->getChildComponent (2), &unit->stepLed);
    unit->setSize (62, 109);
    unit->setVisible (true);
    // The unit is made visible first because getComponentAt finds nothing in an invisible
    // component.
    EXPECT_EQ (unit->getComponentAt (31, 90), unit.get());
    EXPECT_EQ (unit->getComponentAt (31, 7), unit.get());
}

TEST_F (KnobUnit, SkinRecoloursKnobAndLightButNotTheDisplayText)
{
    auto unit = mirrors.makeUnit (rig.state(), 1, 2);
    unit->setColourTheme (4);
    const auto skin = PaletteTable::skin (4);

    // The knob thumb and the display text keep fixed colours whatever the skin; the outline, text
    // box and light colours come from skin 4's palette.
    EXPECT_EQ (unit->knob.findColour (juce::Slider::thumbColourId), juce::Colour (0xFF5EEDD8u));
    EXPECT_EQ (unit->knob.findColour (juce::Slider::rotarySliderOutlineColourId), juce::Colour (skin[8]));
    EXPECT_EQ (unit->knob.findColour (juce::Slider::textBoxTextColourId), juce::Colour (skin[7]));
    EXPECT_EQ (unit->stepLed.findColour (juce::TextButton::buttonOnColourId), juce::Colour (skin[29]));
    EXPECT_EQ (unit->stepLed.findColour (juce::TextButton::buttonColourId), juce::Colour (skin[30]));
    EXPECT_EQ (unit->valueDisplay.findColour (juce::Label::textColourId), juce::Colour (0xEEFFFFFFu));
}

TEST_F (KnobUnit, DisplayTextDrawsAsNoteNameOrValue)
{
    VkBrindle_CLAF_Common fonts;
    ScopedDefaultLook installed { fonts };

    // 0.05 at range 2 gives s = trunc (1.2) = 1, named C#0, and 1.0 at range 5 gives 60, named C5;
    // rows 2 and 3 show three digits on a 0 to 127 scale, with 0.5 showing 063.
    const struct { int row; const char* id; float v; int range; const char* shown; } cases[] = {
        { 1, "brindle_row1_step1note", 1.0f, 5, "C5" },
        { 1, "brindle_row1_step1note", 0.05f, 2, "C#0" },
        { 2, "brindle_row2_step1val", 0.5f, 1, "063" },
        { 3, "brindle_row3_step1val", 1.0f, 1, "127" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.shown);
        rig.setWithoutHost (c.id, c.v);
        mirrors.knobRange = c.range;
        auto unit = mirrors.makeUnit (rig.state(), 1, c.row);
        firstText (*unit);
        MessagePump::run (20);
        unit->setSize (62, 109);
        auto& display = unit->valueDisplay;

        // The text is made transparent for one render so the box image holds only the background,
        // then its colour is restored for the render that is compared.
        display.setColour (juce::Label::textColourId, juce::Colours::transparentBlack);
        const auto box = OffscreenRender::component (display);
        display.removeColour (juce::Label::textColourId);

        const auto h = display.getHeight();
        // The font height truncates a fraction of the display height, 0.75 on row 1 and 0.745 on
        // the other rows; for the 19-pixel display both give 14.
        const auto fontHeight = (float) (int) ((c.row == 1 ? 0.75f : 0.745f) * (float) h);
        const ExpectedText expected { c.shown, juce::Font ("Nevis", fontHeight, juce::Font::bold),
                                      display.getBorderSize().subtractedFrom (display.getLocalBounds()),
                                      juce::Justification::centred, 1, 0.5f, juce::Colour (0xEEFFFFFFu) };
        EXPECT_TRUE (TextMatch::matches (OffscreenRender::component (display), expected, box));
    }
}
} // namespace

namespace
{
TEST_F (KnobUnit, GalleryOfRowOneUnits)
{
    VkBrindle_CLAF_Common fonts;
    ScopedDefaultLook installed { fonts };
    GallerySheet sheet ("step_knob_units_row1", 6, 2);

    // 0.9917 at range 5 gives s = trunc (59.502) = 59, band 4 with offset 11, named B4; 0.55 at
    // range 2 gives s 13, named C#1.
    const struct { const char* label; float v; int range; bool hovered, lit; } cases[] = {
        { "C0", 0.0f, 1, false, false },   { "C#1", 0.55f, 2, false, false }, { "B4", 0.9917f, 5, false, false },
        { "C5", 1.0f, 5, false, false },   { "hovered", 0.3f, 1, true, false }, { "lit light", 0.6f, 1, false, true },
    };

    for (const auto& c : cases)
    {
        rig.setWithoutHost ("brindle_row1_step1note", c.v);
        mirrors.knobRange = c.range;
        auto unit = mirrors.makeUnit (rig.state(), 1, 1);
        firstText (*unit);
        // Hover and light are set directly, so the images show those states without any mouse.
        unit->knobHovered = c.hovered ? 1 : 0;
        unit->stepLed.setToggleState (c.lit, juce::dontSendNotification);
        sheet.add (c.label, OffscreenRender::component (*unit, 62, 109));
    }

    // write returns the file it produced, and the test passes only if that file exists.
    EXPECT_TRUE (sheet.write().existsAsFile());
}
} // namespace
