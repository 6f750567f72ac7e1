/*
 * Renders each combo box look offscreen and checks its geometry and colours pixel by pixel.
 * drawBox gives a ComboBox the look and a size, then calls the look's drawComboBox directly into
 * an image. It passes a button area derived from the size and removes the look again afterwards.
 * labelOf finds the label child the box creates, so tests can read the bounds and font the look
 * gave it. comboLooks lists four looks with the typeface and height factor their label font should
 * use. Tests loop over that table and name each look in a trace, with a default look installed for
 * the fixture's lifetime.
 */
#include <functional>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "lookandfeel/CustomLookAndFeel_VkComboBox.h"
#include "lookandfeel/VKBrindle_CustomLookAndFeel.h"
#include "lookandfeel/VkBrindle_CLAF_FlatComboBox.h"
#include "lookandfeel/VkBrindle_CLAF_FlatComboBox2.h"
#include "lookandfeel/VkCLAF_OutlinedComboBox.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"

namespace
{
using juce::Colour;
using R = juce::Rectangle<int>;

// One row of comboLooks, as tests read it.
struct ComboLook
{
    const char* name;
    // Builds a fresh look on each call, so colours a test sets on one look never carry into
    // another test.
    std::function<std::unique_ptr<juce::LookAndFeel>()> make;
    const char* typeface;
    // Expected label font height per pixel of box height, e.g. 0.68 * 24 = 16.32.
    float fontFactor;
};

// The typeface and factor in each row are what TextLabelLeavesTheButtonAreaAndUsesTheLooksFont
// compares the label's font against.
const ComboLook comboLooks[] = {
    { "FlatComboBox2", [] { return std::make_unique<VkBrindle_CLAF_FlatComboBox2>(); }, "Robot Bold", 0.65f },
    { "OutlinedComboBox", [] { return std::make_unique<VkCLAF_OutlinedComboBox>(); }, "Robot Medium", 0.68f },
    { "FlatComboBox", [] { return std::make_unique<VkBrindle_CLAF_FlatComboBox>(); }, "Robot Medium", 0.68f },
    { "CustomComboBox", [] { return std::make_unique<CustomLookAndFeel_VkComboBox>(); }, "Robot Medium", 0.68f },
};

/** Alpha and channels each within tolerance (for blends of translucent colours). */
::testing::AssertionResult near (Colour actual, Colour expected, int tolerance = 2)
{
    // Signed differences per channel, alpha first; any magnitude above the tolerance fails and
    // names both colours in hex.
    const int d[] = { actual.getAlpha() - expected.getAlpha(), actual.getRed() - expected.getRed(),
                      actual.getGreen() - expected.getGreen(), actual.getBlue() - expected.getBlue() };

    for (auto v : d)
        if (std::abs (v) > tolerance)
            return ::testing::AssertionFailure() << PixelProbe::hex (actual) << " is not within " << tolerance
                                                 << " of " << PixelProbe::hex (expected);

    return ::testing::AssertionSuccess();
}

class ComboBoxLooks : public ::testing::Test
{
protected:
    // Declared before installed so it outlives the install, as members are destroyed in reverse
    // order.
    VKBrindle_CustomLookAndFeel defaultLook;
    ScopedDefaultLook installed { defaultLook };

    /** The box's own drawing (no label text) at w x h, as the framework asks for it. */
    static juce::Image drawBox (juce::LookAndFeel& look, juce::ComboBox& box, int w, int h)
    {
        box.setLookAndFeel (&look);
        box.setBounds (0, 0, w, h);
        // The button area starts at w + 4 - h, e.g. 100 for 120 x 24, leaving a 20-pixel-wide
        // area. jmax clamps to 0 when the box is taller than w + 4, e.g. 0 for a 4 x 20 box.
        const auto buttonX = juce::jmax (0, w + 4 - h);
        auto image = OffscreenRender::call (w, h, [&] (juce::Graphics& g)
        {
            // The button is drawn as not held; the label is a separate child, so the image holds
            // only the box's own drawing.
            look.drawComboBox (g, w, h, false, buttonX, 0, w - buttonX, h, box);
        });
        // Returns the box to the default look before the image goes back to the caller.
        box.setLookAndFeel (nullptr);
        return image;
    }

