#pragma once

#include <juce_core/juce_core.h>

#include <array>

/** The colours of every panel's palette: 77 ARGB words (alpha in the top
    byte), in the column a panel holds from construction and in each of the
    five colour skins (0 "Default", 1 "Dark", 2 "Brown", 3 "Blue", 4 "Green").
    A word's number fixes its role in all columns; spare words (3, 4, 68,
    72..76) are drawn by nothing and hold 0.

    Words 35..38 (the random and reset buttons of rows 2 and 3) are read when
    those buttons are built, before any skin arrives, so the construction
    column gives them Default's values. Constant data; any thread. */
struct PaletteTable
{
    static constexpr int numWords = 77;
    static constexpr int numSkins = 5;

    using Palette = std::array<juce::uint32, numWords>;

    /** The words a panel holds from construction until its first skin. */
    static Palette constructionColumn() noexcept;

    /** The words of a skin; a number outside 0..4 gives Default's. */
    static Palette skin (int skinNumber) noexcept;

    /** A number outside 0..4 taken as 0 (Default). */
    static int validSkin (int skinNumber) noexcept;

    /** The names of the skins, by number. */
    static const char* skinName (int skinNumber) noexcept;
};
