/*
 * Tests that VKBrindle_CustomLookAndFeel, installed as the default look, draws plain text buttons
 * and sizes alert-window fonts as expected. The fixture puts the caption colours on the look, and
 * button() gives each button its own body colours. Each test renders a button offscreen and checks
 * the expected text over the body colour, single pixels, or a whole image. The alert tests read
 * the fonts straight from each look; overriding only the alert button height shows that every font
 * height scales with it.
 */
#include <optional>

#include <gtest/gtest.h>

#include "lookandfeel/VKBrindle_CustomLookAndFeel.h"
#include "lookandfeel/VkCLAF_AlertWindow.h"
#include "support/gui/ImageDiff.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"
#include "support/gui/TextMatch.h"

namespace
{
using juce::Colour;
using R = juce::Rectangle<int>;

// Body colours go on each button, while caption colours go on the look. The tests can then tell
// whether the button's or the look's colour was used.
const Colour body (0xFF2A3B4Cu), bodyOn (0xFF5060D0u), captionOff (0xFFF0E0D0u), captionOn (0xFF10FF20u);

class EditorDefaultLook : public ::testing::Test
{
protected:
    // Declared before installed, so the look exists before it is installed and is destroyed after
    // it is removed.
    VKBrindle_CustomLookAndFeel look;
    ScopedDefaultLook installed { look };

    EditorDefaultLook()
    {
        look.setColour (juce::TextButton::textColourOffId, captionOff);
        look.setColour (juce::TextButton::textColourOnId, captionOn);
    }

    /** A plain text button with no look of its own, drawn by the default look. */
    static std::unique_ptr<juce::TextButton> button (const juce::String& text)
    {
        auto b = std::make_unique<juce::TextButton> (text);
        b->setColour (juce::TextButton::buttonColourId, body);
        b->setColour (juce::TextButton::buttonOnColourId, bodyOn);
        return b;
    }

    // Caption height is three quarters of a 30 px button: 0.75 * 30 = 22.5.
    static ExpectedText caption (const juce::String& text, R area, Colour colour = captionOff)
    {
        return { text, juce::Font ("Robot Medium", 22.5f, juce::Font::bold), area, juce::Justification::centred, 1,
                 0.0f, colour };
    }
};

TEST_F (EditorDefaultLook, CaptionIsThreeQuartersOfTheHeightInsideTheClassicIndents)
{
    // A 100 px button keeps a 9 px indent on each side: 100 - 18 = 82. Joined on the left, the
    // left indent shrinks to 5 and the width grows to 86. At 4 px wide no caption fits, so only
    // the body may show.
    const struct { const char* text; int w; bool connectedLeft; std::optional<R> area; } cases[] = {
        { "Save", 100, false, R (9, 4, 82, 22) },
        { "Save", 100, true, R (5, 4, 86, 22) },
        { "Overwrite the preset file now", 100, false, R (9, 4, 82, 22) },   // squeezed or cut, one line
        { "Save", 4, false, std::nullopt },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.text) + " " + juce::String (c.w) + (c.connectedLeft ? " connected" : ""));
        auto b = button (c.text);
        if (c.connectedLeft)
            b->setConnectedEdges (juce::Button::ConnectedOnLeft);

        // Every case renders 30 px high, which is what the 22.5 caption height and the 4..26
        // vertical band assume.
        const auto image = OffscreenRender::component (*b, c.w, 30);

        if (! c.area)
        {
            // With no room for text, every pixel must be the plain body colour.
            EXPECT_TRUE (PixelProbe::allMatch (image, image.getBounds(), body));
            continue;
        }

        EXPECT_TRUE (TextMatch::matches (image, caption (c.text, *c.area), body, 2, image.getBounds()));
    }
}

TEST_F (EditorDefaultLook, ToggledOnButtonUsesItsOnColourAndTheLooksOnCaption)
{
    auto b = button ("Mute");
    b->setClickingTogglesState (true);
    b->setToggleState (true, juce::dontSendNotification);

    const auto image = OffscreenRender::component (*b, 100, 30);
    // A toggled-on button must use bodyOn for the body and the look's captionOn for the text.
    EXPECT_TRUE (TextMatch::matches (image, caption ("Mute", { 9, 4, 82, 22 }, captionOn), bodyOn, 2,
                                     image.getBounds()));
}

