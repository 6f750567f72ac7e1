/*
 * Tests the strip of seven set-all buttons for one knob row: their IDs, glyph names, tooltips and
 * order, and their layout. It also checks that a click reaches the editor's listener once without
 * latching, and that the buttons take their colours from the skin. The strip is built from a
 * listener pointer, nullptr when no click is needed, and a row index, which numbers the IDs from
 * 1.
 */
#include <gtest/gtest.h>

#include "gui/elements/ButtonListenerRecorder.h"
#include "gui/elements/VkBrindle_SetAllKnobsButtons.h"
#include "support/gui/AssertionCheckedTest.h"
#include "support/gui/HeadlessMouse.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"

namespace
{
using SetAllKnobsButtons = AssertionCheckedTest;

TEST_F (SetAllKnobsButtons, EachRowNamesItsButtonsAfterItsNumber)
{
    const char* glyphs[] = { "min", "down", "left", "c", "right", "up", "max" };

    for (int rowIndex : { 0, 1, 2 })
    {
        VkBrindle_SetAllKnobsButtons strip (nullptr, rowIndex);
        // Child order must match button order, so index k names operation k in both.
        ASSERT_EQ (strip.getNumChildComponents(), 7);

        for (int k = 0; k < 7; ++k)
        {
            const auto& b = strip.buttons[(size_t) k];
            EXPECT_EQ (strip.getChildComponent (k), &b) << "added in operation order";
            // For example, row index 1, button 5 gives setall_row2_button5, the ID the click test
            // expects.
            EXPECT_EQ (b.getComponentID(), "setall_row" + juce::String (rowIndex + 1) + "_button" + juce::String (k));
            EXPECT_EQ (b.getName(), glyphs[k]);
            EXPECT_TRUE (b.getButtonText().isEmpty());
            EXPECT_FALSE (b.getClickingTogglesState());
            // Every button uses the look-and-feel member owned by the strip.
            EXPECT_EQ (&b.getLookAndFeel(), &strip.VkBrindle_CLAF_SetAllKnobButton);
        }
    }

    VkBrindle_SetAllKnobsButtons strip (nullptr, 1);
    EXPECT_EQ (strip.buttons[0].getTooltip(), "Set All Knob Values Min");
    EXPECT_EQ (strip.buttons[1].getTooltip(), "Set All Knob Values -10%");
    EXPECT_EQ (strip.buttons[2].getTooltip(), "rotate step values left");
    EXPECT_EQ (strip.buttons[3].getTooltip(), "Set All Knob Values Center");
    EXPECT_EQ (strip.buttons[4].getTooltip(), "rotate step values right");
    EXPECT_EQ (strip.buttons[5].getTooltip(), "Set All Knob Values +10%");
    EXPECT_EQ (strip.buttons[6].getTooltip(), "Set All Knob Values Max");
}

TEST_F (SetAllKnobsButtons, ButtonsStartAtSeventhsAndLeaveAGapBeforeTheNext)
{
    // 155: gap round (3.1) = 3, width trunc (137 / 7) = 19, starts 22.14, 44.29,
    // 66.43, 88.57, 110.71, 132.86. 1000: gap 20, width trunc (125.71) = 125.
    const struct { int w, h, width; int x[7]; } sizes[] = {
        { 155, 21, 19, { 0, 22, 44, 66, 89, 111, 133 } },
        { 1000, 30, 125, { 0, 143, 286, 429, 571, 714, 857 } },
        { 0, 0, 0, { 0, 0, 0, 0, 0, 0, 0 } },
    };

    // The width leaves room for six gaps between seven buttons: 155 - 6 * 3 = 137. Starts are k *
    // w / 7 rounded, so 88.57 gives 89. A zero size collapses every button to 0, 0, 0, 0.
    VkBrindle_SetAllKnobsButtons strip (nullptr, 0);

    for (const auto& s : sizes)
    {
        strip.setSize (s.w, s.h);

        for (int k = 0; k < 7; ++k)
            EXPECT_EQ (strip.buttons[(size_t) k].getBounds(), juce::Rectangle<int> (s.x[k], 0, s.width, s.h))
                << s.w << " button " << k;
    }
}

TEST_F (SetAllKnobsButtons, AClickReachesTheEditorOnceAndLeavesTheButtonUp)
{
    ButtonListenerRecorder editor;
    VkBrindle_SetAllKnobsButtons strip (&editor, 1);
    strip.setSize (155, 21);

    // The press at (9, 10) lies inside button 5, which is 19 x 21 at this width.
    HeadlessMouse mouse (strip.buttons[5]);
    mouse.press ({ 9.0f, 10.0f });
    mouse.release();

    // Exactly one ID shows the click is reported once; the button must not latch on.
    EXPECT_EQ (editor.heard, std::vector<juce::String> { "setall_row2_button5" });
    EXPECT_FALSE (strip.buttons[5].getToggleState());
}

TEST_F (SetAllKnobsButtons, GlyphColoursFollowTheSkinAndTheBackgroundTheStrip)
{
    VkBrindle_SetAllKnobsButtons strip (nullptr, 2);
    // Before any setColourTheme the buttons already take entries 27 and 28 of the construction
    // column.
    const auto construction = PaletteTable::constructionColumn();
    EXPECT_EQ (strip.buttons[3].findColour (juce::TextButton::buttonOnColourId).getARGB(), construction[27]);
    EXPECT_EQ (strip.buttons[3].findColour (juce::TextButton::buttonColourId).getARGB(), construction[28]);

    // Skins are applied as 1, 4 then 0, so each change is seen replacing the last.
    for (int skin : { 1, 4, 0 })
    {
        const auto p = PaletteTable::skin (skin);
        strip.setColourTheme (skin);

        for (const auto& b : strip.buttons)
        {
            EXPECT_EQ (b.findColour (juce::TextButton::buttonOnColourId).getARGB(), p[27]) << skin;
            EXPECT_EQ (b.findColour (juce::TextButton::buttonColourId).getARGB(), p[28]) << skin;
            // Text colours stay unset under every skin, so findColour falls back to the look for
            // them.
            EXPECT_FALSE (b.isColourSpecified (juce::TextButton::textColourOnId));
            EXPECT_FALSE (b.isColourSpecified (juce::TextButton::textColourOffId));
        }

        // Between two buttons (x 19..21 at 155 wide) only the strip shows.
        const auto image = OffscreenRender::component (strip, 155, 21);
        // x 19 to 21 runs from the end of button 0 (19 wide from 0) up to the start of button 1 at
        // 22.
        EXPECT_TRUE (PixelProbe::allMatch (image, { 19, 0, 3, 21 }, juce::Colour (p[1]))) << skin;
    }
}
} // namespace
