/*
 * Tests the undo/redo, save and power icon looks by painting TextButtons through ButtonLookPaint.
 * Ink boxes, colour counts and probe pixels are compared with positions worked out from each icon
 * path's design-unit bounds, the bounds IconPathDataTest pins. Undo/redo splits the button into an
 * icon area above a caption; save fits its outline into a square and then scales it by 0.81; power
 * draws its path at a fixed scale and offset. The colour tests walk the headless states to show
 * which of them changes an icon's colour.
 */
#include <gtest/gtest.h>

#include "lookandfeel/VkBrindle_CLAF_Common.h"
#include "lookandfeel/VkBrindle_CLAF_PowerButton.h"
#include "lookandfeel/VkCLAF_SaveButton.h"
#include "lookandfeel/VkCLAF_UndoRedoButton.h"
#include "resources/PowerIconPathData.h"
#include "support/gui/ButtonLookPaint.h"
#include "support/gui/ColourCount.h"
#include "support/gui/ImageDiff.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"
#include "support/gui/TextMatch.h"

// This file's own names, apart from those of the files compiled with it.
namespace icon_button_looks_test
{

namespace
{
using State = ButtonLookPaint::State;
using namespace ButtonLookPaint::States;
using juce::TextButton;

const juce::Colour textOff (0xFF20C040u);
// textOff, the third colour, is what undo's icon and caption take in every state but downState.
const ButtonLookPaint::Colours colours { juce::Colour (0xFF3060A0u), juce::Colour (0xFFE0A020u), textOff, juce::Colour (0xFF0000FFu) };

class IconButtonLooks : public ::testing::Test
{
protected:
    VkBrindle_CLAF_Common fonts;
    ScopedDefaultLook installed { fonts };
};

// Undo and redo

TEST_F (IconButtonLooks, UndoIconFillsTheTopAreaCentredAndTheCaptionSitsAtTheBottom)
{
    VkCLAF_UndoRedoButton look;

    for (const char* id : { "undo", "redo" })
    {
        TextButton button (id);
        // The look reads the component ID; the button text only sets the caption.
        button.setComponentID (id);
        button.setButtonText (juce::String (id) == "undo" ? "Undo" : "Redo");
        ButtonLookPaint::attach (button, look, 60, 50, colours);
        const auto image = ButtonLookPaint::paint (look, button);

        // Icon area (0, 0, 60, 50 - trunc (0.42 * 50)); the outline is 512.0001 x
        // 351.724, so it fits 29 high and 42.2 wide, from x = 8.9.
        const auto icon = PixelProbe::inkBox (image, { 0, 0, 60, 30 });
        EXPECT_TRUE (juce::Rectangle<int> (0, 0, 60, 29).contains (icon)) << id << " " << icon.toString();
        EXPECT_NEAR (icon.getX(), 8.9, 1.0) << id;
        EXPECT_NEAR (icon.getRight(), 51.1, 1.0) << id;
        EXPECT_LE (icon.getY(), 1) << id;
        EXPECT_GE (icon.getBottom(), 28) << id;

        // Caption from y = trunc (0.61 * 50) = 30, font trunc (0.93 * 20) = 18.
        const ExpectedText caption { button.getButtonText(), juce::Font ("Robot Bold", 18.0f, juce::Font::bold), { 0, 30, 60, 20 },
                                     juce::Justification::centredBottom, 1, 0.5f, textOff };
        EXPECT_TRUE (TextMatch::matches (image, caption, juce::Colours::transparentBlack)) << id;
    }
}

TEST_F (IconButtonLooks, UndoArrowheadIsOnTheLeftOnlyForTheIdUndo)
{
    VkCLAF_UndoRedoButton look;
    const struct { const char* id; bool headOnLeft; } cases[] = {
        { "undo", true }, { "redo", false }, { "Undo", false }, { "", false },
    };

    for (auto c : cases)
    {
        TextButton button ("Undo");   // the name and text play no part
        button.setComponentID (c.id);
        ButtonLookPaint::attach (button, look, 60, 50, colours);
        const auto image = ButtonLookPaint::text (look, button);

        // The arrowhead's tip is the icon's lowest ink.
        const auto icon = PixelProbe::inkBox (image, { 0, 0, 60, 29 }, {}, 96);
        const auto tip = PixelProbe::inkBox (image, { 0, icon.getBottom() - 2, 60, 2 }, {}, 96);
        // Left of 30, the button's middle, means the head is on the left; "Undo" and the empty ID
        // both put it on the right, so only the exact ID "undo" puts it on the left.
        EXPECT_EQ (tip.getCentreX() < 30, c.headOnLeft) << "ID \"" << c.id << "\", tip " << tip.toString();
    }
}

TEST_F (IconButtonLooks, UndoTurnsWhiteOnlyInTheDownState)
{
    VkCLAF_UndoRedoButton look;
    TextButton button ("Undo");
    button.setComponentID ("undo");
    ButtonLookPaint::attach (button, look, 60, 50, colours);

    const struct { State state; const char* what; juce::Colour colour, not_; } cases[] = {
        { idle, "idle", textOff, juce::Colours::white },
        { overArgument, "hover argument", textOff, juce::Colours::white },
        { downArgument, "pressed argument", textOff, juce::Colours::white },
        { toggledOn, "on", textOff, juce::Colours::white },
        { downState, "down state", juce::Colours::white, textOff },
    };

    for (const auto& c : cases)
    {
        const auto image = ButtonLookPaint::paint (look, button, c.state);
        // The icon needs more than 40 pixels and the caption more than 20 in the expected colour,
        // while the other colour must appear nowhere in the image.
        EXPECT_GT (ColourCount::of (image, c.colour, { 0, 0, 60, 29 }), 40) << c.what << ": icon";
        EXPECT_GT (ColourCount::of (image, c.colour, { 0, 30, 60, 20 }), 20) << c.what << ": caption";
        EXPECT_EQ (ColourCount::of (image, c.not_), 0) << c.what;
    }
}

TEST_F (IconButtonLooks, IconFittedIntoAnEmptyAreaDrawsNothing)
{
    VkCLAF_UndoRedoButton undo;
    VkCLAF_SaveButton save;
    const struct { juce::LookAndFeel* look; const char* what; int w, h; } cases[] = {
        { &undo, "undo 0 wide", 0, 50 },
        { &undo, "undo 0 high", 60, 0 },
        { &save, "save 0 high", 100, 0 },
    };

    for (const auto& c : cases)
    {
        TextButton button ("Undo");
        button.setComponentID ("undo");
        ButtonLookPaint::attach (button, *c.look, c.w, c.h, colours);
        // Painted in downState into a 200 x 200 image, so any ink at all fails, not only ink
        // within the empty bounds.
        EXPECT_EQ (PixelProbe::inkCount (ButtonLookPaint::paintInto (200, 200, *c.look, button, downState)), 0) << c.what;
    }
}

// Save

// Where a point of the save outline lands on a 100 x 100 button: its bounds
// (0, 0) - (512, 596.532) fitted, centred, into (17.5, 13.8, 100, 100), then
// scaled by 0.81 about the origin.
juce::Point<int> savePixel (float x, float y)
{
    const auto scale = 100.0f / 596.532f;
    const auto left = 17.5f + (100.0f - 512.0f * scale) / 2.0f;
    return { (int) (0.81f * (left + x * scale)), (int) (0.81f * (13.8f + y * scale)) };
}

TEST_F (IconButtonLooks, SaveDiskFillsTheUpperPartOfItsFittedSquare)
{
    VkCLAF_SaveButton look;
    TextButton button ("Save");
    ButtonLookPaint::attach (button, look, 100, 100, colours);
    const auto image = ButtonLookPaint::paint (look, button);

    const auto box = PixelProbe::inkBox (image).toFloat();
    // Left 0.81 * 24.59 ≈ 19.9, right 0.81 * (24.59 + 85.83) ≈ 89.4, top 0.81 * 13.8 ≈ 11.2; the
    // bottom, 0.81 * (13.8 + 512 * 0.16764) ≈ 80.7, lies at design y 512 rather than 596.532,
    // since nothing lower is filled.
    EXPECT_NEAR (box.getX(), 19.9f, 1.0f) << box.toString();
    EXPECT_NEAR (box.getRight(), 89.4f, 1.0f) << box.toString();
    EXPECT_NEAR (box.getY(), 11.2f, 1.0f) << box.toString();
    EXPECT_NEAR (box.getBottom(), 80.7f, 1.0f) << box.toString();

    const struct { const char* what; float x, y; bool filled; } probes[] = {
        { "body", 256.0f, 300.0f, true },
        { "lower right, beside the open run", 400.0f, 480.0f, true },
        { "left of the window", 30.0f, 420.0f, true },
        { "shutter notch", 256.0f, 60.0f, false },
        { "window", 92.0f, 419.0f, false },
        { "cut corner", 490.0f, 20.0f, false },
        { "under the disk, on the open run", 242.0f, 540.0f, false },
    };

    for (auto p : probes)
    {
        const auto at = savePixel (p.x, p.y);
        // Filled parts must be white and holes fully transparent.
        EXPECT_TRUE (PixelProbe::matches (image, at.x, at.y, p.filled ? juce::Colours::white : juce::Colours::transparentBlack))
            << p.what << " at (" << at.x << ", " << at.y << ")";
    }
}

TEST_F (IconButtonLooks, SaveStaysWhiteForEveryHeadlessSource)
{
    // Only a mouse held on the button turns it black (on screen).
    VkCLAF_SaveButton look;
    TextButton button ("Save");
    ButtonLookPaint::attach (button, look, 100, 100, colours);

    for (auto state : { idle, overArgument, downArgument, downState, toggledOn })
    {
        const auto image = ButtonLookPaint::paint (look, button, state);
        // More than 1000 white pixels in every state, and no near-black ones.
        EXPECT_GT (ColourCount::of (image, juce::Colours::white), 1000);
        EXPECT_EQ (ColourCount::of (image, juce::Colours::black, {}, 250), 0);
    }
}

// Power

TEST_F (IconButtonLooks, PowerIconHasAFixedSizeNearTheTopLeftWhateverTheButtonSize)
{
    VkBrindle_CLAF_PowerButton look;
    const juce::Colour lit (0xCCFFFFFFu), dark (0xEE212121u);

    for (int size : { 30, 100 })
        for (bool on : { true, false })
        {
            TextButton button ("Power");
            ButtonLookPaint::attach (button, look, size, size, colours);
            const State state { false, false, false, on };
            const auto what = std::to_string (size) + (on ? " on" : " off");

            // The background is the same translucent colour over the whole button, whether on or
            // off.
            EXPECT_TRUE (PixelProbe::allMatch (ButtonLookPaint::background (look, button, state), { 0, 0, size, size },
                                               juce::Colour (0x31121212u), 4))
                << what;

            // About x 3.5 to 23.0, y 3.4 to 23.9.
            const auto icon = ButtonLookPaint::text (look, button, state);
            const auto box = PixelProbe::inkBox (icon).toFloat();
            // Worked: 12.59 * 0.04 + 3 ≈ 3.5 and 499.41 * 0.04 + 3 ≈ 23.0 across, 3.4 and 512 *
            // 0.04 + 3.4 ≈ 23.9 down, the same for 30 and 100, so the icon does not scale with the
            // button.
            EXPECT_NEAR (box.getX(), 3.5f, 1.0f) << what << " " << box.toString();
            EXPECT_NEAR (box.getRight(), 23.0f, 1.0f) << what << " " << box.toString();
            EXPECT_NEAR (box.getY(), 3.4f, 1.0f) << what << " " << box.toString();
            EXPECT_NEAR (box.getBottom(), 23.9f, 1.0f) << what << " " << box.toString();

            const auto expected = OffscreenRender::call (size, size, [&] (juce::Graphics& g) {
                g.setColour (on ? lit : dark);
                g.fillPath (PowerIconPathData::create(), juce::AffineTransform::scale (0.04f).translated (3.0f, 3.4f));
            });
            EXPECT_TRUE (ImageDiff::same (icon, expected)) << what << ": the icon at 0.04 of its design size, moved by (3, 3.4)";

            const struct { const char* part; int x, y; bool filled; } probes[] = {
                { "bottom of the ring", 13, 21, true },
                { "bar", 13, 6, true },
                { "left of the ring", 5, 14, true },
                { "inside the ring", 13, 17, false },
                { "opening beside the bar", 16, 5, false },
            };

            for (auto p : probes)
                EXPECT_TRUE (PixelProbe::matches (icon, p.x, p.y, p.filled ? (on ? lit : dark) : juce::Colours::transparentBlack, 3))
                    << what << ", " << p.part;
        }
}
} // namespace
} // namespace icon_button_looks_test