TEST_F (EditorDefaultLook, CaptionColourSetOnTheButtonIsIgnored)
{
    auto b = button ("Save");
    // The look's own caption colours must win over these red and blue button colours.
    b->setColour (juce::TextButton::textColourOffId, Colour (0xFFFF0000u));
    b->setColour (juce::TextButton::textColourOnId, Colour (0xFF0000FFu));

    const auto image = OffscreenRender::component (*b, 100, 30);
    EXPECT_TRUE (TextMatch::matches (image, caption ("Save", { 9, 4, 82, 22 }), body, 2, image.getBounds()));
}

TEST_F (EditorDefaultLook, HoverPressAndDisablingChangeNothing)
{
    auto b = button ("Load");
    // The size-less renders below use the button's own bounds, so they are set first.
    b->setBounds (0, 0, 100, 30);
    const auto idle = OffscreenRender::component (*b);

    const auto same = [&] (const char* what)
    {
        EXPECT_TRUE (ImageDiff::same (OffscreenRender::component (*b), idle)) << what;
    };

    b->setState (juce::Button::buttonOver);
    same ("hover");
    b->setState (juce::Button::buttonDown);
    same ("press");
    // The button goes back to normal before it is disabled, so the last image tests disabling
    // alone.
    b->setState (juce::Button::buttonNormal);
    b->setEnabled (false);
    same ("disabled");
}

class TallButtons : public VKBrindle_CustomLookAndFeel
{
public:
    // Raises the alert button height from 28 to 40, so the font heights below must scale with it.
    int getAlertWindowButtonHeight() override { return 40; }
};

class TallAlertButtons : public VkCLAF_AlertWindow
{
public:
    int getAlertWindowButtonHeight() override { return 40; }
};

TEST_F (EditorDefaultLook, AlertFontsAreFractionsOfTheButtonHeight)
{
    VkCLAF_AlertWindow alert;
    TallButtons tallDefault;
    TallAlertButtons tallAlert;

    // Fonts are fractions of the button height. At 28 px: title 0.4 * 28 = 11.2, other 0.5 * 28 =
    // 14.0, message 0.7 * 28 = 19.6 on the default look and 0.8 * 28 = 22.4 on the alert look. At
    // 40 px these become 16, 20, 28 and 32.
    const struct { const char* name; juce::LookAndFeel& lf; const char* face; float title, message, other; } cases[] = {
        { "default look", look, "Robot Medium", 11.2f, 19.6f, 14.0f },
        { "alert look", alert, "Robot Bold", 11.2f, 22.4f, 14.0f },
        { "default look, 40 px buttons", tallDefault, "Robot Medium", 16.0f, 28.0f, 20.0f },
        { "alert look, 40 px buttons", tallAlert, "Robot Bold", 16.0f, 32.0f, 20.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const juce::Font fonts[] = { c.lf.getAlertWindowTitleFont(), c.lf.getAlertWindowMessageFont(),
                                     c.lf.getAlertWindowFont() };
        const float heights[] = { c.title, c.message, c.other };

        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ (fonts[i].getTypefaceName(), c.face);
            EXPECT_TRUE (fonts[i].isBold());
            EXPECT_NEAR (fonts[i].getHeight(), heights[i], 1.0e-4f);
        }
    }
}

TEST_F (EditorDefaultLook, AlertWindowsKeepTheClassicFlagsAndButtonHeight)
{
    VkCLAF_AlertWindow alert;

    for (juce::LookAndFeel* lf : { (juce::LookAndFeel*) &look, (juce::LookAndFeel*) &alert })
    {
        EXPECT_EQ (lf->getAlertBoxWindowFlags(), 257);
        // 28 is the base height that the fractions in the test above are measured against.
        EXPECT_EQ (lf->getAlertWindowButtonHeight(), 28);
    }
}
} // namespace