    // First Label among the box's children, or nullptr when it has none, which the caller ASSERTs
    // against.
    static const juce::Label* labelOf (const juce::ComboBox& box)
    {
        for (auto* child : box.getChildren())
            if (auto* label = dynamic_cast<juce::Label*> (child))
                return label;

        return nullptr;
    }
};

TEST_F (ComboBoxLooks, Flat2InnerPanelIsInsetByTwoPercentAndTenPercentAtLeastTwoPixels)
{
    const Colour background (0xFF102030u), panel (0xFFE0E4E8u);
    // Insets of 2 % of the width and 10 % of the height, truncated and at least 2. 300 x 40 gives
    // 6 and 4 (288 x 32), and 120 x 24 gives 2.4 and 2.4, so 2 and 2 (116 x 20). 4 x 20 and 100 x
    // 4 leave no room for a panel.
    const struct { int w, h; std::optional<R> inner; } cases[] = {
        { 100, 20, R (2, 2, 96, 16) },
        { 300, 40, R (6, 4, 288, 32) },
        { 120, 24, R (2, 2, 116, 20) },
        { 4, 20, std::nullopt },
        { 100, 4, std::nullopt },
    };

    VkBrindle_CLAF_FlatComboBox2 look;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.w) + "x" + juce::String (c.h));
        juce::ComboBox box;
        box.setColour (juce::ComboBox::backgroundColourId, background);
        box.setColour (juce::ComboBox::buttonColourId, panel);
        // A transparent text colour keeps the arrow out of the image, so the ink measured below is
        // the panel's alone.
        box.setColour (juce::ComboBox::textColourId, juce::Colours::transparentBlack);
        const auto image = drawBox (look, box, c.w, c.h);

        if (! c.inner)
        {
            // With no room for a panel, the whole image is the background colour.
            EXPECT_TRUE (PixelProbe::allMatch (image, image.getBounds(), background));
            continue;
        }

        EXPECT_TRUE (PixelProbe::allMatch (image, *c.inner, panel));
        // The ink box taken against the background must equal the inner rectangle exactly, so the
        // panel neither falls short of it nor spills past it.
        EXPECT_EQ (PixelProbe::inkBox (image, {}, background), *c.inner);
    }
}

TEST_F (ComboBoxLooks, TextLabelLeavesTheButtonAreaAndUsesTheLooksFont)
{
    for (const auto& l : comboLooks)
    {
        SCOPED_TRACE (l.name);
        const auto look = l.make();
        juce::ComboBox box;
        box.setLookAndFeel (look.get());
        // 120 x 24 puts the button area at x 100.
        box.setBounds (0, 0, 120, 24);

        const auto* label = labelOf (box);
        ASSERT_NE (label, nullptr);
        // Inset one pixel on the top, left and bottom; the right edge stops at x 100, where the
        // button area begins.
        EXPECT_EQ (label->getBounds(), R (1, 1, 99, 22));
        EXPECT_EQ (label->getFont().getTypefaceName(), l.typeface);
        // The height is the look's factor times the box height, e.g. 0.65 * 24 = 15.6 for
        // FlatComboBox2.
        EXPECT_FLOAT_EQ (label->getFont().getHeight(), l.fontFactor * 24.0f);
        EXPECT_TRUE (label->getFont().isBold());
        box.setLookAndFeel (nullptr);
    }
}

TEST_F (ComboBoxLooks, SmallArrowSitsInTheButtonAreaInTheBoxTextColour)
{
    // Everything but the arrow transparent, so its pixels are its own colour.
    const Colour arrow (0xF0336699u);

    for (const auto& l : comboLooks)
    {
        // The custom look's arrow sits three pixels lower, as the disabled test's probe shows, so
        // it is left out of these positions.
        if (juce::String (l.name) == "CustomComboBox")
            continue;

        SCOPED_TRACE (l.name);
        const auto look = l.make();
        // Background, outline and button colours are transparent on both look and box, so only the
        // arrow leaves ink.
        look->setColour (juce::ComboBox::backgroundColourId, juce::Colours::transparentBlack);
        look->setColour (juce::ComboBox::outlineColourId, juce::Colours::transparentBlack);
        juce::ComboBox box;
        box.setColour (juce::ComboBox::backgroundColourId, juce::Colours::transparentBlack);
        box.setColour (juce::ComboBox::buttonColourId, juce::Colours::transparentBlack);
        box.setColour (juce::ComboBox::textColourId, arrow);

        const auto image = drawBox (*look, box, 120, 24);

        // (109, 12) lies inside the arrow; the tolerance allows for edge blending.
        EXPECT_TRUE (PixelProbe::matches (image, 109, 12, arrow, 2));
        // Top edge from x 106 to 114 at y 10.8, tip at (110, 15.6).
        EXPECT_EQ (PixelProbe::inkBox (image), R (106, 10, 8, 6));
    }
}

