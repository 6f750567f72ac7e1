/*
 * Checks one step column of row 1: a knob unit above a strip of step controls, built from the
 * rig's state, the button recorder, the processor's knob range, a width Value and four root and
 * scale Values. The tests cover which parameter and button IDs the column carries and where its
 * two parts sit. They also cover the background and rounded cell it paints and the cell colour
 * each skin gives. Other tests cover how tie, mute and octave follow clicks and parameter writes,
 * that random and reset only report their IDs, and how the knob display reads the knob range and
 * mirrors. A final test fills a gallery sheet.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "gui/panels/VkBrindle_KnobUnitAndStepBehaveUnit.h"
#include "gui/elements/ButtonListenerRecorder.h"
#include "lookandfeel/VKBrindle_CustomLookAndFeel.h"
#include "support/gui/BoundControlTest.h"
#include "support/gui/ComponentSearch.h"
#include "support/gui/FillRecorder.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/HeadlessMouse.h"
#include "support/gui/MessagePump.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"

// This file's own names, apart from those of the files compiled with it.
namespace knob_unit_and_step_behave_unit_test
{

namespace
{
using Column = VkBrindle_KnobUnitAndStepBehaveUnit;

// Fixture that keeps the Values and recorder alive for the columns it builds and offers helpers to
// snapshot parameters and click a component.
class StepColumn : public BoundControlTest
{
protected:
    // Starts at 1252, the width the gallery comment calls the design width; the gallery test
    // scales it down to mimic a smaller editor.
    juce::Value guiWidth { juce::var (1252.0) };
    juce::Value root { juce::var (0) };
    juce::Value scale { juce::var (0) };
    juce::Value customOn { juce::var (0) };
    juce::Value customRoot { juce::var (0) };
    // Records the IDs of buttons whose clicks reach the column's listener.
    ButtonListenerRecorder editor;

    std::unique_ptr<Column> makeColumn (int step)
    {
        return std::make_unique<Column> (step, rig.state(), &editor, &rig.processor().knobRangeOctaves, guiWidth, root,
                                         scale, customOn, customRoot);
    }

    // Snapshots every ranged parameter's normalised value by ID, so a test can prove a click
    // changed none of them.
    std::map<juce::String, float> allValues()
    {
        std::map<juce::String, float> values;

        for (auto* p : rig.processor().getParameters())
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (p))
                values[ranged->getParameterID()] = ranged->getValue();

        return values;
    }

    // Presses and releases at the component's centre, which is enough to fire a push or toggle
    // button.
    static void click (juce::Component& c)
    {
        HeadlessMouse mouse (c);
        mouse.press (c.getLocalBounds().getCentre().toFloat());
        mouse.release();
    }
};

// Every ID here is for row 1, matching the prefix the column's parameter IDs are built with in
// these tests.
juce::String stepId (int step, const char* lane)
{
    return "brindle_row1_step" + juce::String (step) + lane;
}

// Walks the whole tree depth-first; a multiset keeps repeats, so an ID carried twice shows up
// twice.
void collectIds (juce::Component& c, std::multiset<juce::String>& ids)
{
    for (auto* child : c.getChildren())
    {
        if (child->getComponentID().isNotEmpty())
            ids.insert (child->getComponentID());

        collectIds (*child, ids);
    }
}

// Steps 1 and 16 are the two ends of the step range.
TEST_F (StepColumn, CarriesEachIdOfItsStepExactlyOnce)
{
    for (int step : { 1, 16 })
    {
        auto column = makeColumn (step);
        const auto s = juce::String (step);

        // Seven parameter lanes plus the random and reset buttons: nine IDs, each expected once.
        const std::multiset<juce::String> expected {
            stepId (step, "note"), stepId (step, "oct"),  stepId (step, "velo"),
            stepId (step, "gate"), stepId (step, "prob"), stepId (step, "tie"),
            stepId (step, "mute"), "seqmode2_rndrststep_step" + s + "_rnd", "seqmode2_rndrststep_step" + s + "_rst",
        };

        std::multiset<juce::String> found;
        collectIds (*column, found);
        // Multiset equality fails on missing, extra and duplicated IDs alike.
        EXPECT_EQ (found, expected) << "step " << step;

        for (auto& id : expected)
        {
            auto* c = ComponentSearch::findById (*column, id);
            ASSERT_NE (c, nullptr) << id;
            // The column is never put on screen, so isShowing can be false; the visibility flag
            // alone then counts.
            EXPECT_TRUE (c->isShowing() || c->isVisible()) << id;
        }

        // Ties the note ID to the knob unit's knob and the octave ID to the first octave
        // selector's slider.
        EXPECT_EQ (ComponentSearch::findById (*column, stepId (step, "note")), &column->knobUnit->knob);
        EXPECT_EQ (ComponentSearch::findById (*column, stepId (step, "oct")),
                   &column->stepBehaveUnit->octaveSelectors[0]->selectorSlider);

        // Knob unit below, strip on top; both fully paint their bounds.
        EXPECT_EQ (column->getIndexOfChildComponent (column->knobUnit.get()), 0);
        EXPECT_EQ (column->getIndexOfChildComponent (column->stepBehaveUnit.get()), 1);
        // Opaque is allowed only because paint fills the whole column first, as the paint test
        // checks.
        EXPECT_TRUE (column->isOpaque());
    }
}

// The knob unit spans the full width at 0.41 of the height, and the strip is centred by integer
// halving: (50 - 40) / 2 = 5 at 50 wide.
TEST_F (StepColumn, PlacesKnobUnitAndStripFromFractionsOfItsSize)
{
    auto column = makeColumn (5);

    // 33 x 50: 0.41 h = 20.5 goes to 20. 40 x 150: 61.5 goes to 62. 61 x 213:
    // the strip's 0.8 w = 48.8 is cut to 48, and 61 / 2 = 30, so x = 6.
    const struct { int w, h; juce::Rectangle<int> knob, strip; } sizes[] = {
        { 50, 300, { 0, 0, 50, 123 }, { 5, 133, 40, 161 } },
        { 45, 257, { 0, 0, 45, 105 }, { 4, 113, 36, 138 } },
        { 33, 50, { 0, 0, 33, 20 }, { 3, 22, 26, 27 } },
        { 40, 150, { 0, 0, 40, 62 }, { 4, 67, 32, 81 } },
        { 61, 213, { 0, 0, 61, 87 }, { 6, 94, 48, 115 } },
    };

    for (auto& s : sizes)
    {
        column->setSize (s.w, s.h);
        EXPECT_EQ (column->knobUnit->getBounds(), s.knob) << s.w << "x" << s.h;
        EXPECT_EQ (column->stepBehaveUnit->getBounds(), s.strip) << s.w << "x" << s.h;
    }
}

// Paint must make exactly two fills: the background over the whole column, then one rounded cell.
TEST_F (StepColumn, PaintsItsBackgroundThenARoundedCellReachingPastTheBottom)
{
    auto column = makeColumn (2);

    // Each cell starts at 0.26 h and is 0.95 h tall: at 300 high, y 78 and height 285, ending at
    // 363, beyond the column's bottom.
    const struct { int w, h; juce::Rectangle<float> cell; } sizes[] = {
        { 50, 300, { 0, 78, 50, 285 } },
        { 100, 600, { 0, 156, 100, 570 } },
        { 40, 150, { 0, 39, 40, 142 } },   // 0.95 h = 142.5 goes to 142
    };

    for (auto& s : sizes)
    {
        column->setSize (s.w, s.h);
        const auto rec = FillRecorder::call (s.w, s.h, [&] (juce::Graphics& g) { column->paint (g); });

        ASSERT_EQ (rec.fills.size(), 2u) << s.w;
        EXPECT_EQ (rec.fills[0].fill.colour.getARGB(), 0xFFCFCFCFu);
        EXPECT_EQ (rec.fills[0].bounds, juce::Rectangle<float> (0, 0, (float) s.w, (float) s.h));
        EXPECT_EQ (rec.fills[1].fill.colour.getARGB(), 0xFF202020u);
        EXPECT_EQ (rec.fills[1].bounds, s.cell) << s.w;

        // A corner of 4 pixels at every size: the top-left pixel is cut, four
        // pixels in along the top edge is not.
        const auto top = (int) s.cell.getY();
        // With the cell's top at y 78 for 300 high, pixel (0, 78) falls in the rounded corner
        // while (4, 78) is already in the fill.
        EXPECT_FALSE (PixelProbe::matches (rec.image, 0, top, juce::Colour (0xFF202020u))) << s.w;
        EXPECT_TRUE (PixelProbe::matches (rec.image, 4, top, juce::Colour (0xFF202020u))) << s.w;
    }
}

// Checks that every gap around the knob unit and inside the strip shows the skin's cell colour,
// palette entry 69, and not some other colour.
TEST_F (StepColumn, EveryCellAroundTheStripTakesTheSkinsCellColour)
{
    VKBrindle_CustomLookAndFeel fonts;
    ScopedDefaultLook installed { fonts };
    auto column = makeColumn (9);
    column->setSize (50, 300);

    // Pins entry 69 for skins 0 and 1 so the cell colour check cannot pass against a wrong table.
    EXPECT_EQ (PaletteTable::skin (0)[69], 0xFF202020u);
    EXPECT_EQ (PaletteTable::skin (1)[69], 0xFF080808u);

    // Column coordinates at 50 x 300: knob unit to y 123, strip at (5, 133,
    // 40, 161) with its selector 17 high (slider 14) and its pair at 271,
    // whose buttons are 19 wide.
    const struct { const char* where; juce::Rectangle<int> area; } cells[] = {
        { "gap under the knob unit", { 0, 123, 50, 10 } },
        { "left margin", { 0, 133, 5, 161 } },
        { "right margin", { 45, 133, 5, 161 } },
        { "strip below the strip", { 0, 294, 50, 6 } },
        { "selector under its slider", { 5, 147, 40, 3 } },
        { "strip between selector and velocity", { 5, 150, 40, 5 } },
        { "pair between R and C", { 24, 271, 2, 21 } },
    };

    // Skins 1, 0 and 3 in that order also check that going back to skin 0 recolours every cell.
    for (int skin : { 1, 0, 3 })
    {
        column->setColourTheme (skin);
        const auto p = PaletteTable::skin (skin);
        const auto image = OffscreenRender::component (*column);

        // The rasteriser covers the rounded cell's right edge column by 255/256:
        // one step of a channel, hence the tolerance.
        for (auto& c : cells)
            EXPECT_TRUE (PixelProbe::allMatch (image, c.area, juce::Colour (p[69]), 1))
                << PaletteTable::skinName (skin) << ": " << c.where;

        // Pixel (1, 1) lies in the knob unit, which must show the skin's background, entry 1,
        // instead of the cell colour.
        EXPECT_TRUE (PixelProbe::matches (image, 1, 1, juce::Colour (p[1]))) << PaletteTable::skinName (skin) << ": knob unit";
    }
}

// Each toggle is clicked on then off, and after each click its parameter and the host gesture must
// match; then two write paths must move it.
TEST_F (StepColumn, TieAndMuteFollowClicksAndEveryParameterWrite)
{
    auto column = makeColumn (16);
    column->setSize (50, 300);

    const struct { juce::TextButton& toggle; const char* lane; } toggles[] = {
        { column->stepBehaveUnit->tieButton, "tie" }, { column->stepBehaveUnit->muteButton, "mute" },
    };

    for (auto& t : toggles)
    {
        const auto id = stepId (16, t.lane);
        // Both lanes start at 0, so the first click is expected to turn them on.
        ASSERT_EQ (rig.value (id), 0.0f);

        for (float expected : { 1.0f, 0.0f })
        {
            host.clear();
            click (t.toggle);
            EXPECT_EQ (rig.value (id), expected) << t.lane;
            // The gesture helper builds the expected host events for one change of this ID to this
            // value.
            EXPECT_EQ (host.events(), gesture (id, expected)) << t.lane;
        }

        // One writer sets the value without telling the host and the other notifies the host, so
        // both update routes are exercised.
        const std::function<void (float)> writers[] = {
            [&] (float v) { rig.setWithoutHost (id, v); },
            [&] (float v) { rig.parameter (id).setValueNotifyingHost (v); },
        };

        for (auto& write : writers)
        {
            // 0.6 must turn the toggle on and 0.4 turn it off.
            for (auto [value, on] : { std::pair { 0.6f, true }, std::pair { 0.4f, false } })
            {
                write (value);
                // Pumps messages for up to 1000 ms, as parameter-to-button updates may arrive
                // asynchronously.
                EXPECT_TRUE (MessagePump::until ([&] { return t.toggle.getToggleState() == on; }, 1000))
                    << t.lane << " " << value;
            }
        }
    }
}

TEST_F (StepColumn, OctaveShowsHostValuesAsTheyAreAndSnapsTheMouseToWholeOctaves)
{
    VKBrindle_CustomLookAndFeel fonts;
    ScopedDefaultLook installed { fonts };
    auto column = makeColumn (4);
    column->setSize (50, 300);
    auto& slider = column->stepBehaveUnit->octaveSelectors[0]->selectorSlider;
    const auto id = stepId (4, "oct");

    // Cells 1, 2 and 3 of the selector, inside their fills, in column coordinates.
    const auto litCell = [&] (int cell)
    {
        // X centres of the selector's five cells relative to the strip, which begins at column x
        // 5; y 140 is inside the cells.
        const int centres[] = { 4, 14, 23, 33, 43 };
        const auto image = OffscreenRender::component (*column);
        return PixelProbe::matches (image, 5 + centres[cell], 140, juce::Colour (0xFFDDDDDDu));
    };

    // The octave runs 0 to 4, so 2.7 / 4 normalised gives the slider 2.7, shown as is, not
    // rounded.
    rig.setWithoutHost (id, 2.7f / 4.0f);
    EXPECT_FLOAT_EQ ((float) slider.getValue(), 2.7f);
    EXPECT_TRUE (litCell (2));
    EXPECT_FALSE (litCell (1));
    EXPECT_FALSE (litCell (3));

    // Through the notifying path the slider updates asynchronously, hence the wait before 3.2
    // lights cell 3.
    rig.parameter (id).setValueNotifyingHost (3.2f / 4.0f);
    EXPECT_TRUE (MessagePump::until ([&] { return std::abs (slider.getValue() - 3.2) < 1e-5; }, 1000));
    EXPECT_TRUE (litCell (3));

    // Maps an octave value to the slider's x for it at y 7, so clicks land where that value is
    // drawn.
    const auto at = [&] (double value) { return juce::Point<float> (slider.getPositionOfValue (value), 7.0f); };
    // Every click lands on the nearest whole octave: 2.7 gives 3, 0.05 gives 0, 1.2 gives 1.
    const struct { double pointedAt, octave; } clicks[] = {
        { 2.7, 3.0 }, { 3.7, 4.0 }, { 0.05, 0.0 }, { 1.2, 1.0 }, { 2.2, 2.0 },
    };

    for (auto& c : clicks)
    {
        HeadlessMouse mouse (slider);
        mouse.press (at (c.pointedAt));
        mouse.release();
        EXPECT_EQ (rig.value (id), c.octave) << "click at " << c.pointedAt;
    }

    {
        HeadlessMouse mouse (slider);
        mouse.press (at (0.05));
        // Only where the drag ends counts: starting at 0.05 and releasing at 2.7 gives 3.
        mouse.dragTo (at (2.7));
        mouse.release();
        EXPECT_EQ (rig.value (id), 3.0f) << "drag";
    }

    HeadlessMouse mouse (slider);
    // A double-click sets 2 even though it points at 0.05.
    mouse.doubleClick (at (0.05));
    EXPECT_EQ (rig.value (id), 2.0f) << "double-click";
}

// Clicking random then reset must reach the recorder in that order, and must change no parameter
// and send the host nothing.
TEST_F (StepColumn, RandomAndResetReportTheirIdsAndChangeNoParameter)
{
    auto column = makeColumn (16);
    column->setSize (50, 300);
    const auto before = allValues();
    auto& pair = *column->stepBehaveUnit->rndRstButton;

    click (pair.rndButton);
    click (pair.rstButton);
    // Runs pending messages so any asynchronous parameter change would land before the snapshot is
    // compared.
    MessagePump::run (5);

    const std::vector<juce::String> expected { "seqmode2_rndrststep_step16_rnd", "seqmode2_rndrststep_step16_rst" };
    EXPECT_EQ (editor.heard, expected);
    EXPECT_EQ (allValues(), before);
    EXPECT_TRUE (host.events().empty());
}

// Checks the knob unit's text against the processor's knob range, the note value and the root
// mirrors.
TEST_F (StepColumn, KnobUnitReadsTheProcessorsKnobRangeAndTheFourMirrors)
{
    auto column = makeColumn (3);
    auto& unit = *column->knobUnit;
    const auto shows = [&] (const juce::String& text)
    {
        return MessagePump::until (
            [&]
            {
                // Calling the timer and pending update by hand refreshes the display on each poll,
                // without waiting for a real timer.
                unit.timerCallback();
                unit.handleUpdateNowIfNeeded();
                return unit.valueDisplay.getText() == text;
            },
            1000);
    };

    // Knob range 4 + 1 octaves: the top of the knob is 60 semitones up.
    rig.setWithoutHost ("brindle_row1_knobrange", 1.0f);
    rig.setWithoutHost (stepId (3, "note"), 1.0f);
    EXPECT_TRUE (shows ("60")) << unit.valueDisplay.getText();

    rig.setWithoutHost (stepId (3, "note"), 0.0f);
    // With the note at 0 the display shows the root, 2, and the scale mirror does not change it.
    root = 2;
    EXPECT_TRUE (shows ("2")) << "root, not scale: " << unit.valueDisplay.getText();

    // Once the custom switch is on, the custom root, 5, is shown in place of the root, not the
    // switch's value.
    customOn = 1;
    customRoot = 5;
    EXPECT_TRUE (shows ("5")) << "custom root, not the switch: " << unit.valueDisplay.getText();
}

TEST_F (StepColumn, GalleryInEverySkinWithEachOctaveAndBothToggleStates)
{
    VKBrindle_CustomLookAndFeel fonts;
    ScopedDefaultLook installed { fonts };
    GallerySheet sheet ("row1_step_column", 5, 2);

    // Columns are about 62 pixels wide at the design width: shown 50 wide,
    // the octave selector shrinks with the editor as it would there.
    guiWidth = 1252.0 * 50.0 / 62.0;
    // One tie and mute pair per octave, so each gallery row shows both toggles on and off across
    // its pictures.
    const struct { bool tie, mute; } toggles[] = { { true, false }, { false, true }, { true, true }, { false, false }, { true, true } };

    for (int skin = 0; skin < PaletteTable::numSkins; ++skin)
    {
        // Each skin uses a different step column, step skin + 1, so its parameters start
        // untouched.
        auto column = makeColumn (skin + 1);
        column->setColourTheme (skin);
        column->setSize (50, 300);

        for (int octave = 0; octave < 5; ++octave)
        {
            const auto step = skin + 1;
            // Octaves 0 to 4 are written as octave / 4, and the note moves with them as octave /
            // 5.
            rig.setWithoutHost (stepId (step, "oct"), (float) octave / 4.0f);
            rig.setWithoutHost (stepId (step, "note"), (float) octave / 5.0f);
            rig.setWithoutHost (stepId (step, "tie"), toggles[octave].tie ? 1.0f : 0.0f);
            rig.setWithoutHost (stepId (step, "mute"), toggles[octave].mute ? 1.0f : 0.0f);
            // Knob unit and number boxes are refreshed by hand so the rendering shows the values
            // just written.
            column->knobUnit->timerCallback();
            column->knobUnit->handleUpdateNowIfNeeded();

            for (auto* box : column->stepBehaveUnit->numberBoxes)
                box->handleUpdateNowIfNeeded();

            // The toggles must already match before the picture is taken, so the gallery cannot
            // show stale states.
            EXPECT_EQ (column->stepBehaveUnit->tieButton.getToggleState(), toggles[octave].tie);
            EXPECT_EQ (column->stepBehaveUnit->muteButton.getToggleState(), toggles[octave].mute);

            sheet.add (juce::String (PaletteTable::skinName (skin)) + " oct " + juce::String (octave),
                       OffscreenRender::component (*column));
        }
    }

    EXPECT_TRUE (sheet.write().existsAsFile());
}
} // namespace
} // namespace knob_unit_and_step_behave_unit_test
