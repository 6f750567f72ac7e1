/*
 * Paints the panic, re-trigger, slave and copy-and-paste push-button looks headless through
 * ButtonLookPaint, then checks their pixels and captions against sizes derived from the button's
 * dimensions. Each test attaches a look, a size and the four owner colours to a TextButton. It
 * then renders the background, the caption or both for a chosen State and probes the resulting
 * image. The fixture holds a VkBrindle_CLAF_Common inside a ScopedDefaultLook for the whole of
 * each test. Every owner colour is distinct, so a matching pixel shows which colour the look
 * chose.
 */
#include <gtest/gtest.h>

#include "lookandfeel/VkBrindle_CLAF_Common.h"
#include "lookandfeel/VkBrindle_CLAF_ReTrigButton.h"
#include "lookandfeel/VkBrindle_CLAF_SlaveButton.h"
#include "lookandfeel/VkCLAF_CopyPastePushButton.h"
#include "lookandfeel/VkCLAF_MidiPanicButton.h"
#include "support/gui/ButtonLookPaint.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"
#include "support/gui/TextMatch.h"

// This file's own names, apart from those of the files compiled with it.
namespace push_button_looks_test
{

namespace
{
using State = ButtonLookPaint::State;
using namespace ButtonLookPaint::States;
using juce::TextButton;

// Colours the owner sets on the button; each appears nowhere else.
const juce::Colour rim (0xFF3060A0u);       // buttonColourId
const juce::Colour onFace (0xFFE0A020u);    // buttonOnColourId
const juce::Colour textOff (0xFF20C040u);   // textColourOffId
const juce::Colour textOn (0xFFF0F0F0u);    // textColourOnId
// Not passed to attach. The panic look paints this itself, in the strip below the face and over
// the whole body of very short buttons.
const juce::Colour panicBody (0xFF2B2B2Bu);
// Ordered as ButtonLookPaint::Colours takes them. Every test in this file passes this same set to
// attach.
const ButtonLookPaint::Colours colours { rim, onFace, textOff, textOn };

class PushButtonLooks : public ::testing::Test
{
protected:
    VkBrindle_CLAF_Common fonts;
    // Declared after fonts, so it is built after fonts and torn down before it.
    ScopedDefaultLook installed { fonts };