TEST_F (ComboBoxLooks, DisabledBoxOrParentDimsOnlyTheArrowToThreeTenths)
{
    const Colour arrow (0xF0336699u);   // alpha 240 -> 72 when dimmed

    for (const auto& l : comboLooks)
    {
        SCOPED_TRACE (l.name);
        const auto look = l.make();
        look->setColour (juce::ComboBox::backgroundColourId, Colour (0xFF405060u));
        look->setColour (juce::ComboBox::outlineColourId, Colour (0xFF90A0B0u));

        // A parent is needed because disabling it should dim the arrow just as disabling the box
        // itself does.
        juce::Component parent;
        juce::ComboBox box;
        parent.addAndMakeVisible (box);
        box.setColour (juce::ComboBox::backgroundColourId, Colour (0xFF9F9F9Fu));
        box.setColour (juce::ComboBox::buttonColourId, Colour (0xFFC0D0E0u));
        box.setColour (juce::ComboBox::textColourId, arrow);
        // Text and arrow colour get the same value, so the check holds whichever of the two a look
        // reads for its arrow.
        box.setColour (juce::ComboBox::arrowColourId, arrow);

        const auto enabled = drawBox (*look, box, 120, 24);
        box.setEnabled (false);
        const auto boxDisabled = drawBox (*look, box, 120, 24);
        box.setEnabled (true);
        parent.setEnabled (false);
        const auto parentDisabled = drawBox (*look, box, 120, 24);
        parent.setEnabled (true);
        box.setColour (juce::ComboBox::textColourId, juce::Colours::transparentBlack);
        box.setColour (juce::ComboBox::arrowColourId, juce::Colours::transparentBlack);
        // The same box with an invisible arrow gives the pixel the arrow is drawn over.
        const auto bare = drawBox (*look, box, 120, 24);

        const auto custom = juce::String (l.name) == "CustomComboBox";
        // The custom look's arrow and probe point sit three pixels lower than the others'.
        const auto probe = custom ? juce::Point<int> (109, 15) : juce::Point<int> (109, 12);
        const auto arrowArea = custom ? R (106, 13, 8, 6) : R (106, 10, 8, 6);
        const auto under = bare.getPixelAt (probe.x, probe.y);

        // Enabled, the probe pixel is the arrow blended over what lies beneath it, within 2 per
        // channel.
        EXPECT_TRUE (near (enabled.getPixelAt (probe.x, probe.y), under.overlaidWith (arrow)));

        for (const auto* image : { &boxDisabled, &parentDisabled })
        {
            int changed = 0;

            // Counts every pixel outside the arrow's area that differs from the enabled drawing;
            // any change there fails.
            for (int y = 0; y < 24; ++y)
                for (int x = 0; x < 120; ++x)
                    if (! arrowArea.contains (x, y) && image->getPixelAt (x, y) != enabled.getPixelAt (x, y))
                        ++changed;

            EXPECT_EQ (changed, 0) << "pixels outside the arrow changed";
            // Disabled, the arrow keeps its colour but its alpha drops from 240 to 72.
            EXPECT_TRUE (near (image->getPixelAt (probe.x, probe.y), under.overlaidWith (arrow.withAlpha ((juce::uint8) 72))));
        }
    }
}

TEST_F (ComboBoxLooks, FlatBoxKeepsADarkerLineAlongItsBottomEdge)
{
    VkBrindle_CLAF_FlatComboBox look;
    juce::ComboBox box;
    box.setColour (juce::ComboBox::backgroundColourId, Colour (0xFF9F9F9Fu));
    box.setColour (juce::ComboBox::textColourId, juce::Colours::transparentBlack);

    const auto image = drawBox (look, box, 120, 24);
    // The bottom row is 0x6A against a face of 0x9F in each channel.
    EXPECT_TRUE (PixelProbe::allMatch (image, { 0, 23, 120, 1 }, Colour (0xFF6A6A6Au)));
    EXPECT_TRUE (PixelProbe::allMatch (image, { 0, 0, 120, 23 }, Colour (0xFF9F9F9Fu)));

    // At height 1 the darker line takes up the whole box.
    const auto thin = drawBox (look, box, 120, 1);
    EXPECT_TRUE (PixelProbe::allMatch (thin, thin.getBounds(), Colour (0xFF6A6A6Au)));
}

