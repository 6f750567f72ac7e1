/*
 * Checks the shared look's tooltips against a layout built separately in the test: box size,
 * placement around the pointer and within the area, wrapping of long text, and the drawn colours.
 * designLayout and tipSize restate the design, so getTooltipBounds and drawTooltip are measured
 * against it and not against themselves. Tips are drawn into offscreen images, and the last test
 * writes a gallery sheet of sample tips.
 */
#include <gtest/gtest.h>

#include "lookandfeel/VkBrindle_CLAF_Common.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"

namespace
{
// Long enough to need more than one 400 px line at bold 13 px.
const juce::String longTip = "Randomises the velocity, gate and probability lanes of row 1 for every step "
                             "that is not muted, keeping the notes and octaves as they are";

// The tip's layout as the design states it: bold 13 px, centred, balanced
// lines no wider than 400 px. Built here, apart from the look's own code.
juce::TextLayout designLayout (const juce::String& text)
{
    juce::AttributedString s;
    s.setJustification (juce::Justification::centred);
    s.append (text, juce::Font (13.0f, juce::Font::bold), juce::Colours::black);
    juce::TextLayout layout;
    // Lines are at most 400 px wide, with their lengths evened out so the last line is not a short
    // remainder.
    layout.createLayoutWithBalancedLineLengths (s, 400.0f);
    return layout;
}

juce::Point<int> tipSize (const juce::String& text)
{
    const auto layout = designLayout (text);
    // The margins, 14 px across and 6 px down, are added before truncating to int. For example, a
    // layout 37.6 px wide gives a 51 px box.
    return { (int) (layout.getWidth() + 14.0f), (int) (layout.getHeight() + 6.0f) };
}

class LookTooltip : public ::testing::Test
{
protected:
    VkBrindle_CLAF_Common look;
    ScopedDefaultLook installed { look };

