#pragma once

#include <array>

#include <juce_graphics/juce_graphics.h>

/** The typefaces the looks draw with, held inside the program and found by
    the typeface name a font asks for.

    Eight keys are font files compiled into the program at build time; the
    three symbol keys ("Arrows", "Arrows2", "Arrows3") are drawn glyphs
    (SymbolTypefaces). Any name that is not exactly a key (letter case counts,
    style flags play no part) gets the "Robot Bold" file.

    Stateless: every function may be called from any thread. */
class EmbeddedFontTable
{
public:
    static constexpr int numKeys = 11;

    /** Indices of the keys, in the order in which a name is compared with them. */
    enum Key
    {
        robotBold = 0,
        robotMedium,
        robotRegular,
        robotBoldItalic,
        dseg7ClassicMini,
        dseg14ClassicMini,
        distantGalaxy,
        nevis,
        arrows,
        arrows2,
        arrows3
    };

    /** The key names, in comparison order. */
    static const std::array<const char*, numKeys> keys;

    /** Index of the first key equal to typefaceName; robotBold for any other name. */
    static int indexForName (const juce::String& typefaceName) noexcept;

    /** A new typeface for the key at index (limited to 0..numKeys-1): made from the
        file's bytes, or the drawn symbol face. Never null. Parses the font: callers
        keep the result rather than ask again. */
    static juce::Typeface::Ptr createTypeface (int index);

    /** The compiled-in bytes of the key's font file; empty for the drawn symbol keys. */
    struct FileBytes
    {
        const void* data = nullptr;
        size_t size = 0;
    };
    static FileBytes fileBytes (int index) noexcept;
};
