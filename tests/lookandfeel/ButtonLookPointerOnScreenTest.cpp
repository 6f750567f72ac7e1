/*
 * Drives real pointer events at buttons shown on the desktop, for looks whose drawing follows the
 * button's live mouse state rather than flags handed to a paint call. Each test attaches a look
 * and four distinct colours with ButtonLookPaint, shows the button and moves the pointer away. It
 * then hovers, presses and releases at one point, taking an offscreen snapshot after each step and
 * probing pixels or counting pixels of a colour. The fonts look is installed as default for the
 * fixture's lifetime. Each look under test is declared before its buttons, so it outlives them.
 */
#include <gtest/gtest.h>

#include "lookandfeel/VkBrindle_CLAF_Common.h"
#include "lookandfeel/VkBrindle_CLAF_PanelRndRstButton.h"
#include "lookandfeel/VkBrindle_CLAF_ReTrigButton.h"
#include "lookandfeel/VkBrindle_CLAF_SetAllKnobButton.h"
#include "lookandfeel/VkCLAF_CopyPastePushButton.h"
#include "lookandfeel/VkCLAF_MidiPanicButton.h"
#include "lookandfeel/VkCLAF_SaveButton.h"
#include "support/gui/ButtonLookPaint.h"
#include "support/gui/ColourCount.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/OnScreenFixture.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"

namespace
{
using juce::TextButton;

// The four colours differ in every channel, so a nonzero count of one shows which colour entry the
// look painted with.
const juce::Colour rim (0xFF6482A0u);       // buttonColourId
const juce::Colour onFace (0xFFE0A020u);    // buttonOnColourId
const juce::Colour textOff (0xFF20C040u);   // textColourOffId
const juce::Colour textOn (0xFFF0F0F0u);    // textColourOnId

// Looks whose state comes from the real pointer: a mouse button held on the
// button (isMouseButtonDown) or the pointer over it (isMouseOver).
class ButtonLookPointerOnScreen : public OnScreenFixture
{
protected:
    VkBrindle_CLAF_Common fonts;
    ScopedDefaultLook installed { fonts };

    // Ends with the pointer moved away, so no test starts with the button already hovered.
    void showWith (TextButton& button, juce::LookAndFeel& look, int w, int h)
    {
        ButtonLookPaint::attach (button, look, w, h, { rim, onFace, textOff, textOn });
        showOnDesktop (button);
        moveAway();
    }

