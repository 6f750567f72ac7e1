/*
 * Tests the number box: a label showing one step's velocity, gate or probability lane, laid over a
 * larger drag slider bound to that lane's parameter. Text arrives only through a deferred update,
 * so the tests either run that update or pump messages before reading. Layout checks confirm the
 * slider takes the mouse everywhere under the label. Drag checks tell ordinary drags from velocity
 * drags, and colour checks walk the construction palette and every skin.
 */
#include <gtest/gtest.h>

#include "gui/elements/GuiElement_NumbBox.h"
#include "support/gui/BoundControlTest.h"
#include "support/gui/HeadlessMouse.h"
#include "support/gui/MessagePump.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"

namespace
{
using NumbBox = BoundControlTest;

// Lane suffixes in kind order 0, 1 and 2, used to build IDs such as brindle_row1_step9gate.
const char* const lanes[] = { "velo", "gate", "prob" };

TEST_F (NumbBox, ShowsEachLaneInItsOwnFormatAfterTheDeferredUpdate)
{
    // Velocity scales to 0 to 127 and rounds: 0.07 x 127 = 8.89 shows 009 and 0.5 shows 064. Gate
    // and probability show a three-digit percentage, with 0.125 giving 012.
    const struct { int kind; float value; const char* text; } cases[] = {
        { 0, 0.0f, "V-000" }, { 0, 1.0f, "V-127" }, { 0, 0.5f, "V-064" }, { 0, 0.25f, "V-032" }, { 0, 0.07f, "V-009" },
        { 1, 0.0f, "G-000%" }, { 1, 1.0f, "G-100%" }, { 1, 0.07f, "G-007%" }, { 1, 0.125f, "G-012%" },
        { 2, 0.0f, "P-000%" }, { 2, 1.0f, "P-100%" }, { 2, 0.42f, "P-042%" },
    };
    // Texts shown before any value is set: velocity 100, gate 50% and probability 100%.
    const char* defaults[] = { "V-100", "G-050%", "P-100%" };

    for (int step : { 1, 16 })
    {
        // Steps 1 and 16 cover both ends of the step range.
        GuiElement_NumbBox boxes[] = { { 0, step, rig.state() }, { 1, step, rig.state() }, { 2, step, rig.state() } };

        for (int kind = 0; kind < 3; ++kind)
        {
            EXPECT_EQ (boxes[kind].numberLabel.getText(), "") << "the first text comes with the deferred update";
            boxes[kind].handleUpdateNowIfNeeded();
            EXPECT_EQ (boxes[kind].numberLabel.getText(), defaults[kind]) << step;
        }

        for (auto& c : cases)
        {
            auto& box = boxes[c.kind];
            const auto before = box.numberLabel.getText();
            // The parameter changes at once, but the label waits for the deferred update, which
            // only the message loop runs here.
            rig.setWithoutHost (GuiElement_NumbBox::parameterID (c.kind, step), c.value);
            EXPECT_EQ (box.numberLabel.getText(), before) << "nothing shown before the deferred update";
            EXPECT_TRUE (MessagePump::until ([&] { return box.numberLabel.getText() == c.text; }, 1000))
                << step << " " << c.text << " shows " << box.numberLabel.getText();
        }
    }
}

TEST_F (NumbBox, SliderUnderTheLabelTakesTheMouseOverTheWholeBox)
{
    const char* tooltips[] = { "Velocity Level", "Gate Ratio", "Probability" };
    // 1 x 1 is included because halving truncates there to 0, giving a slider at (0, 0, 2, 2).
    const struct { int w, h; } sizes[] = { { 40, 19 }, { 33, 15 }, { 80, 38 }, { 1, 1 } };

    for (int kind = 0; kind < 3; ++kind)
    {
        GuiElement_NumbBox box (kind, 9, rig.state());
        box.setVisible (true);
        const auto id = "brindle_row1_step9" + juce::String (lanes[kind]);

        for (auto& s : sizes)
        {
            box.setSize (s.w, s.h);
            EXPECT_EQ (box.numberLabel.getBounds(), juce::Rectangle<int> (0, 0, s.w, s.h));
            // The slider reaches half the box beyond each edge, giving (-20, -9, 80, 38) for a 40
            // x 19 box.
            EXPECT_EQ (box.dragSlider.getBounds(), juce::Rectangle<int> (-(s.w / 2), -(s.h / 2), 2 * s.w, 2 * s.h)) << s.w;

            // The centre and both corners must hit the slider, not the label drawn over it, so the
            // label lets the mouse through.
            for (auto at : { juce::Point<int> (s.w / 2, s.h / 2), juce::Point<int> (0, 0), juce::Point<int> (s.w - 1, s.h - 1) })
                EXPECT_EQ (box.getComponentAt (at), &box.dragSlider) << s.w << "x" << s.h << " at " << at.toString();
        }

        EXPECT_EQ (box.dragSlider.getComponentID(), id);
        EXPECT_EQ (box.dragSlider.getTooltip(), tooltips[kind]);
        // Index 1 puts the label above the slider in paint order.
        EXPECT_EQ (box.getIndexOfChildComponent (&box.numberLabel), 1) << "the label lies over the slider";
        EXPECT_TRUE (box.isOpaque());
    }
}

// An ordinary drag moves 1/250 of the range per pixel; a velocity drag moves by
// the pointer's speed. Control (command is control here) swaps to the ordinary
// drag; alt is not tried: an alt click returns the slider to its default.
TEST_F (NumbBox, DragsUpOrRightRaiseTheValueAndModifierKeysSwapToAnOrdinaryDrag)
{
    GuiElement_NumbBox box (1, 4, rig.state());
    box.setSize (40, 19);
    const auto id = "brindle_row1_step4gate";

    const struct { juce::Point<float> move; juce::ModifierKeys::Flags keys; bool ordinary; } cases[] = {
        { { 0.0f, -25.0f }, juce::ModifierKeys::noModifiers, false },
        { { 25.0f, 0.0f }, juce::ModifierKeys::noModifiers, false },
        { { 0.0f, 25.0f }, juce::ModifierKeys::noModifiers, false },
        { { 0.0f, -25.0f }, juce::ModifierKeys::ctrlModifier, true },
        { { 25.0f, 0.0f }, juce::ModifierKeys::ctrlModifier, true },
        { { -10.0f, 0.0f }, juce::ModifierKeys::commandModifier, true },
    };

    for (auto& c : cases)
    {
        // Each case starts from 0.3, so a move in either direction stays inside the range.
        rig.setWithoutHost (id, 0.3f);
        HeadlessMouse mouse (box.dragSlider, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier | c.keys));
        // (40, 19) is the centre of the 80 x 38 slider that a 40 x 19 box gets.
        const juce::Point<float> start (40.0f, 19.0f);
        mouse.press (start);

        for (int i = 1; i <= 5; ++i)
            mouse.dragTo (start + c.move * (float) i / 5.0f);

        mouse.release();

        const auto moved = rig.value (id) - 0.3f;
        // A move to the right and a move up, which is negative y, both raise, so raise is x minus
        // y; (0, -25) gives 25, which an ordinary drag turns into 0.1.
        const auto raise = c.move.x - c.move.y;
        EXPECT_EQ (moved > 0.0f, raise > 0.0f) << c.move.toString() << " keys " << c.keys;
        EXPECT_NE (moved, 0.0f) << c.move.toString();

        if (c.ordinary)
            EXPECT_NEAR (moved, raise / 250.0f, 1e-5) << c.move.toString() << " keys " << c.keys;
        else
            EXPECT_GT (std::abs (std::abs (moved) - std::abs (raise) / 250.0f), 0.01f) << c.move.toString() << " velocity drag";
    }
}

