/*
 * Tests the flat-style button looks: flat, flat2, click, panel and outlined. The looks and their
 * colour constants come from ToggleLookFixture. Each test builds a button with the fixture's
 * helpers and renders one drawing pass through ButtonLookRender: the background, the text, or a
 * full paint. It then measures the result with bounding boxes of a colour or of any ink,
 * single-pixel probes, or text matches against a bare background. Expected geometry is given as
 * exact integer rectangles. A change in rounding in any look shows up as a one-pixel shift in
 * these boxes.
 */
#include "ToggleLookFixture.h"

namespace
{
using R = juce::Rectangle<int>;
using P = juce::Point<int>;
using juce::Colour;

class FlatButtonLooks : public ToggleLookFixture
{
};

TEST_F (FlatButtonLooks, Flat2InnerPanelInsetFollowsTheWidthAlone)
{
    // The inset is width / 10, truncated, on all four sides, whatever the height. 29 gives 2, 30
    // gives 3, and 100 x 30 gives (10, 10, 80, 10). At 100 x 18 the height would be 18 - 20 < 0,
    // so no on-colour pixel appears.
    const struct { int w, h; R inner; } cases[] = {
        { 20, 40, R (2, 2, 16, 36) },  { 29, 40, R (2, 2, 25, 36) },   { 29, 12, R (2, 2, 25, 8) },
        { 30, 40, R (3, 3, 24, 34) },  { 30, 12, R (3, 3, 24, 6) },    { 100, 30, R (10, 10, 80, 10) },
        { 100, 60, R (10, 10, 80, 40) }, { 100, 18, R() },
    };

    for (const auto& c : cases)
    {
        auto b = makeColouredButton (flat2, c.w, c.h, true);
        EXPECT_EQ (ImageCompare::boxOfColour (ButtonLookRender::paint (flat2, *b, false, false), Colour (onColour)), c.inner)
            << c.w << "x" << c.h;
    }
}

TEST_F (FlatButtonLooks, Flat2ToggleChangesInnerFaceFrameAndCaptionTogether)
{
    // A transparent face leaves the frame alone on the edge, so its alpha byte shows.
    auto b = makeButton (flat2, 100, 30, true, "Fwd");
    // The face is made transparent so that the frame's own colour, textOn at alpha 0xB3, can be
    // read at the top and left edges.
    setColours (*b, 0x00000000u, onColour, textOff, textOn);
    auto image = ButtonLookRender::paint (flat2, *b, false, false);
    EXPECT_TRUE (PixelProbe::matches (image, 50, 10, Colour (onColour)));
    EXPECT_TRUE (PixelProbe::matches (image, 50, 0, Colour (textOn).withAlpha ((juce::uint8) 0xB3), 1));
    EXPECT_TRUE (PixelProbe::matches (image, 0, 15, Colour (textOn).withAlpha ((juce::uint8) 0xB3), 1));

    b->setToggleState (false, juce::dontSendNotification);
    b->setColour (juce::TextButton::buttonColourId, Colour (offColour));
    image = ButtonLookRender::paint (flat2, *b, false, false);
    EXPECT_TRUE (PixelProbe::matches (image, 50, 10, Colour (offColour)));
    EXPECT_TRUE (PixelProbe::matches (image, 50, 0, Colour (offColour)));
    // When off, the inner panel vanishes entirely: no on-colour pixel remains anywhere.
    EXPECT_EQ (ImageCompare::boxOfColour (image, Colour (onColour)), R());
}

TEST_F (FlatButtonLooks, Flat2DrawsItsCaptionOnceWithTheBackground)
{
    for (const bool on : { false, true })
    {
        auto b = makeColouredButton (flat2, 60, 20, on, "Random");
        const auto drawn = ButtonLookRender::paint (flat2, *b, false, false);
        // Making only the active caption colour transparent yields the same paint without its
        // text. That image is the background for the text match.
        b->setColour (on ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId, juce::Colours::transparentBlack);
        const auto bare = ButtonLookRender::paint (flat2, *b, false, false);

        const ExpectedText caption { "Random", font ("Robot Bold", 12.2f), { 0, 0, 60, 20 }, juce::Justification::centred,
                                     1, 0.1f, Colour (on ? textOn : textOff) };
        EXPECT_TRUE (TextMatch::matches (drawn, caption, bare, 2, { 1, 1, 58, 18 })) << "on " << on;
        // flat2 paints its caption during the background pass, so its text pass must draw nothing,
        // or the caption would appear twice.
        EXPECT_EQ (PixelProbe::inkCount (ButtonLookRender::text (flat2, *b, false, false)), 0);
    }
}

TEST_F (FlatButtonLooks, FlatFillsOnColourOrTheButtonColourAtBrightnessFifteenPercent)
{
    auto b = makeButton (flat, 40, 20, false);
    b->setColour (juce::TextButton::buttonColourId, Colour (200, 100, 40));
    b->setColour (juce::TextButton::buttonOnColourId, Colour (onColour));
    // The framework's path filler leaves the last column a shade short of opaque.
    const R body (0, 0, 39, 20);
    auto image = ButtonLookRender::background (flat, *b, false, false);
    EXPECT_TRUE (PixelProbe::allMatch (image, body, Colour (200, 100, 40).withBrightness (0.15f)));
    // (200, 100, 40) at brightness 0.15: red becomes 0.15 * 255 = 38, green 38 * 100 / 200 = 19,
    // blue 38 * 40 / 200 = 7. The hue ratios are kept.
    EXPECT_TRUE (PixelProbe::matches (image, 0, 0, Colour (38, 19, 7), 1)) << "hue kept, brightness 0.15";

    b->setToggleState (true, juce::dontSendNotification);
    image = ButtonLookRender::background (flat, *b, false, false);
    EXPECT_TRUE (PixelProbe::allMatch (image, body, Colour (onColour)));
    // When on, the fill covers the full bounds, last column included.
    EXPECT_EQ (PixelProbe::inkBox (image), b->getLocalBounds());
}

TEST_F (FlatButtonLooks, IndentedCaptionsUseTheLooksOwnColours)
{
    // 60 x 20: font 16.6, so the caption area is (7, 4, 46, 12).
    setColours (flat, offColour, onColour, lookTextOff, lookTextOn);
    // The area leaves 7 px each side horizontally (7 + 46 + 7 = 60) and 4 px top and bottom (4 +
    // 12 + 4 = 20).
    const R area (7, 4, 46, 12);

    for (const bool on : { false, true })
    {
        auto b = makeColouredButton (flat, 60, 20, on, "Random walk");
        const ExpectedText caption { "Random walk", font ("Robot Bold", 16.6f), area, juce::Justification::centred, 1, 0.0f,
                                     Colour (on ? lookTextOn : lookTextOff) };
        EXPECT_TRUE (TextMatch::matches (ButtonLookRender::text (flat, *b, false, false), caption,
                                         juce::Colours::transparentBlack, 2, b->getLocalBounds()))
            << "on " << on;
    }
}

TEST_F (FlatButtonLooks, ClickFillsAllButTheLastColumnAndRow)
{
    auto b = makeColouredButton (click, 50, 20, false);
    auto image = ButtonLookRender::background (click, *b, false, false);
    // The fill stops one pixel short on the right and bottom: 50 x 20 yields a 49 x 19 box, both
    // for the fixed dark colour and for all ink.
    EXPECT_EQ (ImageCompare::boxOfColour (image, Colour (0xFF262626u)), R (0, 0, 49, 19));
    EXPECT_EQ (PixelProbe::inkBox (image), R (0, 0, 49, 19));

    image = ButtonLookRender::background (click, *b, true, false);
    // With the first flag set, the same box is filled with the on colour instead.
    EXPECT_EQ (ImageCompare::boxOfColour (image, Colour (onColour)), R (0, 0, 49, 19));
    EXPECT_EQ (PixelProbe::inkBox (image), R (0, 0, 49, 19));
}

TEST_F (FlatButtonLooks, ClickCaptionIsTheLooksOwnButtonColour)
{
    // 50 x 20: font 16.6, caption area (7, 4, 36, 12).
    const ExpectedText plain { "Go", font ("Robot Bold", 16.6f), { 7, 4, 36, 12 }, juce::Justification::centred, 1, 0.5f,
                               Colour (0xFFEEEEFFu) };

    auto b = makeColouredButton (click, 50, 20, true, "Go");
    EXPECT_TRUE (TextMatch::matches (ButtonLookRender::text (click, *b, true, true), plain,
                                     juce::Colours::transparentBlack, 2, b->getLocalBounds()))
        << "no owner colours on the look";

    // A separate look instance is used, so tinting it leaves the shared click look untouched for
    // the other tests.
    VkBrindle_CLAF_ClickButton tinted;
    tinted.setColour (juce::TextButton::buttonColourId, Colour (lookTextOff));
    // The button is off here, the opposite of the first check. The caption colour still follows
    // the look's buttonColourId, whatever the toggle state.
    auto c = makeColouredButton (tinted, 50, 20, false, "Go");
    auto expected = plain;
    expected.colour = Colour (lookTextOff);
    EXPECT_TRUE (TextMatch::matches (ButtonLookRender::text (tinted, *c, false, false), expected,
                                     juce::Colours::transparentBlack, 2, c->getLocalBounds()));
}

TEST_F (FlatButtonLooks, ClickKeepsTheBaseColourDefaults)
{
    VkBrindle_CLAF_Common base;
    const int ids[] = {
        juce::TreeView::selectedItemBackgroundColourId, juce::TextButton::buttonColourId,
        juce::TextButton::buttonOnColourId, juce::ComboBox::buttonColourId, juce::TextEditor::outlineColourId,
        juce::TabbedButtonBar::tabOutlineColourId, juce::TabbedComponent::outlineColourId, juce::Slider::trackColourId,
        juce::Slider::thumbColourId, juce::BubbleComponent::backgroundColourId, juce::ScrollBar::thumbColourId,
    };

    // Each listed colour on the click look must equal the base look's, including both button
    // colours checked below.
    for (const auto id : ids)
        EXPECT_EQ (click.findColour (id), base.findColour (id)) << std::hex << id;

    EXPECT_EQ (click.findColour (juce::TextButton::buttonColourId), Colour (0xFFEEEEFFu));
    EXPECT_EQ (click.findColour (juce::TextButton::buttonOnColourId), Colour (0xFF000000u));
}

TEST_F (FlatButtonLooks, PanelShowsALightPanelScaledAboutTheIntegerCentreWhenOn)
{
    const Colour light (0xFFCFCFCFu);

    auto b = makeColouredButton (panel, 40, 20, true);
    auto image = ButtonLookRender::background (panel, *b, false, false);
    // When on, a light panel fills (2, 1, 36, 18), and black remains just outside it on every
    // side.
    EXPECT_EQ (ImageCompare::boxOfColour (image, light), R (2, 1, 36, 18));
    for (auto p : { P (1, 10), P (38, 10), P (20, 0), P (20, 19) })
        EXPECT_TRUE (PixelProbe::matches (image, p.x, p.y, juce::Colours::black)) << p.toString();

    // 41 x 21: scaled about (20, 10), so the light reaches 38.9 and 19.9, not 2.05 .. 38.95.
    b->setBounds (0, 0, 41, 21);
    image = ButtonLookRender::background (panel, *b, false, false);
    EXPECT_EQ (ImageCompare::boxOfColour (image, light), R (2, 1, 36, 18));
    EXPECT_TRUE (PixelProbe::matches (image, 1, 10, juce::Colours::black));
    // At 41 x 21 the light box is unchanged, but the right column is only partly covered. It must
    // differ from black by more than 16.
    EXPECT_FALSE (PixelProbe::matches (image, 38, 10, juce::Colours::black, 16)) << "the right edge is 0.9 light";

    b->setToggleState (false, juce::dontSendNotification);
    image = ButtonLookRender::background (panel, *b, false, false);
    // When off, the interior is all black and ink still covers the whole 41 x 21.
    EXPECT_TRUE (PixelProbe::allMatch (image, { 2, 2, 37, 17 }, juce::Colours::black));
    EXPECT_EQ (PixelProbe::inkBox (image), R (0, 0, 41, 21));
}

TEST_F (FlatButtonLooks, PanelAndOutlinedCaptionsFollowTextAndLook)
{
    setColours (panel, offColour, onColour, lookTextOff, lookTextOn);
    setColours (outlined, offColour, onColour, lookTextOff, lookTextOn);

    struct Case { const char* what; juce::LookAndFeel* look; int w, h; bool on; const char* text; juce::Font font; juce::uint32 colour; };
    // A panel that is off ignores the look's off-text colour and uses 0xFF777777. The outlined
    // caption font depends on the button width, 13.6 at 30 px and 12.0 at 50 px, not on the text.
    const Case cases[] = {
        { "panel on", &panel, 40, 20, true, "P", font ("Robot Bold", 16.6f), lookTextOn },
        { "panel off", &panel, 40, 20, false, "P", font ("Robot Bold", 16.6f), 0xFF777777u },
        { "outlined <", &outlined, 30, 20, false, "<", font ("Robot Medium", 13.6f), lookTextOff },
        { "outlined >", &outlined, 30, 20, true, ">", font ("Robot Medium", 13.6f), lookTextOn },
        { "outlined word", &outlined, 50, 20, false, "Go", font ("Robot Medium", 12.0f), lookTextOff },
        { "outlined <<", &outlined, 50, 20, false, "<<", font ("Robot Medium", 12.0f), lookTextOff },
    };

    for (const auto& c : cases)
    {
        auto b = makeColouredButton (*c.look, c.w, c.h, c.on, c.text);
        const ExpectedText caption { c.text, c.font, { 0, 0, c.w, c.h }, juce::Justification::centred, 1, 0.3f, Colour (c.colour) };
        EXPECT_TRUE (TextMatch::matches (ButtonLookRender::text (*c.look, *b, false, false), caption,
                                         juce::Colours::transparentBlack))
            << c.what;
    }
}

TEST_F (FlatButtonLooks, OutlinedFaceIsTwoPixelsInFromEachSideFramedDark)
{
    for (const bool on : { false, true })
    {
        auto b = makeColouredButton (outlined, 40, 20, on);
        const auto image = ButtonLookRender::background (outlined, *b, false, false);
        // The face spans x 2..37 over the full height: 40 - 2 * 2 = 36 wide.
        EXPECT_EQ (PixelProbe::inkBox (image), R (2, 0, 36, 20)) << on;
        // The interior keeps the off colour even when the button is on.
        EXPECT_TRUE (PixelProbe::allMatch (image, { 3, 1, 34, 18 }, Colour (offColour))) << on;

        for (auto p : { P (2, 0), P (2, 10), P (37, 10), P (20, 0), P (20, 19), P (37, 19) })
            EXPECT_TRUE (PixelProbe::matches (image, p.x, p.y, Colour (0xFF242424u))) << p.toString();
    }

    // Widths up to 4 leave no room for the two 2 px margins, so nothing is drawn.
    for (const int w : { 0, 1, 3, 4 })
    {
        auto b = makeColouredButton (outlined, w, 20, false);
        EXPECT_EQ (PixelProbe::inkCount (ButtonLookRender::background (outlined, *b, false, false)), 0) << w;
    }

    auto narrow = makeColouredButton (outlined, 5, 20, false);
    // At 5 px wide, only the single column at x = 2 remains.
    EXPECT_EQ (PixelProbe::inkBox (ButtonLookRender::background (outlined, *narrow, false, false)), R (2, 0, 1, 20));
}
} // namespace