    static juce::Image snapshot (TextButton& button) { return OffscreenRender::component (button); }
};

TEST_F (ButtonLookPointerOnScreen, ReTrigHeldShowsTheRimColourAndTheOffCaptionUntilReleased)
{
    VkBrindle_CLAF_ReTrigButton look;
    TextButton button ("ReTrig");
    showWith (button, look, 100, 30);

    // Idle and hovered draw alike for this look: the face probe at (7, 7) is the on colour and the
    // caption uses only textOn. The label tells which step failed.
    const auto expectIdle = [&] (const char* when) {
        const auto image = snapshot (button);
        EXPECT_TRUE (PixelProbe::matches (image, 7, 7, onFace)) << when;
        EXPECT_GT (ColourCount::of (image, textOn), 10) << when;
        EXPECT_EQ (ColourCount::of (image, textOff), 0) << when;
    };

    moveTo (button, { 50, 15 });
    expectIdle ("hovered");

    press (button, { 50, 15 });
    // The held checks depend on the button seeing a real held mouse button, so the test stops here
    // if the press did not register.
    ASSERT_TRUE (button.isMouseButtonDown());
    const auto held = snapshot (button);
    // Two probes, one near the corner and one in the upper middle, show the held face filled with
    // the rim colour rather than onFace.
    EXPECT_TRUE (PixelProbe::matches (held, 7, 7, rim));
    EXPECT_TRUE (PixelProbe::matches (held, 50, 6, rim));
    EXPECT_GT (ColourCount::of (held, textOff), 10);
    EXPECT_EQ (ColourCount::of (held, textOn), 0);

    release (button, { 50, 15 });
    expectIdle ("released");
}

TEST_F (ButtonLookPointerOnScreen, CopyPasteAndPanicCaptionsTurnToTheOnColourWhileHeld)
{
    VkCLAF_CopyPastePushButton copyPaste;
    VkCLAF_MidiPanicButton panic;

    // The panic look reads its own colours: the button's must be ignored.
    const juce::Colour panicOff (0xFFD04040u), panicOn (0xFF4040D0u);
    // Set on the look itself and different from textOff and textOn on the button, so the counts
    // show the panic caption ignores the button's colours.
    panic.setColour (TextButton::textColourOffId, panicOff);
    panic.setColour (TextButton::textColourOnId, panicOn);

    // Each case pairs a look with the caption colours it should show released (off) and held (on).
    const struct { juce::LookAndFeel* look; const char* text; juce::Colour off, on; } cases[] = {
        { &copyPaste, "Push", textOff, textOn },
        { &panic, "Panic", panicOff, panicOn },
    };

    for (const auto& c : cases)
    {
        TextButton button (c.text);
        showWith (button, *c.look, 70, 30);

        moveTo (button, { 35, 15 });
        const auto hovered = snapshot (button);
        EXPECT_GT (ColourCount::of (hovered, c.off), 10) << c.text;
        EXPECT_EQ (ColourCount::of (hovered, c.on), 0) << c.text;

        press (button, { 35, 15 });
        const auto held = snapshot (button);
        EXPECT_GT (ColourCount::of (held, c.on), 10) << c.text;
        EXPECT_EQ (ColourCount::of (held, c.off), 0) << c.text;
        release (button, { 35, 15 });
    }
}

TEST_F (ButtonLookPointerOnScreen, LaneToggleFaceDarkensWhileThePointerIsOver)
{
    VkBrindle_CLAF_PanelRndRstButton look;
    TextButton button ("R");
    showWith (button, look, 40, 20);

    // 0xFF6482A0 darker (0.2): each channel times 1 / 1.2, truncated.
    const juce::Colour darkened (0xFF536C85u);

    // (3, 10) sits near the left edge, half way down the 40 x 20 button.
    EXPECT_TRUE (PixelProbe::matches (snapshot (button), 3, 10, rim)) << "pointer away";

    moveTo (button, { 20, 10 });
    EXPECT_TRUE (PixelProbe::matches (snapshot (button), 3, 10, darkened)) << "pointer over";

    press (button, { 20, 10 });
    // Pressing replaces the darkened face with onFace.
    EXPECT_TRUE (PixelProbe::matches (snapshot (button), 3, 10, onFace)) << "pressed";
    release (button, { 20, 10 });

    // Once the pointer leaves, the face returns to the plain rim colour, so the darkening came
    // from hover alone.
    moveAway();
    EXPECT_TRUE (PixelProbe::matches (snapshot (button), 3, 10, rim)) << "pointer gone";
}

TEST_F (ButtonLookPointerOnScreen, SetAllSymbolAndSaveIconChangeColourWhileHeld)
{
    VkBrindle_CLAF_SetAllKnobButton setAll;
    VkCLAF_SaveButton save;

    // The save icon uses fixed white and black, none of the attached colours; the set-all symbol
    // uses rim idle and onFace held.
    const struct { juce::LookAndFeel* look; const char* name; int w, h; juce::Colour idle, held; } cases[] = {
        { &setAll, "up", 25, 20, rim, onFace },
        { &save, "save", 60, 60, juce::Colours::white, juce::Colours::black },
    };

    for (const auto& c : cases)
    {
        TextButton button (c.name);
        showWith (button, *c.look, c.w, c.h);
        // Integer halves, e.g. 25 x 20 gives (12, 10) and 60 x 60 gives (30, 30).
        const juce::Point<int> centre (c.w / 2, c.h / 2);

        moveTo (button, centre);
        const auto hovered = snapshot (button);
        EXPECT_GT (ColourCount::of (hovered, c.idle), 10) << c.name;
        EXPECT_EQ (ColourCount::of (hovered, c.held), 0) << c.name;

        press (button, centre);
        const auto held = snapshot (button);
        EXPECT_GT (ColourCount::of (held, c.held), 10) << c.name;
        EXPECT_EQ (ColourCount::of (held, c.idle), 0) << c.name;
        release (button, centre);
    }
}
} // namespace