TEST_F (ComboBoxLooks, OutlinedBoxTakesBackgroundAndOutlineFromTheLookOnly)
{
    VkCLAF_OutlinedComboBox look;
    look.setColour (juce::ComboBox::backgroundColourId, Colour (0xFF223344u));
    look.setColour (juce::ComboBox::outlineColourId, Colour (0xFFAABBCCu));
    // The look's own text colour is green while the box's is yellow, so the arrow check below
    // shows which one is read.
    look.setColour (juce::ComboBox::textColourId, Colour (0xFF00FF00u));

    juce::ComboBox box;
    box.setColour (juce::ComboBox::backgroundColourId, Colour (0xFFFF0000u));
    box.setColour (juce::ComboBox::outlineColourId, Colour (0xFF0000FFu));
    box.setColour (juce::ComboBox::textColourId, Colour (0xFFFFFF00u));

    const auto image = drawBox (look, box, 120, 24);
    // Inside the 1-pixel outline; taking only 100 of its columns keeps the arrow out of the
    // background check.
    const R inside (1, 1, 118, 22);

    EXPECT_TRUE (PixelProbe::allMatch (image, { 0, 0, 120, 1 }, Colour (0xFFAABBCCu)));
    EXPECT_TRUE (PixelProbe::allMatch (image, { 0, 23, 120, 1 }, Colour (0xFFAABBCCu)));
    EXPECT_TRUE (PixelProbe::allMatch (image, { 0, 0, 1, 24 }, Colour (0xFFAABBCCu)));
    EXPECT_TRUE (PixelProbe::allMatch (image, { 119, 0, 1, 24 }, Colour (0xFFAABBCCu)));
    EXPECT_TRUE (PixelProbe::allMatch (image, inside.withWidth (100), Colour (0xFF223344u)));
    // The arrow still follows the box.
    EXPECT_TRUE (PixelProbe::matches (image, 109, 12, Colour (0xFFFFFF00u)));
}

TEST_F (ComboBoxLooks, CustomBoxSitsOnADarkRoundedBodyWithAShadedFace)
{
    CustomLookAndFeel_VkComboBox look;
    juce::ComboBox box;
    // A transparent arrow leaves only the body and face in the image.
    box.setColour (juce::ComboBox::arrowColourId, juce::Colours::transparentBlack);

    // Without a face colour only the body shows: rounded, corners left alone.
    box.setColour (juce::ComboBox::buttonColourId, juce::Colours::transparentBlack);
    const auto bodyOnly = drawBox (look, box, 120, 24);
    // Transparent corners at (0, 0) and (119, 23) show that the body is rounded.
    EXPECT_TRUE (PixelProbe::matches (bodyOnly, 0, 0, juce::Colours::transparentBlack));
    EXPECT_TRUE (PixelProbe::matches (bodyOnly, 119, 23, juce::Colours::transparentBlack));
    // Full-height columns from x 5 and full-width rows from y 5 are solid body colour, so the
    // rounding stays within 5 pixels of each corner.
    EXPECT_TRUE (PixelProbe::allMatch (bodyOnly, { 5, 0, 110, 24 }, Colour (0xF9040404u)));
    EXPECT_TRUE (PixelProbe::allMatch (bodyOnly, { 0, 5, 119, 14 }, Colour (0xF9040404u)));

    // A face colour shades from lighter at the top to darker at the bottom.
    box.setColour (juce::ComboBox::buttonColourId, Colour (0xFF8080A0u));
    const auto shaded = drawBox (look, box, 120, 24);
    // Sampled in the middle column near the top and the bottom of the face.
    const auto top = shaded.getPixelAt (60, 4), bottom = shaded.getPixelAt (60, 19);
    EXPECT_GT (top.getBrightness(), bottom.getBrightness());
    EXPECT_GT (top.getBrightness(), Colour (0xFF8080A0u).getBrightness());
    EXPECT_LT (bottom.getBrightness(), Colour (0xFF8080A0u).getBrightness());

    // Boxes too low for an inside still draw (the sanitizer build checks how).
    for (int h : { 1, 2, 3 })
    {
        SCOPED_TRACE (h);
        // Heights 1 to 3 at width 40 must still produce some ink rather than nothing.
        const auto low = drawBox (look, box, 40, h);
        EXPECT_GT (PixelProbe::inkCount (low), 0);
    }
}
} // namespace
