/*
 * Pins down, pixel by pixel, how the toggle looks from the shared fixture paint a
 * juce::TextButton: inset lamp panels, frames, hover darkening, captions and fixed faces. Each
 * test builds a button with makeButton or makeColouredButton and renders its background, text or
 * whole paint through ButtonLookRender in the chosen hover state. It then probes the image with
 * PixelProbe, ImageCompare, ImageDiff or TextMatch. The owner colours differ in every channel, so
 * whichever one a probe matches shows which colour the look read.
 */
#include "ToggleLookFixture.h"

namespace
{
using R = juce::Rectangle<int>;
using juce::Colour;

class ToggleButtonLooks : public ToggleLookFixture
{
};

TEST_F (ToggleButtonLooks, LampInnerPanelIsInsetByFivePercentOfWidthAndTenOfHeightAtLeastTwo)
{
    // Worked inset for 61 x 41: 5% of 61 is 3.05 and 10% of 41 is 4.1, truncated to 3 and 4, both
    // at least 2, leaving 61 - 6 = 55 by 41 - 8 = 33. At 20 x 10 both insets fall below 2 and are
    // raised to 2. At 3 wide, two insets of 2 leave no width.
    const struct { int w, h; R inner; } cases[] = {
        { 20, 10, R (2, 2, 16, 6) },
        { 100, 30, R (5, 3, 90, 24) },
        { 61, 41, R (3, 4, 55, 33) },
        { 3, 20, R() },   // no room: the panel has width 0 and is not drawn
    };

    for (auto* look : { (juce::LookAndFeel*) &lock, (juce::LookAndFeel*) &stepOnOff })
        for (const auto& c : cases)
        {
            auto b = makeColouredButton (*look, c.w, c.h, true);
            const auto image = ButtonLookRender::background (*look, *b, false, false);
            // boxOfColour is expected to find exactly the on-colour panel, or an empty rectangle
            // when nothing is drawn.
            EXPECT_EQ (ImageCompare::boxOfColour (image, Colour (onColour)), c.inner) << c.w << "x" << c.h;
        }
}

TEST_F (ToggleButtonLooks, LockShowsOnColourInsideAndButtonColourAroundIt)
{
    auto b = makeColouredButton (lock, 100, 30, true);
    auto image = ButtonLookRender::background (lock, *b, false, false);
    // At 100 x 30 the panel is (5, 3, 90, 24), so (7, 15) lies inside it and (50, 2) lies in the
    // band above it.
    EXPECT_TRUE (PixelProbe::matches (image, 7, 15, Colour (onColour)));
    EXPECT_TRUE (PixelProbe::matches (image, 50, 2, Colour (offColour)));

    b->setToggleState (false, juce::dontSendNotification);
    image = ButtonLookRender::background (lock, *b, false, false);
    EXPECT_TRUE (PixelProbe::matches (image, 7, 15, Colour (offColour)));
    // Off, the 1-px frame is the button colour, fully over the dark outline.
    EXPECT_TRUE (PixelProbe::matches (image, 50, 0, Colour (offColour)));
    EXPECT_TRUE (PixelProbe::matches (image, 0, 15, Colour (offColour)));
}

TEST_F (ToggleButtonLooks, LampOnFrameIsTextOnColourAtSeventyPercentOverTheFace)
{
    // White and black frames over the same face differ by the frame's opacity: 0.7 of 255.
    auto b = makeColouredButton (stepOnOff, 100, 30, true);
    b->setColour (juce::TextButton::textColourOnId, juce::Colours::white);
    const auto white = ButtonLookRender::background (stepOnOff, *b, false, false);
    b->setColour (juce::TextButton::textColourOnId, juce::Colours::black);
    const auto black = ButtonLookRender::background (stepOnOff, *b, false, false);

    for (auto p : { juce::Point<int> (50, 0), juce::Point<int> (0, 15), juce::Point<int> (99, 15), juce::Point<int> (50, 29) })
    {
        // Only the frame colour differs between the two renders, so the green difference is 255
        // times the frame's opacity: 0.7 x 255 = 178.5, taken as 0xB3 = 179 within 2.
        const auto step = (int) PixelProbe::at (white, p.x, p.y).getGreen() - (int) PixelProbe::at (black, p.x, p.y).getGreen();
        EXPECT_NEAR (step, 0xB3, 2) << p.toString();
    }

    // Inside the outermost pixel ring the two renders are identical, which confines the frame to
    // one pixel.
    EXPECT_TRUE (ImageDiff::same (white.getClippedImage ({ 1, 1, 98, 28 }), black.getClippedImage ({ 1, 1, 98, 28 }))) << "the frame is 1 px";
}

TEST_F (ToggleButtonLooks, StepOnOffInnerIsOnColourAndDarkerWhileHovered)
{
    auto b = makeButton (stepOnOff, 60, 20, true);
    b->setColour (juce::TextButton::buttonOnColourId, Colour (128, 64, 192));
    const auto centre = b->getLocalBounds().getCentre();

    EXPECT_TRUE (PixelProbe::matches (ButtonLookRender::background (stepOnOff, *b, false, false), centre.x, centre.y,
                                      Colour (128, 64, 192)));
    // Hovered, each channel drops by about 11 percent: 128 to 114, 64 to 57, 192 to 171.
    EXPECT_TRUE (PixelProbe::matches (ButtonLookRender::background (stepOnOff, *b, true, false), centre.x, centre.y,
                                      Colour (114, 57, 171)));

    // Alpha is kept.
    b->setColour (juce::TextButton::buttonColourId, juce::Colours::transparentBlack);
    b->setColour (juce::TextButton::buttonOnColourId, Colour ((juce::uint8) 128, 64, 192, (juce::uint8) 0x80));
    // With a transparent button colour underneath, the darkened channels are the same as for the
    // opaque colour and the 0x80 alpha comes through unchanged, within 3.
    EXPECT_TRUE (PixelProbe::matches (ButtonLookRender::background (stepOnOff, *b, true, false), centre.x, centre.y,
                                      Colour ((juce::uint8) 114, 57, 171, (juce::uint8) 0x80), 3));
}

TEST_F (ToggleButtonLooks, CaptionsShowTextInTheirFontAndSize)
{
    struct Case { const char* what; juce::LookAndFeel* look; int w, h; bool on; const char* buttonText;
                  const char* shown; juce::Font font; juce::uint32 colour; };
    // The expected heights scale with the button: the step look uses 0.72 h (14.4 at 20, 21.6 at
    // 30), the tie/mute look 0.83 h (16.6 at 20, 19.92 at 24) and the lock 0.78 h at 20. The
    // circle stays at 13 at both of its sizes. The step look shows ON or OFF whatever the button's
    // text is.
    const Case cases[] = {
        { "lock on", &lock, 60, 20, true, "LOCK", "LOCK", font ("Robot Bold", 15.6f), textOn },
        { "lock off", &lock, 60, 20, false, "LOCK", "LOCK", font ("Robot Bold", 15.6f), textOff },
        { "step on", &stepOnOff, 50, 20, true, "Velocity", "ON", font ("Robot Bold", 14.4f), textOn },
        { "step off", &stepOnOff, 50, 30, false, "Velocity", "OFF", font ("Robot Bold", 21.6f), textOff },
        { "step off, no text", &stepOnOff, 50, 20, false, "", "OFF", font ("Robot Bold", 14.4f), textOff },
        { "circle on", &circle, 40, 40, true, "3", "3", font ("Nevis", 13.0f), textOn },
        { "circle off", &circle, 24, 18, false, "8", "8", font ("Nevis", 13.0f), textOff },
        { "tie on", &tieMute, 40, 20, true, "T", "T", font ("Robot Medium", 16.6f), lookTextOn },
        { "mute off", &tieMute, 40, 24, false, "M", "M", font ("Robot Medium", 19.92f), lookTextOff },
    };

    // The tie/mute look's text colours are its own; the others read them through the button.
    setColours (tieMute, offColour, onColour, lookTextOff, lookTextOn);

    for (const auto& c : cases)
    {
        auto b = makeColouredButton (*c.look, c.w, c.h, c.on, c.buttonText);
        const ExpectedText expected { c.shown, c.font, { 0, 0, c.w, c.h }, juce::Justification::centred, 1, 0.3f,
                                      Colour (c.colour) };
        // Text is rendered onto transparent black, so only the caption's own pixels are compared.
        EXPECT_TRUE (TextMatch::matches (ButtonLookRender::text (*c.look, *b, false, false), expected,
                                         juce::Colours::transparentBlack))
            << c.what;
    }
}

TEST_F (ToggleButtonLooks, KeyLaysBrightenedOnColourAtAlphaB3OverTheOffColour)
{
    auto b = makeButton (key, 30, 40, true, "C#");
    b->setColour (juce::TextButton::buttonOnColourId, juce::Colours::black);
    b->setColour (juce::TextButton::buttonColourId, juce::Colours::transparentBlack);

    // Over a transparent off colour the overlay itself shows: its alpha byte is exact.
    EXPECT_TRUE (PixelProbe::matches (ButtonLookRender::background (key, *b, false, false), 15, 20,
                                      Colour ((juce::uint8) 58, 58, 58, (juce::uint8) 0xB3), 1));
    // Hovered, the overlay is brighter, 113 instead of 58, at the same alpha.
    EXPECT_TRUE (PixelProbe::matches (ButtonLookRender::background (key, *b, true, false), 15, 20,
                                      Colour ((juce::uint8) 113, 113, 113, (juce::uint8) 0xB3), 1));

    // Over an opaque off colour: 58 * 0.7 + off * 0.3.
    b->setColour (juce::TextButton::buttonColourId, Colour (200, 100, 40));
    // Worked blend at 0.7: red 58 x 0.7 + 200 x 0.3 = 100.6, green 58 x 0.7 + 100 x 0.3 = 70.6,
    // blue 58 x 0.7 + 40 x 0.3 = 52.6, within 1 of (100, 70, 53).
    EXPECT_TRUE (PixelProbe::matches (ButtonLookRender::background (key, *b, false, false), 15, 20,
                                      Colour (100, 70, 53), 1));

    b->setToggleState (false, juce::dontSendNotification);
    // Off, no overlay is drawn: the off colour shows as set, and hovering lightens it to (220,
    // 158, 120).
    EXPECT_TRUE (PixelProbe::matches (ButtonLookRender::background (key, *b, false, false), 15, 20, Colour (200, 100, 40)));
    EXPECT_TRUE (PixelProbe::matches (ButtonLookRender::background (key, *b, true, false), 15, 20, Colour (220, 158, 120)));
}

TEST_F (ToggleButtonLooks, KeyHasADarkFrameInsetByOnePixelAndNoCaption)
{
    for (const bool on : { false, true })
    {
        auto b = makeColouredButton (key, 30, 40, on, "C#");
        const auto image = ButtonLookRender::paint (key, *b, false, false);

        // The four corners and two edge midpoints of the ring one pixel in from the border. The
        // outermost ring stays blank, as the ink box check shows, and the key draws no caption
        // even with the text C#.
        for (auto p : { juce::Point<int> (1, 1), juce::Point<int> (28, 1), juce::Point<int> (1, 38), juce::Point<int> (28, 38),
                        juce::Point<int> (15, 1), juce::Point<int> (1, 20) })
            EXPECT_TRUE (PixelProbe::matches (image, p.x, p.y, Colour (0xFF040404u))) << p.toString() << " on " << on;

        EXPECT_EQ (PixelProbe::inkBox (image), R (1, 1, 28, 38));
        EXPECT_EQ (PixelProbe::inkCount (ButtonLookRender::text (key, *b, false, false)), 0);
    }
}

TEST_F (ToggleButtonLooks, TieMuteFaceIsFixedWhiteOrDark)
{
    auto b = makeColouredButton (tieMute, 40, 20, true);
    // The face does not take the owner colours that makeColouredButton sets. On, it is translucent
    // white 0xDDFFFFFF within 2, and off it is opaque 0xFF393939.
    EXPECT_TRUE (PixelProbe::allMatch (ButtonLookRender::background (tieMute, *b, false, false), b->getLocalBounds(),
                                       Colour (0xDDFFFFFFu), 2));
    b->setToggleState (false, juce::dontSendNotification);
    EXPECT_TRUE (PixelProbe::allMatch (ButtonLookRender::background (tieMute, *b, false, false), b->getLocalBounds(),
                                       Colour (0xFF393939u)));
}

TEST_F (ToggleButtonLooks, CircleFillsAllButAOnePixelBorderByToggleState)
{
    for (const bool on : { false, true })
    {
        auto b = makeColouredButton (circle, 40, 30, on);
        const auto image = ButtonLookRender::background (circle, *b, false, false);
        // Every pixel inside a one-pixel border takes the on or off colour, and the ink box shows
        // that nothing is drawn in the border itself.
        EXPECT_TRUE (PixelProbe::allMatch (image, { 1, 1, 38, 28 }, Colour (on ? onColour : offColour))) << on;
        EXPECT_EQ (PixelProbe::inkBox (image), R (1, 1, 38, 28)) << on;
    }
}
} // namespace
