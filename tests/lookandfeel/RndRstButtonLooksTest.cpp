/*
 * Checks the lane-toggle and step-button looks by painting a TextButton headless through
 * ButtonLookPaint and probing the face, the ground and the caption. Every test attaches the same
 * four owner colours. The ground colour is one the owner never sets, so it marks the pixels the
 * look paints outside the face. The step look switches on the button's exact name, so those tests
 * build the button with a name and set its text separately.
 */
#include <gtest/gtest.h>

#include "lookandfeel/VkBrindle_CLAF_Common.h"
#include "lookandfeel/VkBrindle_CLAF_PanelRndRstButton.h"
#include "lookandfeel/VkBrindle_CLAF_RndRstButton.h"
#include "support/gui/ButtonLookPaint.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"
#include "support/gui/TextMatch.h"

// This file's own names, apart from those of the files compiled with it.
namespace rnd_rst_button_looks_test
{

namespace
{
using State = ButtonLookPaint::State;
using namespace ButtonLookPaint::States;
using juce::TextButton;

const juce::Colour body (0xFF404040u);      // buttonColourId
const juce::Colour onFace (0xFFE0A020u);    // buttonOnColourId
const juce::Colour textOff (0xFF20C040u);   // textColourOffId
const juce::Colour textOn (0xFFF0F0F0u);    // textColourOnId
// The dark ground the lane-toggle look paints around its face. It is not among the colours passed
// to attach.
const juce::Colour ground (0xFF121212u);
const ButtonLookPaint::Colours colours { body, onFace, textOff, textOn };

class RndRstButtonLooks : public ::testing::Test
{
protected:
    VkBrindle_CLAF_Common fonts;
    ScopedDefaultLook installed { fonts };
};

// Lane toggles

TEST_F (RndRstButtonLooks, LaneToggleFaceInsetIsFivePercentOfTheWidthAndEightOfTheHeight)
{
    VkBrindle_CLAF_PanelRndRstButton look;
    // The inset is 5% of the width on the sides and 8% of the height above and below. 100x50 gives
    // 5 and 4, 100x100 gives 5 and 8, and 40x20 gives 2 and 1.6, which is drawn as 2.
    const struct { int w, h; juce::Rectangle<int> face; } cases[] = {
        { 40, 20, { 2, 2, 36, 16 } },
        { 100, 50, { 5, 4, 90, 42 } },
        { 100, 100, { 5, 8, 90, 84 } },
    };

    for (auto c : cases)
    {
        TextButton button ("R");
        ButtonLookPaint::attach (button, look, c.w, c.h, colours);
        const auto image = ButtonLookPaint::background (look, button);
        const auto f = c.face;

        // The face check skips two rows at the face's top and bottom. The four bands around the
        // face must be all ground.
        EXPECT_TRUE (PixelProbe::allMatch (image, { f.getX(), f.getY() + 2, f.getWidth(), f.getHeight() - 4 }, body)) << c.w << "x" << c.h;
        EXPECT_TRUE (PixelProbe::allMatch (image, { 0, 0, c.w, f.getY() }, ground)) << c.w << "x" << c.h;
        EXPECT_TRUE (PixelProbe::allMatch (image, { 0, f.getBottom(), c.w, c.h - f.getBottom() }, ground)) << c.w << "x" << c.h;
        EXPECT_TRUE (PixelProbe::allMatch (image, { 0, 0, f.getX(), c.h }, ground)) << c.w << "x" << c.h;
        EXPECT_TRUE (PixelProbe::allMatch (image, { f.getRight(), 0, c.w - f.getRight(), c.h }, ground)) << c.w << "x" << c.h;
    }
}

TEST_F (RndRstButtonLooks, LaneToggleFaceFollowsThePressedArgumentAndCaptionTheDownState)
{
    // The hover argument is not its hover source (the pointer is, on screen).
    VkBrindle_CLAF_PanelRndRstButton look;
    TextButton button ("R");
    ButtonLookPaint::attach (button, look, 40, 20, colours);

    // Only the pressed argument turns the face on, and only the down state turns the caption on.
    // Hover and the toggle change neither.
    const struct { const char* what; State state; juce::Colour face, caption; } cases[] = {
        { "idle", idle, body, textOff },
        { "hover argument", overArgument, body, textOff },
        { "pressed argument", downArgument, onFace, textOff },
        { "down state", downState, body, textOn },
        { "on", toggledOn, body, textOff },
    };

    for (const auto& c : cases)
    {
        const auto background = ButtonLookPaint::background (look, button, c.state);
        // (3, 10) lies inside the 40x20 face, which starts at x = 2.
        EXPECT_TRUE (PixelProbe::matches (background, 3, 10, c.face)) << c.what;

        // 14 is 0.7 of the 20 px height.
        const ExpectedText caption { "R", juce::Font ("Robot Bold", 14.0f, juce::Font::bold), { 0, 0, 40, 20 },
                                     juce::Justification::centred, 1, 0.3f, c.caption };
        EXPECT_TRUE (TextMatch::matches (ButtonLookPaint::paint (look, button, c.state), caption, background)) << c.what;
    }
}

// Step buttons

TEST_F (RndRstButtonLooks, StepButtonBodyFollowsDownStateHoverAndName)
{
    VkBrindle_CLAF_RndRstButton look;

    // 0xFF404040 overlaid with white at alpha 0.15 (38) gives 93 per channel;
    // brighter (0.15) gives 255 - trunc (162 / 1.15) = 115.
    const juce::Colour hovered (0xFF737373u);

    // The body follows the down state, not the pressed argument or the toggle. The exact name
    // "RndRst Button Small" leaves the body transparent until down. Any other name, lower case
    // included, draws the plain body.
    const struct { const char* name; const char* what; State state; juce::Colour colour; } cases[] = {
        { "RndRst Button", "idle", idle, body },
        { "RndRst Button", "hover argument", overArgument, hovered },
        { "RndRst Button", "down state", downState, onFace },
        { "RndRst Button", "pressed argument", downArgument, body },
        { "RndRst Button", "on", toggledOn, body },
        { "anything", "idle", idle, body },
        { "RndRst Button Small", "idle", idle, juce::Colours::transparentBlack },
        { "RndRst Button Small", "hover argument", overArgument, juce::Colours::transparentBlack },
        { "RndRst Button Small", "pressed argument", downArgument, juce::Colours::transparentBlack },
        { "RndRst Button Small", "down state", downState, onFace },
        { "rndrst button small", "idle", idle, body },
    };

    for (const auto& c : cases)
    {
        TextButton button (c.name, {});
        button.setButtonText ("R");
        ButtonLookPaint::attach (button, look, 30, 20, colours);

        // The framework's path fill leaves the last column a little translucent.
        const auto image = ButtonLookPaint::background (look, button, c.state);
        EXPECT_TRUE (PixelProbe::allMatch (image, { 0, 0, 29, 20 }, c.colour, 1)) << "\"" << c.name << "\", " << c.what;
    }
}

TEST_F (RndRstButtonLooks, StepButtonCaptionIsIndentedForBothNamesAndDrawnInEveryState)
{
    VkBrindle_CLAF_RndRstButton look;

    // Both variants place the same caption in the area (7, 4, 16, 12), which leaves 7 px on each
    // side of 30 and 4 px above and below 20. Only the colour changes, to the on text when down.
    for (const char* name : { "RndRst Button", "RndRst Button Small" })
        for (auto state : { idle, downState })
        {
            TextButton button (name, {});
            button.setButtonText ("C");
            ButtonLookPaint::attach (button, look, 30, 20, colours);

            // 0.85 * 20 = 17 px; indents min (roundToInt (10.2), 2 + 10 / 2) = 7.
            const ExpectedText caption { "C", juce::Font ("Robot Bold", 17.0f, juce::Font::bold), { 7, 4, 16, 12 },
                                         juce::Justification::centred, 1, 0.3f, state.downState ? textOn : textOff };
            EXPECT_TRUE (TextMatch::matches (ButtonLookPaint::paint (look, button, state), caption,
                                             ButtonLookPaint::background (look, button, state), 2, { 0, 0, 30, 20 }))
                << name << (state.downState ? ", down" : ", idle");
        }
}

TEST_F (RndRstButtonLooks, StepButtonTooNarrowForItsIndentsHasNoCaption)
{
    VkBrindle_CLAF_RndRstButton look;
    TextButton button ("RndRst Button", {});
    button.setButtonText ("R");
    // 8 px of width leaves no room once the indents are taken, so neither state puts any ink in
    // the caption image.
    ButtonLookPaint::attach (button, look, 8, 12, colours);

    EXPECT_EQ (PixelProbe::inkCount (ButtonLookPaint::text (look, button, idle)), 0);
    EXPECT_EQ (PixelProbe::inkCount (ButtonLookPaint::text (look, button, downState)), 0);
}
} // namespace
} // namespace rnd_rst_button_looks_test
