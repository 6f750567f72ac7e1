#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

/** A contact sheet of labelled pictures for people to look at, written as
    <build>/gallery/<name>.png. Tiles sit on a grey checkerboard (so what is
    transparent shows), in rows of `columns`, each zoomed by `zoom` (nearest
    pixel), with its label below. Not a check: tests assert separately.

        GallerySheet sheet ("tooltips", 2, 2);
        sheet.add ("short tip", image);
        sheet.write(); */
class GallerySheet
{
public:
    explicit GallerySheet (juce::String name, int columns = 4, int zoom = 1);

    void add (const juce::String& label, const juce::Image& image);

    /** Writes the sheet (creating the folder) and returns the file; the file
        does not exist afterwards if writing failed. */
    juce::File write() const;

    /** <build>/gallery */
    static juce::File directory();

private:
    struct Tile
    {
        juce::String label;
        juce::Image image;
    };

    juce::String name;
    int columns;
    int zoom;
    std::vector<Tile> tiles;
};