TEST_F (NumbBox, LabelTakesItsColoursFromTheSkinAndCoversTheBox)
{
    GuiElement_NumbBox box (0, 1, rig.state());
    // Runs the deferred update so the label has its text before rendering.
    box.handleUpdateNowIfNeeded();

    // Compares the label's background, outline and text colours with the palette, then samples the
    // render at (2, 9) for the background and at (0, 0) for the frame.
    const auto check = [&] (const PaletteTable::Palette& p, const char* what)
    {
        EXPECT_EQ (box.numberLabel.findColour (juce::Label::backgroundColourId).getARGB(), p[20]) << what;
        EXPECT_EQ (box.numberLabel.findColour (juce::Label::outlineColourId).getARGB(), p[21]) << what;
        EXPECT_EQ (box.numberLabel.findColour (juce::Label::textColourId).getARGB(), p[19]) << what;

        const auto image = OffscreenRender::component (box, 80, 19);
        EXPECT_TRUE (PixelProbe::matches (image, 2, 9, juce::Colour (p[20]))) << what;
        EXPECT_TRUE (PixelProbe::matches (image, 0, 0, juce::Colour (p[21]))) << what << ": the frame";
    };

    // The construction palette is in use before any skin is set, so it is checked first.
    check (PaletteTable::constructionColumn(), "construction");

    for (int skin = 0; skin < PaletteTable::numSkins; ++skin)
    {
        box.setColourTheme (skin);
        check (PaletteTable::skin (skin), PaletteTable::skinName (skin));
    }
}
} // namespace
