/*
 * Resolves a font's typeface name to a key index and builds the typeface for that key.
 * indexForName turns the name into an index; createTypeface limits the index, returns a drawn face
 * for the three symbol keys, and otherwise parses the compiled-in file bytes that fileBytes looks
 * up.
 */
#include "resources/EmbeddedFontTable.h"

#include "resources/SymbolTypefaces.h"

#include <VkbFontData.h>

// Entries must stay in the order of the Key enum, since indexForName returns the position of the
// match as the key index.
const std::array<const char*, EmbeddedFontTable::numKeys> EmbeddedFontTable::keys {
    "Robot Bold",
    "Robot Medium",
    "Robot Regular",
    "Robot Bold Italic",
    "DSEG7ClassicMini Regular",
    "DSEG14ClassicMini Regular",
    "Distant Galaxy",
    "Nevis",
    "Arrows",
    "Arrows2",
    "Arrows3"
};

int EmbeddedFontTable::indexForName (const juce::String& typefaceName) noexcept
{
    for (int i = 0; i < numKeys; ++i)
        if (typefaceName == keys[(size_t) i])   // exact and case-sensitive
            return i;

    // No match, including an empty name, falls back to index 0.
    return robotBold;
}

EmbeddedFontTable::FileBytes EmbeddedFontTable::fileBytes (int index) noexcept
{
    switch (index)
    {
        case robotBold:         return { VkbFontData::RobotoBold_ttf,               (size_t) VkbFontData::RobotoBold_ttfSize };
        case robotMedium:       return { VkbFontData::RobotoMedium_ttf,             (size_t) VkbFontData::RobotoMedium_ttfSize };
        case robotRegular:      return { VkbFontData::RobotoRegular_ttf,            (size_t) VkbFontData::RobotoRegular_ttfSize };
        case robotBoldItalic:   return { VkbFontData::RobotoBoldItalic_ttf,         (size_t) VkbFontData::RobotoBoldItalic_ttfSize };
        case dseg7ClassicMini:  return { VkbFontData::DSEG7ClassicBold_ttf,         (size_t) VkbFontData::DSEG7ClassicBold_ttfSize };
        case dseg14ClassicMini: return { VkbFontData::DSEG14ClassicMiniRegular_ttf, (size_t) VkbFontData::DSEG14ClassicMiniRegular_ttfSize };
        case distantGalaxy:     return { VkbFontData::FerriteCoreDXDisplay_otf,     (size_t) VkbFontData::FerriteCoreDXDisplay_otfSize };
        case nevis:             return { VkbFontData::LeagueSpartanBold_otf,        (size_t) VkbFontData::LeagueSpartanBold_otfSize };
        // The three symbol keys and any index outside 0..numKeys-1 get null data and size 0.
        default:                return {};
    }
}

juce::Typeface::Ptr EmbeddedFontTable::createTypeface (int index)
{
    // Out-of-range indices snap to the nearest end: -1 becomes robotBold, 20 becomes arrows3.
    index = juce::jlimit (0, numKeys - 1, index);

    switch (index)
    {
        case arrows:  return SymbolTypefaces::createArrows();
        case arrows2: return SymbolTypefaces::createArrows2();
        case arrows3: return SymbolTypefaces::createArrows3();
        default: break;
    }

    const auto bytes = fileBytes (index);
    return juce::Typeface::createSystemTypefaceFor (bytes.data, bytes.size);
}
