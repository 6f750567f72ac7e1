/*
 * Renders single characters from several symbol font keys and sample strings from every font key
 * through the installed look, then measures the ink to check each glyph's shape. Every glyph test
 * draws one character at 40 px with its baseline at y = 48 into a 100 x 64 image. The tests then
 * compare the ink bounds of the whole glyph with the ink of single rows or columns, so shapes are
 * checked by width and height profiles rather than by exact pixels. The last test also writes
 * every key's sample to a gallery sheet file for people to look at.
 */
#include <gtest/gtest.h>

#include "lookandfeel/VkBrindle_CLAF_Common.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"

namespace
{
// The expected 32 px ink height (0.8 x size) and the row fractions in the symbol tests are all
// derived from this value.
constexpr int size = 40;        // font height in px
// Leaves 16 px of room below the baseline in the 64 px image, so any ink drawn below the baseline
// would still be caught.
constexpr int baseline = 48;

class SymbolGlyph : public ::testing::Test
{
protected:
    VkBrindle_CLAF_Common look;
    // It is declared after look, so it is constructed after it and destroyed before it, and the
    // installed look never outlives its object.
    ScopedDefaultLook installed { look };

    // One character at 40 px, baseline at y = 48, advance starting at x = 20.
    static juce::Image glyph (const char* key, const char* character)
    {
        // Nothing fills the background, so only the glyph's own ink reaches the probes; the 80 px
        // to the right of x = 20 leaves room for a 40 px glyph's advance.
        return OffscreenRender::call (100, 64, [&] (juce::Graphics& g) {
            g.setColour (juce::Colours::black);
            g.setFont (juce::Font (key, (float) size, juce::Font::plain));
            g.drawSingleLineText (character, 20, baseline);
        });
    }

