/*
 * Checks the step-order selector, a six-button strip laid over a slider bound to the row's
 * "seqdir" parameter. It covers the slider's ID and range, which button lights for a given value,
 * how dragged values snap, the button layout, the double-click reset, and the skin colours. Values
 * are written through the rig without notifying the host, and LitButtons::tick runs the selector's
 * update before the lit pattern is read.
 */
#include <gtest/gtest.h>

#include "gui/panels/VkBrindle_SeqDirPanel.h"
#include "gui/elements/LitButtons.h"
#include "lookandfeel/VKBrindle_CustomLookAndFeel.h"
#include "support/gui/BoundControlTest.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/HeadlessMouse.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/ScopedDefaultLook.h"

namespace
{
using StepOrderSelector = BoundControlTest;

// Rows are numbered from 1 here, and the row number goes straight into the parameter ID.
TEST_F (StepOrderSelector, CarriesTheRowsParameterIdAndItsContinuousRange)
{
    for (int row = 1; row <= 3; ++row)
    {
        VkBrindle_SeqDirPanel selector (rig.state(), row);
        const auto id = "brindle_row" + juce::String (row) + "_seqdir";

        EXPECT_EQ (selector.selectorSlider.getComponentID(), id);
        EXPECT_EQ (selector.selectorSlider.getTooltip(), "Seq Dir");
        EXPECT_EQ (selector.selectorSlider.getMaximum(), 6.0);
        EXPECT_EQ (selector.selectorSlider.getInterval(), 0.0) << "the parameter's range replaces 0..6 step 1";
        EXPECT_EQ (selector.getIndexOfChildComponent (&selector.selectorSlider), 0) << "under the buttons";
        EXPECT_EQ (LitButtons::pattern (selector.buttons), "000000") << "nothing lit before the first tick";

        // The parameter is normalised, so 3.6 / 6 becomes 3.6 on the slider's 0..6 scale.
        rig.setWithoutHost (id, 3.6f / 6.0f);
        EXPECT_FLOAT_EQ ((float) selector.selectorSlider.getValue(), 3.6f) << "a host value is not snapped";
    }
}

TEST_F (StepOrderSelector, LightsTheRoundedModeLimitedToTheLastButton)
{
    VkBrindle_SeqDirPanel selector (rig.state(), 2);

    // The lit button is the value rounded and then limited to 5. For example, 3.6 rounds to 4, 2.5
    // lights 2, and 6.0 would round to 6 but lights the last button, 5.
    const struct { float value; int lit; } cases[] = {
        { 0.0f, 0 }, { 3.0f, 3 }, { 3.6f, 4 }, { 4.4f, 4 }, { 5.0f, 5 }, { 6.0f, 5 }, { 2.5f, 2 }, { 0.4f, 0 },
    };

    for (auto& c : cases)
    {
        rig.setWithoutHost ("brindle_row2_seqdir", c.value / 6.0f);
        LitButtons::tick (selector);
        EXPECT_EQ (LitButtons::pattern (selector.buttons), LitButtons::only (c.lit, 6)) << c.value;
    }

    // At 6 the shown index (5) never equals the value, so every tick lights "R2" again.
    rig.setWithoutHost ("brindle_row2_seqdir", 1.0f);
    LitButtons::tick (selector);
    // The button is switched off by hand, and the next tick must light it again.
    selector.buttons[5].setToggleState (false, juce::dontSendNotification);
    LitButtons::tick (selector);
    EXPECT_EQ (LitButtons::pattern (selector.buttons), "000001");
}

TEST_F (StepOrderSelector, SnapFloorsToSixModes)
{
    VkBrindle_SeqDirPanel selector (rig.state(), 1);

    // snapValue rounds down and clamps to 0..5. For example, 4.999 becomes 4, -1 becomes 0, and 6
    // becomes 5.
    const struct { double attempt, mode; } cases[] = {
        { -1.0, 0.0 }, { 0.99, 0.0 }, { 1.0, 1.0 }, { 3.5, 3.0 }, { 4.0, 4.0 }, { 4.999, 4.0 }, { 5.0, 5.0 }, { 6.0, 5.0 },
    };

    for (auto& c : cases)
        EXPECT_EQ (selector.selectorSlider.snapValue (c.attempt, juce::Slider::absoluteDrag), c.mode) << c.attempt;
}

TEST_F (StepOrderSelector, LastButtonTakesTheRestOfTheWidth)
{
    VkBrindle_SeqDirPanel selector (rig.state(), 1);

    // bw = roundToInt ((w - 2) / 6.06): 212 -> 34.98 -> 35, 211 -> 34.82 -> 35, 61 -> 10.07 -> 10.
    const struct { int w, h, bw, lastWidth; } sizes[] = {
        { 214, 31, 35, 37 }, { 213, 31, 35, 36 }, { 63, 20, 10, 11 }, { 6, 6, 1, 0 },
    };
    const char* texts[] = { ">", "<", "><1", "><2", "R1", "R2" };

    for (auto& s : sizes)
    {
        selector.setSize (s.w, s.h);

        for (int k = 0; k < 6; ++k)
        {
            const auto width = k < 5 ? s.bw : s.lastWidth;
            // Buttons sit one pixel inside the panel edge, at x 1 + k bw and y 1, with height h -
            // 2.
            EXPECT_EQ (selector.buttons[(size_t) k].getBounds(), juce::Rectangle<int> (1 + k * s.bw, 1, width, s.h - 2))
                << s.w << " " << k;
            EXPECT_EQ (selector.buttons[(size_t) k].getButtonText(), texts[k]);
        }

        // The slider spans the whole panel, underneath the buttons.
        EXPECT_EQ (selector.selectorSlider.getBounds(), selector.getLocalBounds());
    }
}

TEST_F (StepOrderSelector, DoubleClickReturnsTheRowToForward)
{
    VkBrindle_SeqDirPanel selector (rig.state(), 3);
    selector.setSize (214, 31);
    // Starts away from mode 0, so the reset is visible.
    rig.setWithoutHost ("brindle_row3_seqdir", 4.0f / 6.0f);

    HeadlessMouse mouse (selector.selectorSlider);
    mouse.doubleClick ({ 150.0f, 15.0f });

    // The double-click lands on the slider and puts the parameter back to 0, the ">" mode.
    EXPECT_EQ (rig.value ("brindle_row3_seqdir"), 0.0f);
}

TEST_F (StepOrderSelector, ButtonsFollowEverySkin)
{
    VkBrindle_SeqDirPanel selector (rig.state(), 1);

    // Before any skin is set, every button takes its on-colour from word 15 of the construction
    // column.
    for (auto& b : selector.buttons)
        EXPECT_EQ (b.findColour (juce::TextButton::buttonOnColourId).getARGB(), PaletteTable::constructionColumn()[15]);

    VKBrindle_CustomLookAndFeel fonts;
    ScopedDefaultLook installed { fonts };
    GallerySheet sheet ("step_order_selector", 6, 2);

    for (int skin = 0; skin < PaletteTable::numSkins; ++skin)
    {
        const auto p = PaletteTable::skin (skin);
        selector.setColourTheme (skin);

        for (auto& b : selector.buttons)
        {
            // Each skin supplies the button colour from word 16, the on-text colour from word 17,
            // and the off-text colour from word 18.
            EXPECT_EQ (b.findColour (juce::TextButton::buttonColourId).getARGB(), p[16]) << skin;
            EXPECT_EQ (b.findColour (juce::TextButton::textColourOnId).getARGB(), p[17]) << skin;
            EXPECT_EQ (b.findColour (juce::TextButton::textColourOffId).getARGB(), p[18]) << skin;
        }

        for (int mode = 0; mode < 6; ++mode)
        {
            // mode / 6 is the normalised value of each mode, so every mode is rendered once per
            // skin.
            rig.setWithoutHost ("brindle_row1_seqdir", (float) mode / 6.0f);
            LitButtons::tick (selector);
            sheet.add (juce::String (PaletteTable::skinName (skin)) + " " + selector.buttons[(size_t) mode].getButtonText(),
                       OffscreenRender::component (selector, 214, 31));
        }
    }

    sheet.write();
}
} // namespace