    // face lies on ground: its edge pixels (mid-edge, clear of the rounded
    // corners) have the face colour, the pixels just outside the ground's.
    static void expectFace (const juce::Image& image, juce::Rectangle<int> face, juce::Colour faceColour,
                            juce::Colour ground, const std::string& what)
    {
        // Probes the midpoints of the four edges. getRight and getBottom are one past the face, so
        // the inside probe on those sides sits one pixel back. For a 100x30 button inset 5, the
        // face is (5, 5, 90, 20) and the left pair is (5, 15) inside and (4, 15) outside.
        const auto cx = face.getCentreX();
        const auto cy = face.getCentreY();
        const struct { int x, y; bool inside; } probes[] = {
            { face.getX(), cy, true }, { face.getX() - 1, cy, false },
            { face.getRight() - 1, cy, true }, { face.getRight(), cy, false },
            { cx, face.getY(), true }, { cx, face.getY() - 1, false },
            { cx, face.getBottom() - 1, true }, { cx, face.getBottom(), false },
        };

        for (auto p : probes)
            EXPECT_TRUE (PixelProbe::matches (image, p.x, p.y, p.inside ? faceColour : ground))
                << what << ", face " << face.toString() << ", pixel (" << p.x << ", " << p.y << ")";
    }
};

// Panic

TEST_F (PushButtonLooks, PanicFaceLeavesADarkStripOfThreePercentButAtLeastTwoPixels)
{
    VkCLAF_MidiPanicButton look;
    // Strip rows are 3% of the height, never fewer than 2. A height of 30 gives 0.9 and 66 gives
    // 1.98, both raised to 2, while 100 gives 3 and 200 gives 6.
    const struct { int h, strip; } cases[] = { { 30, 2 }, { 66, 2 }, { 100, 3 }, { 200, 6 } };

    for (auto c : cases)
    {
        TextButton button ("Panic");
        ButtonLookPaint::attach (button, look, 60, c.h, colours);

        const auto rest = ButtonLookPaint::background (look, button, idle);
        // The last face row sits just above the strip and shows the rim at rest. For height 100
        // that is row 96, and rows 97 to 99 are the strip.
        EXPECT_TRUE (PixelProbe::matches (rest, 30, c.h - c.strip - 1, rim)) << "height " << c.h;
        // The strip spans x = 2 to 57 across the bottom of the 60 px button.
        EXPECT_TRUE (PixelProbe::allMatch (rest, { 2, c.h - c.strip, 56, c.strip }, panicBody)) << "height " << c.h;

        // Pressing fills the face with the on colour but leaves the strip dark.
        const auto pressed = ButtonLookPaint::background (look, button, downArgument);
        EXPECT_TRUE (PixelProbe::matches (pressed, 30, c.h - c.strip - 1, onFace)) << "height " << c.h;
        EXPECT_TRUE (PixelProbe::matches (pressed, 30, c.h - c.strip, panicBody)) << "height " << c.h;
    }
}

TEST_F (PushButtonLooks, PanicOneOrTwoPixelsHighHasNoFaceAndNoCaption)
{
    VkCLAF_MidiPanicButton look;

    // Both heights are at or below the two-pixel minimum strip, so no rows are left for a face.
    // Even pressed, only the body colour shows and the caption draws no ink.
    for (int h : { 1, 2 })
    {
        TextButton button ("Panic");
        ButtonLookPaint::attach (button, look, 60, h, colours);

        EXPECT_TRUE (PixelProbe::allMatch (ButtonLookPaint::background (look, button, downArgument), { 2, 0, 56, h }, panicBody))
            << "height " << h;
        EXPECT_EQ (PixelProbe::inkCount (ButtonLookPaint::text (look, button, downArgument)), 0) << "height " << h;
    }
}

TEST_F (PushButtonLooks, PanicCaptionTakesTheLooksOwnColourAndIgnoresEveryHeadlessSource)
{
    VkCLAF_MidiPanicButton look;
    // Set on the look, not the button. The caption must use the look's off colour in every state,
    // even when down or toggled on.
    const juce::Colour lookTextOff (0xFFD04040u);
    look.setColour (TextButton::textColourOffId, lookTextOff);
    look.setColour (TextButton::textColourOnId, juce::Colour (0xFF4040D0u));

    TextButton button ("Panic");
    ButtonLookPaint::attach (button, look, 60, 30, colours);   // the button's own text colours must be ignored

    for (auto state : { idle, overArgument, downArgument, downState, toggledOn })
    {
        // 21 is 0.7 of the 30 px height, and the area stops at row 28, above the 2 px strip a 30
        // px button gets.
        const ExpectedText caption { "Panic", juce::Font ("Robot Bold", 21.0f, juce::Font::bold), { 0, 0, 60, 28 },
                                     juce::Justification::centred, 1, 0.5f, lookTextOff };
        EXPECT_TRUE (TextMatch::matches (ButtonLookPaint::paint (look, button, state), caption,
                                         ButtonLookPaint::background (look, button, state)))
            << ButtonLookPaint::describe (state);
    }
}

// Re-trigger and slave

TEST_F (PushButtonLooks, ReTrigAndSlaveFaceInsetFollowsTheWidthOnly)
{
    VkBrindle_CLAF_ReTrigButton reTrig;
    VkBrindle_CLAF_SlaveButton slave;
    // The inset is 5% of the width, truncated: 59 gives 2.95 and stays 2, 60 gives 3 and 140 gives
    // 7. None of the three heights may change it.
    const struct { int w, inset; } widths[] = { { 40, 2 }, { 59, 2 }, { 60, 3 }, { 100, 5 }, { 140, 7 } };

    for (auto c : widths)
        for (int h : { 20, 30, 60 })
        {
            // The face is inset by the same width-derived amount on all four sides, so its height
            // shrinks by twice the inset just as its width does.
            const juce::Rectangle<int> face (c.inset, c.inset, c.w - 2 * c.inset, h - 2 * c.inset);
            const auto size = std::to_string (c.w) + "x" + std::to_string (h);

            TextButton a ("ReTrig");
            ButtonLookPaint::attach (a, reTrig, c.w, h, colours);
            // The re-trigger face shows the on colour even when idle.
            expectFace (ButtonLookPaint::background (reTrig, a, idle), face, onFace, rim, "re-trigger " + size);

            TextButton b ("Slave");
            ButtonLookPaint::attach (b, slave, c.w, h, colours);
            expectFace (ButtonLookPaint::background (slave, b, toggledOn), face, onFace, rim, "slave on " + size);
            // An off slave face is drawn in the rim colour, so every probe, inside and outside,
            // must read the rim.
            expectFace (ButtonLookPaint::background (slave, b, idle), face, rim, rim, "slave off " + size);
        }
}

TEST_F (PushButtonLooks, ReTrigIgnoresEveryHeadlessSource)
{
    // Only a mouse held on the button changes it (shown on screen).
    VkBrindle_CLAF_ReTrigButton look;
    TextButton button ("ReTrig");
    ButtonLookPaint::attach (button, look, 100, 30, colours);

    for (auto state : { idle, overArgument, downArgument, downState, toggledOn })
    {
        const auto background = ButtonLookPaint::background (look, button, state);
        // (7, 7) lies inside the face, which is inset 5 on a 100 px button. That pixel keeps the
        // on colour whatever the state says.
        EXPECT_TRUE (PixelProbe::matches (background, 7, 7, onFace)) << ButtonLookPaint::describe (state);

        // 18.3 is 0.61 of 30, the same ratio that gives 15.25 on the 25 px buttons in the next
        // test. The caption keeps the on text colour in every state.
        const ExpectedText caption { "ReTrig", juce::Font ("Robot Bold", 18.3f, juce::Font::bold), { 0, 0, 100, 30 },
                                     juce::Justification::centred, 1, 0.3f, textOn };
        EXPECT_TRUE (TextMatch::matches (ButtonLookPaint::paint (look, button, state), caption, background)) << ButtonLookPaint::describe (state);
    }
}

TEST_F (PushButtonLooks, ReTrigCaptionIsLargerForSaveAndLoadOnly)
{
    VkBrindle_CLAF_ReTrigButton look;
    // Only the exact texts "Save" and "Load" get 18, which is 0.72 of 25. A lower-case letter or a
    // trailing space falls back to 15.25.
    const struct { const char* text; float height; } cases[] = {
        { "Save", 18.0f }, { "Load", 18.0f }, { "ReTrig", 15.25f }, { "save", 15.25f }, { "Load ", 15.25f },
    };

    for (auto c : cases)
    {
        TextButton button (c.text);
        ButtonLookPaint::attach (button, look, 80, 25, colours);

        const ExpectedText caption { c.text, juce::Font ("Robot Bold", c.height, juce::Font::bold), { 0, 0, 80, 25 },
                                     juce::Justification::centred, 1, 0.3f, textOn };
        EXPECT_TRUE (TextMatch::matches (ButtonLookPaint::paint (look, button), caption,
                                         ButtonLookPaint::background (look, button)))
            << "\"" << c.text << "\"";
    }
}

TEST_F (PushButtonLooks, SlaveCaptionSizeInWholePixelsAndColourFollowTheToggle)
{
    VkBrindle_CLAF_SlaveButton look;
    // Sizes are whole pixels. Only the exact text "Custom" gets the larger size: "custom" gets the
    // same 20 as "Slave" at 30 px.
    const struct { int h; const char* text; bool on; float height; } cases[] = {
        { 20, "Custom", true, 17.0f }, { 20, "Slave", false, 14.0f },
        { 30, "Custom", false, 26.0f }, { 30, "Slave", true, 20.0f }, { 30, "custom", true, 20.0f },
    };

    for (auto c : cases)
    {
        TextButton button (c.text);
        ButtonLookPaint::attach (button, look, 80, c.h, colours);
        // Only the last flag, the toggle, is set, so hover and press play no part in these cases.
        const State state { false, false, false, c.on };

        const ExpectedText caption { c.text, juce::Font ("Robot Bold", c.height, juce::Font::bold), { 0, 0, 80, c.h },
                                     juce::Justification::centred, 1, 0.3f, c.on ? textOn : textOff };
        EXPECT_TRUE (TextMatch::matches (ButtonLookPaint::paint (look, button, state), caption,
                                         ButtonLookPaint::background (look, button, state)))
            << "\"" << c.text << "\" " << c.h << " px high, on " << c.on;
    }
}

TEST_F (PushButtonLooks, SlaveFrameOffAndNotHoveredIsTheRim)
{
    VkBrindle_CLAF_SlaveButton look;
    TextButton button ("Slave");
    ButtonLookPaint::attach (button, look, 80, 30, colours);

    // Neither the pressed argument nor the down state brings up a frame, so all four one-pixel
    // edges must stay the rim.
    for (auto state : { idle, downArgument, downState })
    {
        const auto image = ButtonLookPaint::background (look, button, state);

        for (auto edge : { juce::Rectangle<int> (0, 0, 80, 1), juce::Rectangle<int> (0, 29, 80, 1),
                           juce::Rectangle<int> (0, 0, 1, 30), juce::Rectangle<int> (79, 0, 1, 30) })
            EXPECT_TRUE (PixelProbe::allMatch (image, edge, rim)) << ButtonLookPaint::describe (state) << ", edge " << edge.toString();
    }
}

TEST_F (PushButtonLooks, SlaveFrameShowsOnStateAndHover)
{
    // Over a transparent rim each frame's alpha byte reads exactly (0.7
    // rounded would give 0xB2 where the frame needs 0xB3).
    VkBrindle_CLAF_SlaveButton look;
    TextButton button ("Slave");
    ButtonLookPaint::attach (button, look, 80, 30, colours);
    // With a transparent rim, the edge pixels show the frame colour alone, with nothing beneath it
    // to blend with.
    button.setColour (TextButton::buttonColourId, juce::Colours::transparentBlack);

    const auto onFrame = juce::Colour (0xB3F0F0F0u);   // textColourOnId at 0xB3
    const auto hoverFrame = juce::Colour (0x99DDDDDDu);

    // Hover draws its own frame, laid over the on frame when the button is also on. The pressed,
    // on case expects only the on frame.
    const struct { const char* what; State state; juce::Colour frame; } cases[] = {
        { "off", idle, juce::Colours::transparentBlack },
        { "on", toggledOn, onFrame },
        { "off, hovered", overArgument, hoverFrame },
        { "on, hovered", { true, false, false, true }, onFrame.overlaidWith (hoverFrame) },
        { "on, pressed", { false, true, true, true }, onFrame },
    };

    for (const auto& c : cases)
    {
        const auto image = ButtonLookPaint::background (look, button, c.state);

        for (auto edge : { juce::Rectangle<int> (0, 0, 80, 1), juce::Rectangle<int> (0, 29, 80, 1),
                           juce::Rectangle<int> (0, 0, 1, 30), juce::Rectangle<int> (79, 0, 1, 30) })
            EXPECT_TRUE (PixelProbe::allMatch (image, edge, c.frame, 2)) << c.what << ", edge " << edge.toString();

        EXPECT_TRUE (PixelProbe::matches (image, 1, 15, juce::Colours::transparentBlack)) << c.what << ": the frame is 1 px";
    }
}

// Copy and paste

TEST_F (PushButtonLooks, CopyPasteCaptionInTheIndentedAreaAtSeventyPercentInWholePixels)
{
    VkCLAF_CopyPastePushButton look;
    // Each area leaves 4 px above and below and the same indent on the left and right; at 60 wide
    // that is 7 + 46 + 7. Connected on the left, only the left indent drops, to 4, giving 4 + 49 =
    // 53. The font height is 0.7 of the button's, so 20 gives 14 and 30 gives 21.
    const struct { int w, h; bool connectedLeft; float height; juce::Rectangle<int> area; } cases[] = {
        { 60, 20, false, 14.0f, { 7, 4, 46, 12 } },
        { 60, 20, true, 14.0f, { 4, 4, 49, 12 } },
        { 90, 30, false, 21.0f, { 13, 4, 64, 22 } },
        { 200, 90, false, 63.0f, { 24, 4, 152, 82 } },   // 0.7 * 90 in double precision gives 62
    };

    for (auto c : cases)
    {
        TextButton button ("Push");
        ButtonLookPaint::attach (button, look, c.w, c.h, colours);
        button.setConnectedEdges (c.connectedLeft ? juce::Button::ConnectedOnLeft : 0);

        for (auto state : { idle, downArgument, downState })
        {
            // The caption uses the medium face in the off text colour whether idle or pressed.
            const ExpectedText caption { "Push", juce::Font ("Robot Medium", c.height, juce::Font::bold), c.area,
                                         juce::Justification::centred, 1, 0.1f, textOff };
            EXPECT_TRUE (TextMatch::matches (ButtonLookPaint::paint (look, button, state), caption,
                                             ButtonLookPaint::background (look, button, state), 2, button.getLocalBounds()))
                << c.w << "x" << c.h << " connected " << c.connectedLeft << ", " << ButtonLookPaint::describe (state);
        }
    }
}

TEST_F (PushButtonLooks, CopyPasteAtRestIsOnlyAFrameAndFillsWhilePressed)
{
    VkCLAF_CopyPastePushButton look;
    TextButton button ("Push");
    ButtonLookPaint::attach (button, look, 60, 20, colours);

    // None of these states fills the face. Each must show only a one-pixel rim frame around a
    // transparent interior.
    for (auto state : { idle, overArgument, downState, toggledOn })
    {
        const auto rest = ButtonLookPaint::background (look, button, state);
        EXPECT_TRUE (PixelProbe::allMatch (rest, { 0, 0, 60, 1 }, rim)) << ButtonLookPaint::describe (state);
        EXPECT_TRUE (PixelProbe::allMatch (rest, { 0, 19, 60, 1 }, rim)) << ButtonLookPaint::describe (state);
        EXPECT_TRUE (PixelProbe::allMatch (rest, { 0, 0, 1, 20 }, rim)) << ButtonLookPaint::describe (state);
        EXPECT_TRUE (PixelProbe::allMatch (rest, { 59, 0, 1, 20 }, rim)) << ButtonLookPaint::describe (state);
        EXPECT_TRUE (PixelProbe::allMatch (rest, { 1, 1, 58, 18 }, juce::Colours::transparentBlack)) << ButtonLookPaint::describe (state);
    }

    // Only the pressed argument fills the whole button with the on colour.
    EXPECT_TRUE (PixelProbe::allMatch (ButtonLookPaint::background (look, button, downArgument), { 0, 0, 60, 20 }, onFace));
}
} // namespace
} // namespace push_button_looks_test