    juce::Image drawTip (const juce::String& text, int w, int h)
    {
        // The tip is drawn at exactly w x h, so the edge pixels show whether the look fills the
        // whole box.
        return OffscreenRender::call (w, h, [&] (juce::Graphics& g) { look.drawTooltip (g, text, w, h); });
    }
};

TEST_F (LookTooltip, BoxIsLayoutPlusMarginsTruncated)
{
    for (auto text : { "Tip", "Snapshot 3", "MIDI learn: move a controller", longTip.toRawUTF8() })
    {
        const auto size = tipSize (text);
        const auto bounds = look.getTooltipBounds (text, { 10, 10 }, { 0, 0, 2000, 2000 });
        EXPECT_EQ (bounds.getWidth(), size.x) << text;
        EXPECT_EQ (bounds.getHeight(), size.y) << text;
    }
}

TEST_F (LookTooltip, OpensAwayFromTheAreaCentre)
{
    const juce::String tip = "Undo";
    // Both sides are computed once from the design, so every expected rectangle keeps the tip's
    // size and only its position varies.
    const auto [w, h] = std::pair (tipSize (tip).x, tipSize (tip).y);

    using R = juce::Rectangle<int>;
    // In the first area, pointer (100, 100) is above and left of the centre (500, 400), so the tip
    // opens at (124, 106). Pointer (900, 700) is past the centre on both axes, so the tip's far
    // corner sits 12 px and 6 px short of the pointer. Each axis flips on its own, as (900, 100)
    // shows.
    const struct { R area; juce::Point<int> pointer; R expected; } cases[] = {
        { { 0, 0, 1000, 800 }, { 100, 100 }, { 124, 106, w, h } },
        { { 0, 0, 1000, 800 }, { 500, 400 }, { 524, 406, w, h } },                  // at the centre: no flip
        { { 0, 0, 1000, 800 }, { 501, 401 }, { 501 - (w + 12), 401 - (h + 6), w, h } },
        { { 0, 0, 1000, 800 }, { 900, 700 }, { 900 - (w + 12), 700 - (h + 6), w, h } },
        { { 0, 0, 1000, 800 }, { 900, 100 }, { 900 - (w + 12), 106, w, h } },
        // The flip is about the area's own centre (500, 300).
        { { 200, 100, 600, 400 }, { 450, 250 }, { 474, 256, w, h } },
        { { 200, 100, 600, 400 }, { 550, 350 }, { 550 - (w + 12), 350 - (h + 6), w, h } },
        { { 200, 100, 600, 400 }, { 550, 250 }, { 550 - (w + 12), 256, w, h } },
        // Kept inside the area.
        { { 200, 100, 600, 400 }, { 790, 120 }, { 790 - (w + 12), 126, w, h } },
        { { 200, 100, 600, 400 }, { 210, 110 }, { 234, 116, w, h } },
        { { 200, 100, 600, 400 }, { 780, 495 }, { 780 - (w + 12), 495 - (h + 6), w, h } },
        { { 200, 100, 600, 400 }, { 100, 20 }, { 200, 100, w, h } },
        { { 200, 100, 600, 400 }, { 1500, 1500 }, { 800 - w, 500 - h, w, h } },
    };

    for (const auto& c : cases)
        EXPECT_EQ (look.getTooltipBounds (tip, c.pointer, c.area), c.expected)
            << "area " << c.area.toString() << " pointer " << c.pointer.toString();
}

TEST_F (LookTooltip, TipLargerThanTheAreaTakesTheWholeArea)
{
    const juce::Rectangle<int> area (50, 60, 40, 10);

    // The long tip is wider and taller than the 40 x 10 area, so wherever the pointer is, the
    // bounds become the area itself.
    for (auto pointer : { juce::Point<int> (55, 62), juce::Point<int> (89, 69), juce::Point<int> (0, 0) })
        EXPECT_EQ (look.getTooltipBounds (longTip, pointer, area), area) << pointer.toString();

    // Only the wider side cut: the height stays, placed inside.
    const auto size = tipSize ("Tip");
    // With the pointer at (0, 0), the tip keeps the usual 6 px vertical offset below it.
    EXPECT_EQ (look.getTooltipBounds ("Tip", { 0, 0 }, { 0, 0, size.x - 5, 500 }), juce::Rectangle<int> (0, 6, size.x - 5, size.y));
}

TEST_F (LookTooltip, LongTipWrapsIntoBalancedLines)
{
    // layoutTooltipText is a static member, so its line count can be read without drawing
    // anything.
    const auto layout = VkBrindle_CLAF_Common::layoutTooltipText (longTip, juce::Colours::black);
    ASSERT_GE (layout.getNumLines(), 2);

    const auto bounds = look.getTooltipBounds (longTip, { 0, 0 }, { 0, 0, 2000, 2000 });
    // 414 is the 400 px line limit plus the 14 px horizontal margin. Two lines of 13 px set the
    // minimum height.
    EXPECT_LE (bounds.getWidth(), 414);
    EXPECT_GE (bounds.getHeight(), (int) (2 * 13.0f));

    // Balanced: the last line is about as long as the first, unlike plain
    // greedy wrapping, which leaves a short remainder.
    const auto lineWidth = [] (const juce::TextLayout& l, int i) { return l.getLine (i).getLineBoundsX().getLength(); };
    const auto last = layout.getNumLines() - 1;
    EXPECT_GT (lineWidth (layout, last), 0.7f * lineWidth (layout, 0));
}

TEST_F (LookTooltip, DrawsFixedGreyBoxWithCentredTextAndNoOutline)
{
    // Colours that must not be read: the framework's background and outline ids.
    look.setColour (juce::TooltipWindow::backgroundColourId, juce::Colours::green);
    look.setColour (juce::TooltipWindow::outlineColourId, juce::Colours::red);

    const auto image = drawTip ("Tooltip IIll", 120, 30);
    // The fixed grey must fill the corner and all four one-pixel edges. This shows that neither
    // the green background nor the red outline set on the look is used.
    const juce::Colour grey (0xFFCFCFCFu);

    EXPECT_TRUE (PixelProbe::matches (image, 0, 0, grey));
    EXPECT_TRUE (PixelProbe::allMatch (image, { 0, 0, 120, 1 }, grey));
    EXPECT_TRUE (PixelProbe::allMatch (image, { 0, 29, 120, 1 }, grey));
    EXPECT_TRUE (PixelProbe::allMatch (image, { 0, 0, 1, 30 }, grey));
    EXPECT_TRUE (PixelProbe::allMatch (image, { 119, 0, 1, 30 }, grey));

    // The bounding box of every pixel that differs from the grey. Its centre lies within 1 px of x
    // = 60 and within 2 px of y = 15, which shows the text is centred.
    const auto ink = PixelProbe::inkBox (image, {}, grey, 0);
    ASSERT_FALSE (ink.isEmpty());
    EXPECT_NEAR (ink.getCentreX(), 60, 1) << ink.toString();
    EXPECT_NEAR (ink.getCentreY(), 15, 2) << ink.toString();

    // Fully covered text pixels carry the text colour exactly.
    juce::Colour darkest = grey;
    // Finds the least bright pixel. Antialiased edges are blends with the grey, so the darkest
    // pixel is a fully covered one and must equal the default tooltip text colour from the look's
    // table.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 120; ++x)
            if (image.getPixelAt (x, y).getBrightness() < darkest.getBrightness())
                darkest = image.getPixelAt (x, y);

    EXPECT_EQ (PixelProbe::hex (darkest), "0xFF030303");
}

TEST_F (LookTooltip, TextColourComesFromTheLook)
{
    look.setColour (juce::TooltipWindow::textColourId, juce::Colour (0xFF0000FFu));
    const auto image = drawTip ("Tooltip IIll", 120, 30);

    int blue = 0, other = 0;
    // Every non-grey pixel should be a blend of the grey with blue, so its blue exceeds its red. A
    // pixel whose blue is no more than its red would mean some other colour was used.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 120; ++x)
            if (const auto c = image.getPixelAt (x, y); c != juce::Colour (0xFFCFCFCFu))
            {
                blue += c.getBlue() >= c.getRed() + 64 ? 1 : 0;
                other += c.getBlue() <= c.getRed() ? 1 : 0;   // the dark default would give grey
            }

    EXPECT_GT (blue, 30);
    EXPECT_EQ (other, 0);
}

TEST_F (LookTooltip, GallerySheet)
{
    GallerySheet sheet ("tooltips", 1, 2);

    for (auto text : { "Tip", "Copy snapshot", "MIDI learn: move a controller to bind it", longTip.toRawUTF8() })
    {
        // Each sample is drawn at the size the design gives its text.
        const auto size = tipSize (text);
        sheet.add (text, drawTip (text, size.x, size.y));
    }

    // write() returns the written file, and the test passes only if that file exists.
    EXPECT_TRUE (sheet.write().existsAsFile());
}
} // namespace
