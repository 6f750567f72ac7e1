/*
 * Checks that VkBrindle_CLAF_Common maps each font key name to its own font file and sends every
 * other name to Robot Bold. Expected identities come from loading the package files directly and
 * reducing each typeface to a name/style pair. The resolved faces are compared by that pair, both
 * through juce::Font and through getTypefaceForFont. Several tests index keyFiles by position, so
 * its order matters.
 */
#include <gtest/gtest.h>

#include "lookandfeel/VkBrindle_CLAF_Common.h"
#include "support/gui/ScopedDefaultLook.h"

namespace
{
// The font files each key must serve, read here straight from the packages'
// files, independent of what the build compiled in.
struct KeyFile
{
    const char* key;
    const char* path;   // nullptr: a drawn symbol face
};

// The count must equal EmbeddedFontTable::numKeys. The other tests pick entries by index: 0 Robot
// Bold, 1 Robot Medium, 4 and 5 the two DSEG faces, 7 Nevis.
const KeyFile keyFiles[] = {
    { "Robot Bold", "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf" },
    { "Robot Medium", "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Medium.ttf" },
    { "Robot Regular", "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf" },
    { "Robot Bold Italic", "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-BoldItalic.ttf" },
    { "DSEG7ClassicMini Regular", "/usr/share/fonts/truetype/dseg/DSEG7Classic-Bold.ttf" },
    { "DSEG14ClassicMini Regular", "/usr/share/fonts/truetype/dseg/DSEG14ClassicMini-Regular.ttf" },
    { "Distant Galaxy", "/usr/share/fonts/opentype/ferrite-core/FerriteCoreDX-Display.otf" },
    { "Nevis", "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf" },
    { "Arrows", nullptr },
    { "Arrows2", nullptr },
    { "Arrows3", nullptr },
};

// Typefaces are compared by name and style rather than by pointer. A face loaded again from the
// same file therefore counts as equal.
struct FaceId
{
    juce::String name, style;
    bool operator== (const FaceId& o) const { return name == o.name && style == o.style; }
    bool operator!= (const FaceId& o) const { return ! (*this == o); }
};

// Lets gtest print a FaceId when an EXPECT_EQ fails.
std::ostream& operator<< (std::ostream& os, const FaceId& f)
{
    return os << "(" << f.name << ", " << f.style << ")";
}

FaceId idOf (const juce::Typeface::Ptr& face)
{
    // A null typeface becomes the "<null>" pair, so a missing face fails the comparison instead of
    // being dereferenced.
    return face == nullptr ? FaceId { "<null>", "" } : FaceId { face->getName(), face->getStyle() };
}

FaceId idOfFile (const char* path)
{
    juce::MemoryBlock bytes;
    // EXPECT rather than ASSERT: a missing file is reported, but the lookup still runs.
    EXPECT_TRUE (juce::File (path).loadFileAsData (bytes)) << path;
    return idOf (juce::Typeface::createSystemTypefaceFor (bytes.getData(), bytes.getSize()));
}

class EmbeddedTypeface : public ::testing::Test
{
protected:
    VkBrindle_CLAF_Common look;
    ScopedDefaultLook installed { look };
};

TEST_F (EmbeddedTypeface, EveryKeyResolvesToItsOwnFile)
{
    ASSERT_EQ (std::size (keyFiles), (size_t) EmbeddedFontTable::numKeys);

    for (const auto& k : keyFiles)
    {
        // Drawn symbol faces have no file. They are expected to report their key as the name, with
        // style "Regular".
        const auto expected = k.path != nullptr ? idOfFile (k.path) : FaceId { k.key, "Regular" };
        // Through the framework, as every control's text resolves.
        EXPECT_EQ (idOf (juce::Font (k.key, 20.0f, juce::Font::plain).getTypefacePtr()), expected) << k.key;
    }

    // The files differ from one another, so the check above tells key from fallback.
    EXPECT_NE (idOfFile (keyFiles[7].path), idOfFile (keyFiles[0].path));
    // Two different DSEG files must also be told apart. Otherwise a key wrongly served the other
    // DSEG face would still pass.
    EXPECT_NE (idOfFile (keyFiles[4].path), idOfFile (keyFiles[5].path));
}

TEST_F (EmbeddedTypeface, StyleFlagsDoNotChangeTheFile)
{
    const auto medium = idOfFile (keyFiles[1].path);

    // Bold, italic and both together must all give the same Robot Medium file.
    for (int flags : { (int) juce::Font::bold, (int) juce::Font::italic, juce::Font::bold | juce::Font::italic })
        EXPECT_EQ (idOf (look.getTypefaceForFont (juce::Font ("Robot Medium", 14.0f, flags))), medium) << flags;
}

TEST_F (EmbeddedTypeface, AnyOtherNameGetsRobotBold)
{
    const auto robotBold = idOfFile (keyFiles[0].path);
    // Matching is exact: lower or upper case, a trailing space, an empty name, an unknown Robot
    // name and the platform's default serif and monospaced names all must fall back to Robot Bold.
    const juce::Font fonts[] = {
        juce::Font ("nevis", 14.0f, juce::Font::plain),
        juce::Font ("NEVIS", 14.0f, juce::Font::plain),
        juce::Font ("Nevis ", 14.0f, juce::Font::plain),
        juce::Font ("", 14.0f, juce::Font::plain),
        juce::Font ("Robot Black", 14.0f, juce::Font::bold),
        juce::Font (12.0f),
        juce::Font (juce::Font::getDefaultSerifFontName(), 14.0f, juce::Font::plain),
        juce::Font (juce::Font::getDefaultMonospacedFontName(), 14.0f, juce::Font::italic),
    };

    for (const auto& font : fonts)
        EXPECT_EQ (idOf (look.getTypefaceForFont (font)), robotBold) << "\"" << font.getTypefaceName() << "\"";
}

TEST_F (EmbeddedTypeface, KeyKeepsItsTypefaceWhenTheFrameworkCacheEvictsIt)
{
    // first keeps a reference, so the original object stays alive. Pointer equality below then
    // shows that the look hands back that same object rather than a new one.
    const auto first = juce::Font ("Nevis", 14.0f, juce::Font::plain).getTypefacePtr();

    // The framework keeps ten name/style pairs; twelve others push Nevis out.
    for (int i = 0; i < 12; ++i)
        juce::Font ("Other face " + juce::String (i), 14.0f, juce::Font::plain).getTypefacePtr();

    const auto again = juce::Font ("Nevis", 14.0f, juce::Font::plain).getTypefacePtr();
    EXPECT_EQ (again.get(), first.get());
    // A different size and the bold flag still give the identical object.
    EXPECT_EQ (look.getTypefaceForFont (juce::Font ("Nevis", 30.0f, juce::Font::bold)).get(), first.get());
}
} // namespace
