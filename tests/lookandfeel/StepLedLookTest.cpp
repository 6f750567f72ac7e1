/*
 * Checks the step LED look on a text button: a dark box over the full bounds and a smaller inset
 * in the button's on or off colour, drawn at alpha 0xFD whatever that colour's alpha. Hover and
 * press change nothing, and the outlines follow each change of size. LedParts gives the look
 * colours of its own and the button different ones, so a render shows which source was read.
 * StepLedLook renders offscreen or records fills, and StepLedOnScreen puts the button on the
 * desktop and moves a mouse over it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "lookandfeel/VkBrindle_StepLed.h"
#include "support/gui/FillRecorder.h"
#include "support/gui/ImageDiff.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/OnScreenFixture.h"
#include "support/gui/PixelProbe.h"

namespace
{
// The look's fixed box colour; fill 0 must be this, over the button's whole bounds.
const juce::Colour box (0xFF101010u);
const juce::Colour onColour (0xFFFF8000u), offColour (0xFF2080FFu);

// The owner's colours on the button; the look carries other ones that must not show.
struct LedParts
{
    VkBrindle_StepLed look;
    juce::TextButton led;

    LedParts()
    {
        look.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xFF00FF00u));
        look.setColour (juce::TextButton::buttonColourId, juce::Colour (0xFFFFFF00u));
        led.setLookAndFeel (&look);
        led.setColour (juce::TextButton::buttonOnColourId, onColour);
        led.setColour (juce::TextButton::buttonColourId, offColour);
        led.setButtonText ("12");
        led.setClickingTogglesState (false);
    }

    // Detaches the look before both members go.
    ~LedParts() { led.setLookAndFeel (nullptr); }
};

class StepLedLook : public ::testing::Test, protected LedParts
{
protected:
    juce::Image paint (int w, int h, bool on)
    {
        led.setToggleState (on, juce::dontSendNotification);
        return OffscreenRender::component (led, w, h);
    }

    // The colour expected inside the inset: the owner's colour at alpha 0xFD laid over the box.
    static juce::Colour lit (juce::Colour c) { return box.overlaidWith (c.withAlpha ((juce::uint8) 0xFD)); }
};

TEST_F (StepLedLook, InsetTakesTheButtonsOnOrOffColourInsideADarkBox)
{
    const struct { bool on; juce::Colour inset; } cases[] = { { true, onColour }, { false, offColour } };

    // Every channel within 2: the rasteriser leaves the box's right column at alpha 0xFD.
    const auto nearly = [] (const juce::Image& image, juce::Point<int> p, juce::Colour expected) {
        const auto c = image.getPixelAt (p.x, p.y);
        return std::abs ((int) c.getAlpha() - (int) expected.getAlpha()) <= 2
               && PixelProbe::matches (image, p.x, p.y, expected.withAlpha (c.getAlpha()), 2);
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.on ? "on" : "off");
        const auto image = paint (20, 10, c.on);

        // Inset 17.2 x 7 about (10, 5): from (1.4, 1.5) to (18.6, 8.5).
        for (auto p : { juce::Point<int> { 10, 5 }, { 2, 5 }, { 17, 5 }, { 10, 2 }, { 10, 7 } })
            EXPECT_TRUE (PixelProbe::matches (image, p.x, p.y, lit (c.inset), 1)) << p.toString();

        // Edge pixels outside the inset, where only the box shows.
        for (auto p : { juce::Point<int> { 0, 5 }, { 19, 5 }, { 10, 0 }, { 10, 9 } })
            EXPECT_TRUE (nearly (image, p, box)) << p.toString() << " is " << PixelProbe::hex (image.getPixelAt (p.x, p.y));
    }
}

TEST_F (StepLedLook, InsetIsDrawnAtAlphaFDWhateverTheOwnersAlpha)
{
    // The inset is the box scaled by 0.86 x 0.7 about (trunc (w / 2), trunc (h / 2)).
    const struct { bool on; juce::uint8 ownerAlpha; int w, h; juce::Rectangle<float> inset; } cases[] = {
        { true, 0x00, 20, 10, { 1.4f, 1.5f, 17.2f, 7.0f } },
        { true, 0x80, 20, 10, { 1.4f, 1.5f, 17.2f, 7.0f } },
        { true, 0xFF, 20, 10, { 1.4f, 1.5f, 17.2f, 7.0f } },
        { false, 0x00, 20, 10, { 1.4f, 1.5f, 17.2f, 7.0f } },
        { false, 0xFF, 25, 15, { 1.68f, 2.1f, 21.5f, 10.5f } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.on ? "on" : "off") + " owner alpha " + juce::String (c.ownerAlpha) + " "
                      + juce::String (c.w) + "x" + juce::String (c.h));
        const auto owner = (c.on ? onColour : offColour);
        // Even alpha 0x00 here must still give an inset at 0xFD.
        led.setColour (c.on ? juce::TextButton::buttonOnColourId : juce::TextButton::buttonColourId,
                       owner.withAlpha (c.ownerAlpha));
        led.setToggleState (c.on, juce::dontSendNotification);
        led.setSize (c.w, c.h);

        const auto rec = FillRecorder::call (c.w, c.h, [&] (juce::Graphics& g) {
            // The red passed here shows in neither fill checked below; they hold only the box and
            // the owner's colour.
            look.drawButtonBackground (g, led, juce::Colours::red, false, false);
        });

        ASSERT_EQ (rec.fills.size(), 2u);
        EXPECT_EQ (PixelProbe::hex (rec.fills[0].fill.colour), PixelProbe::hex (box));
        EXPECT_EQ (rec.fills[0].bounds, juce::Rectangle<float> ((float) c.w, (float) c.h));
        EXPECT_EQ (PixelProbe::hex (rec.fills[1].fill.colour), PixelProbe::hex (owner.withAlpha ((juce::uint8) 0xFD)));

        const auto inset = rec.fills[1].bounds;
        EXPECT_NEAR (inset.getX(), c.inset.getX(), 0.01f);
        EXPECT_NEAR (inset.getY(), c.inset.getY(), 0.01f);
        EXPECT_NEAR (inset.getRight(), c.inset.getRight(), 0.01f);
        EXPECT_NEAR (inset.getBottom(), c.inset.getBottom(), 0.01f);

        // The inset's middle, where the owner's colour lies over the box.
        EXPECT_TRUE (PixelProbe::matches (rec.image, c.w / 2, c.h / 2, lit (owner), 1));
    }
}

TEST_F (StepLedLook, HoverAndPressChangeNothing)
{
    led.setToggleState (true, juce::dontSendNotification);
    led.setSize (20, 10);
    // The text is drawn too, so neither pass may react to hover or press.
    const auto draw = [&] (bool over, bool down) {
        return OffscreenRender::call (20, 10, [&] (juce::Graphics& g) {
            look.drawButtonBackground (g, led, juce::Colours::red, over, down);
            look.drawButtonText (g, led, over, down);
        });
    };

    const auto idle = draw (false, false);
    EXPECT_TRUE (ImageDiff::same (draw (true, false), idle));
    EXPECT_TRUE (ImageDiff::same (draw (true, true), idle));
    EXPECT_TRUE (ImageDiff::same (draw (false, true), idle));
}

TEST_F (StepLedLook, OutlinesFollowEveryChangeOfSize)
{
    const struct { int w, h; const char* change; } steps[] = {
        { 20, 10, "first paint" }, { 30, 10, "width" }, { 30, 16, "height only" },
        { 0, 16, "width 0" }, { 30, 16, "back after width 0" },
    };

    for (const auto& s : steps)
    {
        SCOPED_TRACE (s.change);
        const auto cached = paint (s.w, s.h, true);

        // A new look and button for each step, with nothing cached, give the reference image.
        LedParts fresh;
        fresh.led.setToggleState (true, juce::dontSendNotification);
        EXPECT_TRUE (ImageDiff::same (cached, OffscreenRender::component (fresh.led, s.w, s.h)));
    }

    // A direct call at width 0 neither fails nor draws.
    led.setSize (0, 16);
    // Calls the look directly, so width 0 reaches drawButtonBackground itself.
    const auto empty = OffscreenRender::call (30, 16, [&] (juce::Graphics& g) {
        look.drawButtonBackground (g, led, juce::Colours::red, false, false);
    });
    EXPECT_EQ (PixelProbe::inkCount (empty), 0);
}

// Combines the on-screen fixture's desktop and mouse helpers with the same look and button as the
// offscreen tests.
class StepLedOnScreen : public OnScreenFixture, protected LedParts
{
};

TEST_F (StepLedOnScreen, LooksTheSameHoveredAndPressed)
{
    led.setToggleState (true, juce::dontSendNotification);
    led.setSize (20, 10);
    showOnDesktop (led);

    // Starts with the mouse off the button, so the idle image shows the normal state.
    moveAway();
    ASSERT_EQ (led.getState(), juce::Button::buttonNormal);
    const auto idle = OffscreenRender::component (led);

    moveTo (led, { 10, 5 });
    // Each state is asserted first: if the mouse event never reached the button, equal images
    // would prove nothing.
    ASSERT_EQ (led.getState(), juce::Button::buttonOver);
    EXPECT_TRUE (ImageDiff::same (OffscreenRender::component (led), idle));

    press (led, { 10, 5 });
    ASSERT_EQ (led.getState(), juce::Button::buttonDown);
    EXPECT_TRUE (ImageDiff::same (OffscreenRender::component (led), idle));

    // Releases so the button is not left pressed when the test ends.
    release (led, { 10, 5 });
}
} // namespace
