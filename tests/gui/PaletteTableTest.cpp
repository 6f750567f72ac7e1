/*
 * Checks PaletteTable's colour columns against the text table below. It checks each word of the
 * construction column and of every skin, the exact set of words where construction differs from
 * skin 0, the translucent words, and the fallback for skin numbers out of range. parseExpected
 * turns each text row into an ExpectedWord, and spare rows are skipped by the comparisons. Colours
 * are compared as 8-digit hex strings, so a failure prints readable ARGB on both sides. The last
 * test renders every column side by side onto a gallery sheet.
 */
#include <gtest/gtest.h>

#include <set>

#include "gui/elements/PaletteTable.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"

namespace
{
// Word, construction column, skins 0..4, as the colour table of the skins
// gives them. "--------": no construction value of its own; it takes
// Default's, as those buttons read the word before the first skin arrives.
const char* const expectedRows[] = {
        "0  FF747474 FF747474 FF000000 FF0F0B0B FF0F0B0B FF0F0B0B",
        "1  FFCFCFCF FFCFCFCF FF313131 FF343434 FF303841 FF383838",
        "2  FFDFDFDF FFDFDFDF FF202020 FF202020 FF202020 FF202020",
        "3  spare",
        "4  spare",
        "5  FF5A5A5A FF5A5A5A FF020202 FF020202 FF020202 FF121212",
        "6  FF323232 FF323232 FF959595 FFB3B3B3 FFA5A5A5 FFB3B3B3",
        "7  FF303030 FF303030 FF808080 FF909090 FF979797 FF979797",
        "8  FF121212 FF121212 FF909090 FF959595 FF959595 FFAAAAAA",
        "9  FFAAAAAA FFA9A9A9 FF808080 FFA1887F FF3498DD FF5EEDD8",
        "10 FF121212 FF121212 FF121212 FF121212 FF121212 FF121212",
        "11 FFD5D5D5 FFD5D5D5 FF686868 FF755F57 FF1C75B0 FF0F8A77",
        "12 FFBBBBBB FFBBBBBB FFBBBBBB FFBBBBBB FFBBBBBB FFBBBBBB",
        "13 FF121212 FF121212 FF020202 FF020202 FF020202 FF020202",
        "14 FF303030 FF303030 FF020202 FF020202 FF020202 FF020202",
        "15 FFD5D5D5 FFD5D5D5 FF959595 FFA8928A FF7BBEEA FF37AA9C",
        "16 FF303030 FF303030 FF080808 FF0F0F0F FF141414 FF171717",
        "17 FF121212 FF121212 FF080808 FF080808 FF080808 FF080808",
        "18 FF989898 FF989898 FF929292 FF929292 FF929292 FF929292",
        "19 FFDDDDDD FFDDDDDD FF959595 FF959595 FF959595 FF959595",
        "20 FF353535 FF323232 FF090909 FF090909 FF090909 FF090909",
        "21 FF858585 FF707070 FF505050 FF505050 FF505050 FF505050",
        "22 FFCFCFCF FF2F2F2F FF040404 FF0F0C0B FF0F0C0B FF0F0C0B",
        "23 FF303030 FF2F2F2F FF959595 FFA8928A FF7BBEEA FF37AA9C",
        "24 FF323232 FFCCCCCC FF030303 FF030303 FF030303 FF030303",
        "25 FF383838 FF2F2F2F FF121212 FF121212 FF121212 FF121212",
        "26 FF565656 FF565656 FFAAAAAA FFAAAAAA FFAAAAAA FFAAAAAA",
        "27 FFAAAAAA FFAAAAAA FF020202 FF020202 FF020202 FF020202",
        "28 FF3F3F3F FF3F3F3F FF626262 FF626262 FF737373 FF838383",
        "29 FFDDDDDD FFDDDDDD FF9D9D9D FFB5B5B5 FFB5B5B5 FFB5B5B5",
        "30 FF454545 FF454545 FF595959 FF595959 FF595959 FF595959",
        "31 FFD0D0D0 FFD0D0D0 FF989898 FFC9B9B5 FF7BBEEA FF37AA9C",
        "32 FF252525 FF252525 F0202002 F0202002 F0202002 F0202002",
        "33 FF282828 FF282828 FF181818 FF181818 FF181818 FF181818",
        "34 FFBFBFBF FFBFBFBF FFBFBFBF FFBFBFBF FFBFBFBF FFBFBFBF",
        "35 -------- FF020202 FF020202 FF020202 FF020202 FF020202",
        "36 -------- 00252525 00252525 00252525 00252525 00252525",
        "37 -------- FFFFFFFF FFFFFFFF FFFFFFFF FFFFFFFF FFFFFFFF",
        "38 -------- FF494949 FF828282 FF828282 FF828282 FF828282",
        "39 FF181818 FF181818 FF909090 FF909090 FF909090 FF909090",
        "40 FFC6C6C6 FFC6C6C6 FFC0C0C0 FFC0C0C0 FFC0C0C0 FFC0C0C0",
        "41 FF121212 FF121212 FF757575 FFB49D97 FF4FA8E3 FF17CFB3",
        "42 FF121212 FF121212 FF9F9F9F FFC9B9B5 FF91C9EE FF30E8CD",
        "43 FFDDDDDD FFDDDDDD FF707070 FFC9B9B5 FFA7D3F1 FF15B79E",
        "44 FF202020 FF202020 FF040404 FF040404 FF040404 FF040404",
        "45 FF909090 FFCCCCCC FF121212 FF121212 FF121212 FF121212",
        "46 FF121212 FF020202 FF999999 FF999999 FF999999 FF999999",
        "47 FFD3D3D3 FFD3D3D3 FFD3D3D3 FFD3C9C5 FFBDDEF5 FFBAF7EE",
        "48 FF191919 FF191919 FF040404 FF080808 FF060606 FF060606",
        "49 FF242424 FF242424 FF989898 FF989898 FF989898 FF989898",
        "50 FF191919 FF191919 FF191919 FF191919 FF191919 FF191919",
        "51 FF909090 FF909090 FF909090 FF909090 FF51A7E1 FF14B89F",
        "52 FF606060 FFCCCCCC FF858585 FFA1887F FF51A7E1 FF47EBD2",
        "53 FFD1D1D1 FFD1D1D1 FF838383 FFDFD5D3 FFDFD5D3 FFDFD5D3",
        "54 FF121212 FF121212 FF000000 FF0F0B0B FF0F0B0B FF0F0B0B",
        "55 FF121212 FF121212 FF080808 FF080808 FF080808 FF080808",
        "56 FFCC6699 FFCC6699 FF00ADB5 FFA1887F FF3498DD FF75F0DD",
        "57 FFDDDDDD FFDDDDDD FF989898 FFA8928A FFA8D3F0 FFBAF7EE",
        "58 FF404040 FF404040 FF303030 FF303030 FF303030 FF303030",
        "59 FF121212 FF121212 FF040404 FF040404 FF040404 FF040404",
        "60 FF9A9A9A FF9A9A9A FF9A9A9A FF9A9A9A FF9A9A9A FF9A9A9A",
        "61 FFCCCCCC FFCCCCCC FFCCCCCC FFDFD3D3 FFDFD3D3 FF94F3E4",
        "62 FF707070 FF707070 FF565656 FF565656 FF565656 FF565656",
        "63 FF121212 FF121212 FF121212 FF121212 FF121212 FF121212",
        "64 FF9A9A9A FF9A9A9A FF858585 FF858585 FF858585 FF858585",
        "65 FF4F4F4F FF4F4F4F FF303030 FF303030 FF303030 FF303030",
        "66 FFCFCFCF FFCFCFCF FF909090 FF909090 FF909090 FF909090",
        "67 FF909090 FF909090 FF636363 FF636363 FF636363 FF737373",
        "68 spare",
        "69 FF202020 FF202020 FF080808 FF100B0A FF100B0A FF100B0A",
        "70 FF393939 FF393939 FF393939 FF3B2F2B FF12496D FF343434",
        "71 FF232323 FF202020 FF000000 FF000000 FF020202 FF121212",
        "72 spare",
        "73 spare",
        "74 spare",
        "75 spare",
        "76 spare",
};

// One parsed row of expectedRows. Index 0 of columns is the construction column, and indices 1 to
// numSkins are skins 0 onwards.
struct ExpectedWord
{
    int word;
    // Set for rows written as "spare". Their columns stay zero and are never compared.
    bool spare;
    juce::uint32 columns[1 + PaletteTable::numSkins];
};

// Tokenises each row on spaces, reads the word number and then either the spare marker or one hex
// value per column.
std::vector<ExpectedWord> parseExpected()
{
    std::vector<ExpectedWord> rows;

    for (auto* line : expectedRows)
    {
        auto tokens = juce::StringArray::fromTokens (line, " ", "");
        // Rows pad the word number with extra spaces ("0  FF747474"), which leave empty tokens
        // that would otherwise shift every column by one.
        tokens.removeEmptyStrings();
        ExpectedWord row { tokens[0].getIntValue(), tokens[1] == "spare", {} };

        if (! row.spare)
        {
            for (int c = 0; c < 1 + PaletteTable::numSkins; ++c)
                row.columns[c] = (juce::uint32) tokens[1 + c].getHexValue64();

            if (tokens[1].startsWith ("-"))
                row.columns[0] = row.columns[1];
        }

        rows.push_back (row);
    }

    return rows;
}

// toHexString drops leading zeros, so the padding restores them. For example, 0x00252525 gives
// "252525" and then "00252525". Upper case matches the table's spelling.
juce::String hex (juce::uint32 argb)
{
    return juce::String::toHexString ((juce::int64) argb).paddedLeft ('0', 8).toUpperCase();
}

TEST (PaletteTable, EveryWordOfEveryColumn)
{
    const auto rows = parseExpected();
    std::set<int> seen;

    for (auto& row : rows)
        seen.insert (row.word);

    // The row count, the distinct count and the highest word together check that the table has one
    // row per word, ending at numWords - 1.
    ASSERT_EQ (rows.size(), (size_t) PaletteTable::numWords);
    ASSERT_EQ (seen.size(), (size_t) PaletteTable::numWords);
    ASSERT_EQ (*seen.rbegin(), PaletteTable::numWords - 1);

    const auto construction = PaletteTable::constructionColumn();

    for (auto& row : rows)
    {
        if (row.spare)
            continue;

        // Word indexes both the real column and the parsed row, so a row placed under the wrong
        // word number fails here.
        EXPECT_EQ (hex (construction[(size_t) row.word]), hex (row.columns[0])) << "construction, word " << row.word;

        for (int s = 0; s < PaletteTable::numSkins; ++s)
            EXPECT_EQ (hex (PaletteTable::skin (s)[(size_t) row.word]), hex (row.columns[1 + s]))
                << "skin " << s << ", word " << row.word;
    }
}

// Lists the words where the construction column and skin 0 are not equal. For example, word 9 is
// FFAAAAAA in construction and FFA9A9A9 in skin 0. The dashed rows 35 to 38 are equal by parsing.
TEST (PaletteTable, ConstructionDiffersFromDefaultExactlyWhereDefaultWasRetuned)
{
    const auto construction = PaletteTable::constructionColumn();
    const auto byDefault = PaletteTable::skin (0);
    std::set<int> differing;

    for (int w = 0; w < PaletteTable::numWords; ++w)
        if (construction[(size_t) w] != byDefault[(size_t) w])
            differing.insert (w);

    EXPECT_EQ (differing, (std::set<int> { 9, 20, 21, 22, 23, 24, 25, 45, 46, 52, 71 }));
}

TEST (PaletteTable, TranslucentWords)
{
    for (int s = 0; s < PaletteTable::numSkins; ++s)
    {
        // Shifting right by 24 keeps only the alpha byte of the ARGB word, so word 36 must be
        // fully transparent in every skin.
        EXPECT_EQ (PaletteTable::skin (s)[36] >> 24, 0x00u) << "skin " << s;
        // Word 32 is opaque FF252525 only in skin 0, and F0202002 in each of the other skins.
        EXPECT_EQ (hex (PaletteTable::skin (s)[32]), s == 0 ? "FF252525" : "F0202002") << "skin " << s;
    }

    EXPECT_EQ (PaletteTable::constructionColumn()[36] >> 24, 0x00u);
}

// The values -1, 5 and 3004 lie below the first skin, one past the last skin and far beyond it.
// All of them must map to skin 0 and yield skin 0's palette.
TEST (PaletteTable, NumbersOutsideTheSkinsGiveDefault)
{
    for (int s : { -1, 5, 3004 })
    {
        EXPECT_EQ (PaletteTable::validSkin (s), 0) << s;
        EXPECT_EQ (PaletteTable::skin (s), PaletteTable::skin (0)) << s;
    }

    EXPECT_STREQ (PaletteTable::skinName (3), "Blue");
}

// Draws one palette as a strip of numWords rows, each 14 px high. The word number sits
// right-aligned in a 24 px white gutter. The swatch starts at x 24 and is inset 1 px top and
// bottom, and its hex value is written from x 30.
juce::Image drawColumn (const PaletteTable::Palette& palette)
{
    constexpr int rowH = 14, w = 150;

    return OffscreenRender::call (w, rowH * PaletteTable::numWords, [&] (juce::Graphics& g) {
        g.setColour (juce::Colours::white);
        g.fillRect (0, 0, 24, rowH * PaletteTable::numWords);

        for (int word = 0; word < PaletteTable::numWords; ++word)
        {
            const juce::Rectangle<int> row (0, word * rowH, w, rowH);
            const juce::Colour colour (palette[(size_t) word]);

            g.setColour (colour);
            g.fillRect (row.withTrimmedLeft (24).reduced (0, 1));
            g.setColour (juce::Colours::black);
            g.setFont (11.0f);
            g.drawText (juce::String (word), row.withWidth (22), juce::Justification::centredRight);
            // Text is black on bright or mostly transparent swatches (alpha below 0x80, like word
            // 36) and white on dark ones.
            g.setColour (colour.getPerceivedBrightness() > 0.5f || colour.getAlpha() < 0x80 ? juce::Colours::black
                                                                                           : juce::Colours::white);
            g.drawText (hex (palette[(size_t) word]), row.withTrimmedLeft (30), juce::Justification::centredLeft);
        }
    });
}

// One image per column, with construction first and then each skin labelled by number and name.
// The test asserts only that the sheet file was written.
TEST (PaletteTable, GallerySheet)
{
    GallerySheet sheet ("palette", 1 + PaletteTable::numSkins);
    sheet.add ("construction", drawColumn (PaletteTable::constructionColumn()));

    for (int s = 0; s < PaletteTable::numSkins; ++s)
        sheet.add (juce::String (s) + " " + PaletteTable::skinName (s), drawColumn (PaletteTable::skin (s)));

    EXPECT_TRUE (sheet.write().existsAsFile());
}
} // namespace
