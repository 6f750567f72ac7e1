/*
 * Lays labelled images out in a grid on a white sheet and writes the sheet as a PNG in the gallery
 * directory. add copies each image. write sizes every cell to the largest zoomed tile, draws a
 * checkerboard under each tile, then the zoomed tile and its label below it.
 */
#include "support/gui/GallerySheet.h"

#include <utility>

namespace
{
constexpr int margin = 8;
constexpr int labelHeight = 16;
// The side of one checker square, in sheet pixels.
constexpr int checker = 8;

void fillCheckerboard (juce::Graphics& g, juce::Rectangle<int> area)
{
    g.setColour (juce::Colour (0xFF9A9A9Au));
    g.fillRect (area);
    g.setColour (juce::Colour (0xFF6E6E6Eu));

    // Odd rows of squares start one square further right than even rows, which alternates the two
    // colours; squares at the edge are clipped to the area.
    for (int y = area.getY(); y < area.getBottom(); y += checker)
        for (int x = area.getX() + (((y - area.getY()) / checker) % 2) * checker; x < area.getRight(); x += 2 * checker)
            g.fillRect (juce::Rectangle<int> (x, y, checker, checker).getIntersection (area));
}
} // namespace

GallerySheet::GallerySheet (juce::String sheetName, int columnCount, int zoomFactor)
    : name (std::move (sheetName)), columns (juce::jmax (1, columnCount)), zoom (juce::jmax (1, zoomFactor))
{
}

void GallerySheet::add (const juce::String& label, const juce::Image& image)
{
    // createCopy keeps the tile unaffected by later drawing into the caller's image.
    tiles.push_back ({ label, image.createCopy() });
}

juce::File GallerySheet::directory()
{
    return juce::File (VKB_GALLERY_DIR);
}

juce::File GallerySheet::write() const
{
    // Cells are as wide as the widest zoomed tile but at least 160, which leaves room for labels;
    // with no tiles, cellH stays 0.
    int cellW = 160, cellH = 0;

    for (auto& t : tiles)
    {
        cellW = juce::jmax (cellW, t.image.getWidth() * zoom);
        cellH = juce::jmax (cellH, t.image.getHeight() * zoom);
    }

    // This is rounded-up division: 5 tiles in 4 columns give 2 rows.
    const auto rows = ((int) tiles.size() + columns - 1) / columns;
    // The width counts only the columns in use, at least one: 2 tiles in 4 columns with 160-wide
    // cells give 8 + 2 * 168 = 344.
    const auto sheetW = margin + juce::jmin (columns, juce::jmax (1, (int) tiles.size())) * (cellW + margin);
    const auto sheetH = margin + juce::jmax (1, rows) * (cellH + labelHeight + margin);

    juce::Image sheet (juce::Image::ARGB, sheetW, sheetH, true, juce::SoftwareImageType());
    {
        juce::Graphics g (sheet);
        g.fillAll (juce::Colours::white);
        // Low-quality resampling enlarges pixels as blocks instead of blending them, so the zoom
        // shows exact pixels.
        g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);

        for (size_t i = 0; i < tiles.size(); ++i)
        {
            const auto& tile = tiles[i];
            const auto x = margin + (int) (i % (size_t) columns) * (cellW + margin);
            const auto y = margin + (int) (i / (size_t) columns) * (cellH + labelHeight + margin);
            const juce::Rectangle<int> picture (x, y, tile.image.getWidth() * zoom, tile.image.getHeight() * zoom);

            fillCheckerboard (g, picture);
            g.drawImage (tile.image, picture.toFloat());

            g.setColour (juce::Colours::black);
            g.setFont (juce::Font (12.0f));
            // Each label is fitted onto one line within the cell width.
            g.drawFittedText (tile.label, x, picture.getBottom() + 1, cellW, labelHeight - 2, juce::Justification::centredLeft, 1);
        }
    }

    auto file = directory().getChildFile (name + ".png");
    directory().createDirectory();
    // The old file is removed first, so a failed write leaves no earlier sheet behind.
    file.deleteFile();

    juce::PNGImageFormat png;
    bool written = false;

    if (juce::FileOutputStream out (file); out.openedOk())
        written = png.writeImageToStream (sheet, out);

    // A partly written file is removed too, so the returned file exists only when the PNG was
    // written.
    if (! written)
        file.deleteFile();

    return file;
}
