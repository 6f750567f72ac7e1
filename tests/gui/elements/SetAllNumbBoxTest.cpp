/*
 * Tests the set-all number box: a drag slider lying under a label that shows its value as
 * "SetAll-" plus a three-digit percentage. The label is refreshed on a timer tick with an interval
 * of 80, followed by an async update, not on each change. User drags report every change to the
 * editor's slider listener, while setValue without notification reports nothing. A slider twice
 * the box's size catches the pointer over the whole box.
 */
#include <gtest/gtest.h>

#include "gui/elements/GuiElement_SetAllNumbBox.h"
#include "gui/elements/SliderListenerRecorder.h"
#include "support/gui/AssertionCheckedTest.h"
#include "support/gui/HeadlessMouse.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"

namespace
{
using SetAllNumbBox = AssertionCheckedTest;

// Runs one timer tick and then flushes any pending async update at once, so the label can be read
// without waiting for the timer.
void tick (GuiElement_SetAllNumbBox& box)
{
    box.timerCallback();
    box.handleUpdateNowIfNeeded();
}

TEST_F (SetAllNumbBox, ShowsItsValueAsAPercentageOnTheNextTick)
{
    SliderListenerRecorder editor;
    GuiElement_SetAllNumbBox box (&editor);
    box.handleUpdateNowIfNeeded();
    // The constructor's 000 is visible only after the pending update is flushed.
    EXPECT_EQ (box.valueLabel.getText(), "SetAll-000");
    EXPECT_TRUE (box.isTimerRunning());
    EXPECT_EQ (box.getTimerInterval(), 80);

    // The percentage is three digits, zero padded, so 0.07 shows 007. 0.994 is snapped by the
    // slider's 0.01 step to 0.99 and shows 099.
    const struct { double value; const char* text; } cases[] = {
        { 0.29, "SetAll-029" }, { 1.0, "SetAll-100" }, { 0.07, "SetAll-007" }, { 0.5, "SetAll-050" },
        { 0.994, "SetAll-099" }, { 0.0, "SetAll-000" },
    };

    for (auto& c : cases)
    {
        const auto before = box.valueLabel.getText();
        box.dragSlider.setValue (c.value, juce::dontSendNotification);
        EXPECT_EQ (box.valueLabel.getText(), before) << "shown on the tick, not before";
        tick (box);
        EXPECT_EQ (box.valueLabel.getText(), c.text) << c.value;
    }

    EXPECT_TRUE (editor.heard.empty()) << "nothing reported without a user change";
}

TEST_F (SetAllNumbBox, ReportsEveryChangeOfADragToTheEditor)
{
    SliderListenerRecorder editor;
    GuiElement_SetAllNumbBox box (&editor);
    box.setSize (69, 22);

    HeadlessMouse mouse (box.dragSlider);
    // The drag starts at the box's bottom-right corner, which is still inside the slider.
    const juce::Point<float> start (69.0f, 22.0f);
    mouse.press (start);

    for (int i = 1; i <= 5; ++i)
    {
        // Each 25 px to the right raises the value by 0.1, and each step is heard before the
        // release.
        mouse.dragTo (start + juce::Point<float> (25.0f * (float) i, 0.0f));
        ASSERT_EQ (editor.heard.size(), (size_t) i) << "heard during the drag";
        EXPECT_EQ (editor.heard.back().first, "setallknob");
        EXPECT_NEAR (editor.heard.back().second, 0.1 * i, 1e-6);
    }

    mouse.release();
    tick (box);
    EXPECT_EQ (box.valueLabel.getText(), "SetAll-050");

    editor.heard.clear();
    mouse.press (start);
    // From 0.5, 50 px upward raises it by 0.2 to 0.7, the same rate per pixel as moving right.
    mouse.dragTo (start + juce::Point<float> (0.0f, -50.0f));
    mouse.release();
    ASSERT_FALSE (editor.heard.empty());
    EXPECT_NEAR (editor.heard.back().second, 0.7, 1e-6) << "upward raises too";

    editor.heard.clear();
    mouse.press (start);
    mouse.release();
    EXPECT_TRUE (editor.heard.empty()) << "a press without movement changes nothing";
}

TEST_F (SetAllNumbBox, SliderUnderTheLabelTakesTheMouseOverTheWholeBox)
{
    GuiElement_SetAllNumbBox box (nullptr);
    box.setVisible (true);

    const struct { int w, h; } sizes[] = { { 69, 22 }, { 35, 20 }, { 1, 1 } };

    for (auto& s : sizes)
    {
        box.setSize (s.w, s.h);
        EXPECT_EQ (box.valueLabel.getBounds(), juce::Rectangle<int> (0, 0, s.w, s.h));
        // The slider is twice the box and centred on it: at 69 x 22 it is (-34, -11, 138, 44), so
        // every pixel of the box lies over it.
        EXPECT_EQ (box.dragSlider.getBounds(), juce::Rectangle<int> (-(s.w / 2), -(s.h / 2), 2 * s.w, 2 * s.h));

        // The centre and both corners must reach the slider, so the label on top must let the
        // pointer pass.
        for (auto at : { juce::Point<int> (s.w / 2, s.h / 2), juce::Point<int> (0, 0), juce::Point<int> (s.w - 1, s.h - 1) })
            EXPECT_EQ (box.getComponentAt (at), &box.dragSlider) << s.w << "x" << s.h << " at " << at.toString();
    }

    EXPECT_EQ (box.dragSlider.getComponentID(), "setallknob");
    EXPECT_EQ (box.dragSlider.getName(), "numbbox");
    EXPECT_EQ (box.valueLabel.getName(), "Numb Label");
    // The interval is 0.01 as a float widened to double.
    EXPECT_EQ (box.dragSlider.getInterval(), (double) 0.01f);
    EXPECT_EQ (box.getIndexOfChildComponent (&box.valueLabel), 1) << "the label lies over the slider";
}

TEST_F (SetAllNumbBox, LabelTakesItsColoursFromTheSkin)
{
    GuiElement_SetAllNumbBox box (nullptr);
    box.handleUpdateNowIfNeeded();

    // At skin -1 no theme is set yet, and the colours come from the construction column.
    for (int skin = -1; skin < PaletteTable::numSkins; ++skin)
    {
        if (skin >= 0)
            box.setColourTheme (skin);

        const auto p = skin >= 0 ? PaletteTable::skin (skin) : PaletteTable::constructionColumn();
        EXPECT_EQ (box.valueLabel.findColour (juce::Label::backgroundColourId).getARGB(), p[20]) << skin;
        EXPECT_EQ (box.valueLabel.findColour (juce::Label::outlineColourId).getARGB(), p[21]) << skin;
        EXPECT_EQ (box.valueLabel.findColour (juce::Label::textColourId).getARGB(), p[19]) << skin;

        const auto image = OffscreenRender::component (box, 120, 22);
        // Pixel 0 on row 10 is the outline, and pixel 3 is the background inside it.
        EXPECT_TRUE (PixelProbe::matches (image, 0, 10, juce::Colour (p[21]))) << skin << ": the frame";
        EXPECT_TRUE (PixelProbe::matches (image, 3, 10, juce::Colour (p[20]))) << skin << ": the background";
    }
}
} // namespace