    // Ink extent of one row or column (threshold keeps anti-aliased fringes out).
    static juce::Rectangle<int> row (const juce::Image& im, int y) { return PixelProbe::inkBox (im, { 0, y, im.getWidth(), 1 }, {}, 96); }
    static juce::Rectangle<int> column (const juce::Image& im, int x) { return PixelProbe::inkBox (im, { x, 0, 1, im.getHeight() }, {}, 96); }
    // Ink box of the whole image; the row and column probes are taken relative to this box's
    // edges.
    static juce::Rectangle<int> box (const juce::Image& im) { return PixelProbe::inkBox (im, {}, {}, 96); }
};

TEST_F (SymbolGlyph, InkSpansAscentLineToBaseline)
{
    // Keys and characters are the same ones the shape tests below examine one by one.
    const struct { const char* key; const char* character; } glyphs[] = {
        { "Arrows", "Q" }, { "Arrows", "R" }, { "Arrows2", "H" }, { "Arrows2", "J" }, { "Arrows2", "s" }, { "Arrows3", "W" },
    };

    for (auto g : glyphs)
    {
        const auto b = box (glyph (g.key, g.character));
        // Top of the ink must sit at 48 - 32 = 16, within 1 px, so every symbol fills the same 32
        // px band.
        EXPECT_NEAR (b.getY(), baseline - 32, 1) << g.key << " " << g.character;
        // Bottom of the ink must sit on the baseline, so none of these glyphs has a descender.
        EXPECT_NEAR (b.getBottom(), baseline, 1) << g.key << " " << g.character;
    }
}

TEST_F (SymbolGlyph, ArrowsQPointsRightAndRIsItsMirror)
{
    const auto q = glyph ("Arrows", "Q");
    const auto qb = box (q);
    // A 2:1 ratio within 0.25 allows a width of about 14 to 18 px for a 32 px height.
    EXPECT_NEAR ((double) qb.getHeight() / qb.getWidth(), 2.0, 0.25) << qb.toString();
    // Full height at the left edge, the tip at half height on the right.
    EXPECT_GE (column (q, qb.getX() + 1).getHeight(), qb.getHeight() - 3);
    // Probes 2 px in from the right edge, where only the tip should remain, at most 6 px tall.
    EXPECT_LE (column (q, qb.getRight() - 2).getHeight(), 6);
    // The tip must sit at the vertical centre of the box, within 2 px, for the glyph to point
    // straight right.
    EXPECT_NEAR (column (q, qb.getRight() - 2).getCentreY(), qb.getCentreY(), 2);

    const auto r = glyph ("Arrows", "R");
    const auto rb = box (r);
    // R must have exactly Q's ink box, so it is the same shape reflected rather than a different
    // arrow.
    EXPECT_EQ (rb.getWidth(), qb.getWidth());
    EXPECT_EQ (rb.getHeight(), qb.getHeight());
    // Same probes as for Q with the edges swapped: the full-height column is on the right and the
    // tip on the left.
    EXPECT_GE (column (r, rb.getRight() - 2).getHeight(), rb.getHeight() - 3);
    EXPECT_LE (column (r, rb.getX() + 1).getHeight(), 6);
}

TEST_F (SymbolGlyph, Arrows2JPointsUp)
{
    const auto j = glyph ("Arrows2", "J");
    const auto b = box (j);
    // One row below the top must be a narrow apex of at most 6 px, centred on the box (next line).
    EXPECT_LE (row (j, b.getY() + 1).getWidth(), 6);
    EXPECT_NEAR (row (j, b.getY() + 1).getCentreX(), b.getCentreX(), 2);
    // Two rows above the bottom, the base must span the box's width to within 3 px.
    EXPECT_GE (row (j, b.getBottom() - 2).getWidth(), b.getWidth() - 3);
}

TEST_F (SymbolGlyph, Arrows2HIsAFullWidthBarUnderADownTriangle)
{
    const auto h = glyph ("Arrows2", "H");
    const auto b = box (h);

    const auto bar = row (h, b.getBottom() - 2);
    // The bar alone sets the box's width, so it must match the box exactly.
    EXPECT_EQ (bar.getWidth(), b.getWidth());

    const auto triangleTop = row (h, b.getY() + 1);
    // Samples 0.6 x 32 = 19.2 px, truncated to 19, below the top; with the top at 16 that is row
    // 35, near the triangle's apex.
    const auto nearApex = row (h, b.getY() + (int) (0.6f * 32));
    EXPECT_LT (triangleTop.getWidth(), b.getWidth());
    // The triangle's top edge is narrower than the bar but wider than half of it.
    EXPECT_GT (triangleTop.getWidth(), b.getWidth() / 2);
    EXPECT_LT (nearApex.getWidth(), triangleTop.getWidth() / 3);
    EXPECT_NEAR (nearApex.getCentreX(), b.getCentreX(), 2);

    // A clear row between the apex and the bar.
    EXPECT_TRUE (row (h, baseline - 8).isEmpty());
}

TEST_F (SymbolGlyph, Arrows2SIsALineWithAGapAndHeadsPointingAtIt)
{
    const auto s = glyph ("Arrows2", "s");
    const auto b = box (s);
    // Maps a fraction of the font height above the baseline to a row; for example 0.40 gives 48 -
    // lround(16.0) = row 32, and 0.54 gives 48 - lround(21.6) = row 26.
    const auto at = [&] (float fractionAboveBaseline) { return row (s, baseline - (int) std::lround (fractionAboveBaseline * size)); };

    // These fractions land on rows 20 (0.7), 44 (0.1), 32 (0.40), 26 (0.54), 29 (0.47), 38 (0.26)
    // and 35 (0.33).
    EXPECT_LE (at (0.7f).getWidth(), 4);                     // thin line above
    EXPECT_LE (at (0.1f).getWidth(), 4);                     // and below
    EXPECT_TRUE (at (0.40f).isEmpty());                      // the gap
    EXPECT_GT (at (0.54f).getWidth(), at (0.47f).getWidth()); // upper head narrows downwards
    EXPECT_GT (at (0.26f).getWidth(), at (0.33f).getWidth()); // lower head narrows upwards
    // The upper head's widest row must nearly span the whole glyph, within 4 px.
    EXPECT_GE (at (0.54f).getWidth(), b.getWidth() - 4);
    // The thin line must be centred on the box within 1 px, so the line and the heads share one
    // axis.
    EXPECT_NEAR (at (0.7f).getCentreX(), b.getCentreX(), 1);
}

TEST_F (SymbolGlyph, Arrows3WIsAThickRightChevron)
{
    const auto w = glyph ("Arrows3", "W");
    const auto b = box (w);
    const auto top = row (w, b.getY() + 1);
    // The centre row is where the tip and the open side of the chevron are both measured.
    const auto middle = row (w, b.getCentreY());

    EXPECT_EQ (middle.getRight(), b.getRight());             // the tip at half height
    EXPECT_LE (top.getX(), b.getX() + 1);                    // arms start on the left
    // The top arm must end by 60% of the width; for a 20 px wide box that is x + 12.
    EXPECT_LE (top.getRight(), b.getX() + b.getWidth() * 6 / 10);
    EXPECT_GT (middle.getX(), b.getX() + b.getWidth() / 3);  // open on the left at the tip's height
    EXPECT_GE (top.getWidth(), 6);                           // thick arms
}

TEST_F (SymbolGlyph, EveryKeyDrawsItsSample)
{
    // Every font key with a sample string made of characters from its own set; the symbol keys
    // reuse the characters tested above.
    const struct { const char* key; const char* sample; } samples[] = {
        { "Robot Bold", "Abc 0123 Qg" },
        { "Robot Medium", "Abc 0123 Qg" },
        { "Robot Regular", "Abc 0123 Qg" },
        { "Robot Bold Italic", "Abc 0123 Qg" },
        { "DSEG7ClassicMini Regular", "88:88 0123" },
        { "DSEG14ClassicMini Regular", "ABC-123" },
        { "Distant Galaxy", "DISTANT 0123" },
        { "Nevis", "Nevis 0123 C#5" },
        { "Arrows", "QR" },
        { "Arrows2", "HJs" },
        { "Arrows3", "W" },
    };

    GallerySheet sheet ("fonts", 1);

    for (auto s : samples)
    {
        // Each sample is drawn on white: the key's name in a 13 px label font in the left 180 px
        // and the sample in its own font from x = 190.
        const auto image = OffscreenRender::call (420, 36, [&] (juce::Graphics& g) {
            g.fillAll (juce::Colours::white);
            g.setColour (juce::Colours::black);
            g.setFont (juce::Font ("Robot Medium", 13.0f, juce::Font::plain));
            g.drawText (s.key, 4, 0, 180, 36, juce::Justification::centredLeft);
            g.setFont (juce::Font (s.key, 26.0f, juce::Font::plain));
            g.drawText (s.sample, 190, 0, 226, 36, juce::Justification::centredLeft);
        });

        // Ink is counted only in the sample area from x = 190, so the key's name on the left
        // cannot pass for the sample; the sample must have more than 20 inked pixels.
        EXPECT_GT (PixelProbe::inkCount (image, { 190, 0, 226, 36 }, juce::Colours::white, 64), 20) << s.key;
        sheet.add (s.key, image);
    }

    // The sheet must exist as a file once written.
    EXPECT_TRUE (sheet.write().existsAsFile());
}
} // namespace
