/*
 * Checks the strip of four random and reset buttons on a general row. It checks their bounds at
 * two sizes and at zero size, each button's ID, text, name, look and single reported click, and
 * their colours before any skin is set and after each skin.
 */
#include <gtest/gtest.h>

#include "gui/elements/ButtonListenerRecorder.h"
#include "gui/panels/VkBrindle_GeneralRow_RndRstButtonsPanel.h"
#include "support/gui/AssertionCheckedTest.h"
#include "support/gui/HeadlessMouse.h"

namespace
{
using GeneralRowRndRstStrip = AssertionCheckedTest;
using Box = juce::Rectangle<int>;

// Each button is wider than the strip, so its x is negative: at 16 wide it starts at -5 and ends
// at 19.
TEST_F (GeneralRowRndRstStrip, FourButtonsInTwoPairsWiderThanTheStrip)
{
    // 16 x 150: height trunc (18.3), width 24, x round (6.72) - 12; tops round (34.5) = 34
    // (halves to even), 34 + 18 + 3, 108, 108 + 18 + 3.
    // 13 x 120: width 19.5 -> 20 (even), x 5 - 10; tops round (27.6), 28 + 14 + round (2.4), 86, 86 + 16.
    const struct { int w, h; Box b[4]; } sizes[] = {
        { 16, 150, { { -5, 34, 24, 18 }, { -5, 55, 24, 18 }, { -5, 108, 24, 18 }, { -5, 129, 24, 18 } } },
        { 13, 120, { { -5, 28, 20, 14 }, { -5, 44, 20, 14 }, { -5, 86, 20, 14 }, { -5, 102, 20, 14 } } },
        { 0, 0, { {}, {}, {}, {} } },
    };

    // No listener is passed, since layout does not need one.
    VkBrindle_GeneralRow_RndRstButtonsPanel strip (2, nullptr);

    for (const auto& s : sizes)
    {
        strip.setSize (s.w, s.h);

        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ (strip.rndRstButtons[i].getBounds(), s.b[i]) << s.w << " x " << s.h << " button " << i;
    }
}

TEST_F (GeneralRowRndRstStrip, EachButtonReportsItsRowAndJobOnce)
{
    // The endings are given in child order; both knob and on/off pairs show the texts "R" then
    // "C".
    const char* endings[] = { "_knob_rnd", "_knob_rst", "_onoff_rnd", "_onoff_rst" };
    const char* texts[] = { "R", "C", "R", "C" };

    for (int row : { 2, 3 })
    {
        ButtonListenerRecorder editor;
        VkBrindle_GeneralRow_RndRstButtonsPanel strip (row, &editor);
        strip.setSize (16, 150);

        for (size_t i = 0; i < 4; ++i)
        {
            auto& b = strip.rndRstButtons[i];
            const auto id = "row" + juce::String (row) + endings[i];
            EXPECT_EQ (b.getComponentID(), id);
            EXPECT_EQ (b.getButtonText(), texts[i]);
            EXPECT_EQ (b.getName(), "RndRst Button Small");
            EXPECT_EQ (&b.getLookAndFeel(), &strip.VkBrindle_CLAF_RndRstButton);
            EXPECT_TRUE (b.getTooltip().isEmpty());

            // The recorder is cleared before each press so the check sees only this button's
            // report.
            editor.heard.clear();
            HeadlessMouse mouse (b);
            // The point (12, 9) lies inside the button at both sizes used here, 24 x 18 at 16 x
            // 150.
            mouse.press ({ 12.0f, 9.0f });
            mouse.release();
            // Exactly one entry is heard: the button's own ID, not its row's other buttons and not
            // a second copy.
            EXPECT_EQ (editor.heard, std::vector<juce::String> { id });
            EXPECT_FALSE (b.getToggleState()) << "a push button";
        }
    }
}

TEST_F (GeneralRowRndRstStrip, ShowsDefaultColoursBeforeTheFirstSkinAndFollowsEachSkin)
{
    VkBrindle_GeneralRow_RndRstButtonsPanel strip (3, nullptr);

    const auto check = [&] (const PaletteTable::Palette& p, const char* what)
    {
        for (const auto& b : strip.rndRstButtons)
        {
            EXPECT_EQ (b.findColour (juce::TextButton::buttonOnColourId).getARGB(), p[35]) << what;
            EXPECT_EQ (b.findColour (juce::TextButton::buttonColourId).getARGB(), p[36]) << what;
            EXPECT_EQ (b.findColour (juce::TextButton::textColourOnId).getARGB(), p[37]) << what;
            EXPECT_EQ (b.findColour (juce::TextButton::textColourOffId).getARGB(), p[38]) << what;
        }
    };

    // Before any setColourTheme call the strip must already show skin 0's four button colours.
    check (PaletteTable::skin (0), "construction");

    for (int skin = 1; skin < PaletteTable::numSkins; ++skin)
    {
        strip.setColourTheme (skin);
        check (PaletteTable::skin (skin), PaletteTable::skinName (skin));
    }

    // Switching back to skin 1 after the loop pins one colour to a literal value, independently of
    // the palette table.
    strip.setColourTheme (1);
    EXPECT_EQ (strip.rndRstButtons[2].findColour (juce::TextButton::textColourOffId).getARGB(), 0xFF828282u);
}
} // namespace
