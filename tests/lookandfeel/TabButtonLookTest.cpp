/*
 * Checks the two tab-button looks, rounded and flat, by drawing button captions and backgrounds on
 * their own into offscreen images and probing the pixels. Both looks get distinct text colours,
 * while each test button carries red text colours. A caption that matches the expected colour
 * therefore shows that it was taken from the look, or from a fixed grey, and never from the
 * button. Table-driven cases cover caption font, size, area and colour, how narrow a button can be
 * before nothing is drawn, the rounded body's gradient and alpha, and the flat body's inset fill
 * and bottom line.
 */
#include <gtest/gtest.h>

#include <memory>

#include "lookandfeel/VkBrindle_CLAF_FlatTabButton.h"
#include "lookandfeel/VkBrindle_CLAF_TabButton.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"
#include "support/gui/TextMatch.h"

namespace
{
using TB = juce::TextButton;

// These two colours appear nowhere else, so a caption matching one of them proves which look
// colour was used.
const juce::Colour onColourOnLook { 0xFF20C040u }, offColourOnLook { 0xFF4050E0u };

class TabButtonLooks : public ::testing::Test
{
protected:
    VkBrindle_CLAF_TabButton rounded;
    VkBrindle_CLAF_FlatTabButton flat;
    // Only the rounded look is installed as the default; the flat look is used only by passing it
    // in directly.
    ScopedDefaultLook installed { rounded };

    void SetUp() override
    {
        // Both looks get the same text colours, so differences between them in the cases below
        // come from the looks' own rules.
        for (juce::LookAndFeel* look : { (juce::LookAndFeel*) &rounded, (juce::LookAndFeel*) &flat })
        {
            look->setColour (TB::textColourOnId, onColourOnLook);
            look->setColour (TB::textColourOffId, offColourOnLook);
        }
    }

    static std::unique_ptr<TB> makeButton (const juce::String& text, int w, int h)
    {
        auto button = std::make_unique<TB> (text);
        button->setSize (w, h);
        // Colours on the button that the captions must not read.
        button->setColour (TB::textColourOnId, juce::Colours::red);
        // Red matches no expected caption colour, so reading the button's own colours would fail
        // every case.
        button->setColour (TB::textColourOffId, juce::Colours::red);
        return button;
    }

    // Draws only the caption, at the button's size, passing the hover and pressed flags straight
    // to the look.
    static juce::Image caption (juce::LookAndFeel& look, TB& button, bool over = false, bool down = false)
    {
        return OffscreenRender::call (button.getWidth(), button.getHeight(), [&] (juce::Graphics& g)
                                      { look.drawButtonText (g, button, over, down); });
    }

    // extraRows makes the image taller than the button, so anything a look draws just below the
    // button's height is captured.
    static juce::Image body (juce::LookAndFeel& look, juce::Button& button, juce::Colour background, int extraRows = 0)
    {
        return OffscreenRender::call (button.getWidth(), button.getHeight() + extraRows, [&] (juce::Graphics& g)
                                      { look.drawButtonBackground (g, button, background, false, false); });
    }
};

TEST_F (TabButtonLooks, CaptionSizeTypefaceAndColourFollowTextAndToggleStateOnly)
{
    // The rows show what the captions depend on: a lone ">" or "<" is drawn at 0.68 x 30 = 20.4 px
    // and other text at 0.6 x 30 = 18 px; "> " with a trailing space counts as other text.
    const struct
    {
        bool flatLook;
        const char* text;
        bool on, enabled, over;
        int w;
        bool connectedLeft;
        float height;
        juce::Rectangle<int> area;
        // Rounded captions that are off use the fixed 0xFFBBBBBB, not the look's off colour; flat
        // captions use the look's on or off colour. Enabled and hover never change the result.
        juce::uint32 colour;
    } cases[] = {
        { false, ">", false, true, false, 60, false, 0.68f * 30, { 9, 4, 42, 22 }, 0xFFBBBBBB },
        { false, "<", true, true, false, 60, false, 0.68f * 30, { 9, 4, 42, 22 }, 0xFF20C040 },
        { false, "> ", false, true, false, 60, false, 0.6f * 30, { 9, 4, 42, 22 }, 0xFFBBBBBB },
        { false, "Save", false, false, true, 60, false, 0.6f * 30, { 9, 4, 42, 22 }, 0xFFBBBBBB },
        { false, "Load", true, false, false, 60, true, 0.6f * 30, { 5, 4, 46, 22 }, 0xFF20C040 },
        { true, ">", false, true, false, 60, false, 0.68f * 30, { 9, 4, 42, 22 }, 0xFF4050E0 },
        { true, "> ", true, true, true, 60, false, 0.6f * 30, { 9, 4, 42, 22 }, 0xFF20C040 },
        { true, "Copy & Paste", false, false, false, 60, true, 0.6f * 30, { 5, 4, 46, 22 }, 0xFF4050E0 },
    };

    for (const auto& c : cases)
    {
        auto button = makeButton (c.text, c.w, 30);
        button->setToggleState (c.on, juce::dontSendNotification);
        button->setEnabled (c.enabled);
        // ConnectedOnLeft moves the caption area's left edge from 9 to 5 and widens it from 42 to
        // 46, as the rows with connectedLeft show.
        if (c.connectedLeft)
            button->setConnectedEdges (juce::Button::ConnectedOnLeft);

        juce::LookAndFeel& look = c.flatLook ? (juce::LookAndFeel&) flat : (juce::LookAndFeel&) rounded;
        // The over flag is passed as both hover and pressed, so the cases cover the rest state and
        // the hovered-and-pressed state.
        const auto image = caption (look, *button, c.over, c.over);
        // The rounded look is expected to draw in "Robot Bold" and the flat look in "Robot
        // Medium", both with the bold style.
        const ExpectedText expected { c.text, juce::Font (c.flatLook ? "Robot Medium" : "Robot Bold", c.height,
                                                          juce::Font::bold),
                                      c.area, juce::Justification::centred, 1, 0.5f, juce::Colour (c.colour) };

        EXPECT_TRUE (TextMatch::matches (image, expected, juce::Colours::transparentBlack, 2, image.getBounds()))
            << (c.flatLook ? "flat " : "rounded ") << "\"" << c.text << "\" on " << c.on;
    }
}

TEST_F (TabButtonLooks, NoCaptionWhenTheIndentsLeaveNoRoom)
{
    for (juce::LookAndFeel* look : { (juce::LookAndFeel*) &rounded, (juce::LookAndFeel*) &flat })
    {
        auto narrow = makeButton ("Save", 4, 30);
        // At 4 px wide the indents leave no positive room, so not a single pixel may be inked.
        EXPECT_EQ (PixelProbe::inkCount (caption (*look, *narrow)), 0);

        auto roomy = makeButton ("Save", 9, 30);   // indents 3 + 3 leave 3 px
        EXPECT_GT (PixelProbe::inkCount (caption (*look, *roomy)), 0);
    }
}

TEST_F (TabButtonLooks, RoundedBodyNeedsMoreThanOnePixelEachWay)
{
    // Either dimension of 1 px draws nothing; 2 px in both directions is enough for some ink.
    const struct { int w, h; bool drawn; } cases[] = {
        { 1, 30, false }, { 40, 1, false }, { 1, 1, false }, { 2, 30, true }, { 40, 2, true },
    };

    for (const auto& c : cases)
    {
        auto button = makeButton ("", c.w, c.h);
        EXPECT_EQ (PixelProbe::inkCount (body (rounded, *button, juce::Colour (0xFF808080u))) > 0, c.drawn)
            << c.w << "x" << c.h;
    }
}

TEST_F (TabButtonLooks, RoundedBodyHasASoftGradientAndFadesWhenDisabled)
{
    auto button = makeButton ("", 40, 40);
    const auto enabled = body (rounded, *button, juce::Colour (0xFF808080u));

    // Grey 0x80 from brighter (0.05) = 134 at the top to darker (0.1) = 116 at
    // the bottom; the framework's own would span 149 to 102.
    const auto top = PixelProbe::at (enabled, 20, 2), bottom = PixelProbe::at (enabled, 20, 37);
    EXPECT_NEAR (top.getRed(), 133, 2);
    EXPECT_NEAR (bottom.getRed(), 117, 2);
    // 0xE5 is 229, which is 255 x 0.9 rounded down.
    EXPECT_NEAR (PixelProbe::at (enabled, 20, 20).getAlpha(), 0xE5, 1);   // alpha x 0.9

    button->setEnabled (false);
    // Disabled, the body's alpha drops to about half, 0x80 = 128, within 1.
    EXPECT_NEAR (PixelProbe::at (body (rounded, *button, juce::Colour (0xFF808080u)), 20, 20).getAlpha(), 0x80, 1);
}

TEST_F (TabButtonLooks, FlatBodyFillsInsetBoxFromTheButtonsColoursWithItsLineOnRowH)
{
    // The flat look's own button colours are set to yellow so that a fill taken from the look,
    // rather than from the button, would be caught.
    flat.setColour (TB::buttonColourId, juce::Colours::yellow);
    flat.setColour (TB::buttonOnColourId, juce::Colours::yellow);

    for (const bool on : { false, true })
    {
        auto button = makeButton ("", 40, 20);
        button->setColour (TB::buttonColourId, juce::Colour (0xFF305070u));
        button->setColour (TB::buttonOnColourId, juce::Colour (0xFF703050u));
        button->setToggleState (on, juce::dontSendNotification);

        // The red background argument appears in no expectation, so the fill must ignore it.
        const auto image = body (flat, *button, juce::Colours::red, 1);   // one row taller than the button
        const auto fill = juce::Colour (on ? 0xFF703050u : 0xFF305070u);

        // A 40 px wide button is filled 2 px in from each side, x = 2 to 37, over all 20 of its
        // rows.
        EXPECT_TRUE (PixelProbe::allMatch (image, { 2, 0, 36, 20 }, fill)) << "on " << on;
        // Row 20, one below the button's last row, carries a grey line across the same 36 px span.
        EXPECT_TRUE (PixelProbe::allMatch (image, { 2, 20, 36, 1 }, juce::Colour (0xFF6B6B6Bu))) << "on " << on;
        // The 2 px margins on each side stay empty over all 21 rows, the extra line row included.
        EXPECT_EQ (PixelProbe::inkCount (image, { 0, 0, 2, 21 }) + PixelProbe::inkCount (image, { 38, 0, 2, 21 }), 0);
    }

    // With 2 px insets on each side, widths up to 4 leave no fill width, so nothing is drawn, not
    // even the line below.
    for (const int w : { 0, 1, 3, 4 })
    {
        auto narrow = makeButton ("", w, 20);
        EXPECT_EQ (PixelProbe::inkCount (body (flat, *narrow, juce::Colours::red, 1)), 0) << "width " << w;
    }
}
} // namespace
