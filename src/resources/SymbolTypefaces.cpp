#include "resources/SymbolTypefaces.h"

#include <initializer_list>
#include <tuple>

namespace
{
// Glyph coordinates are fractions of the font height, y upwards negative from
// the baseline, so the ascent line lies at y = -ascent.
constexpr float top = -SymbolTypefaces::ascent;
constexpr float mid = top / 2.0f;

juce::Path polygon (std::initializer_list<juce::Point<float>> points)
{
    juce::Path p;
    bool first = true;

    for (auto pt : points)
    {
        if (first)
            p.startNewSubPath (pt);
        else
            p.lineTo (pt);

        first = false;
    }

    p.closeSubPath();
    return p;
}

juce::Typeface::Ptr makeTypeface (const juce::String& name,
                                  std::initializer_list<std::tuple<juce::juce_wchar, juce::Path, float>> glyphs)
{
    auto* face = new juce::CustomTypeface();
    face->setCharacteristics (name, "Regular", SymbolTypefaces::ascent, 0);

    for (auto& [character, path, advance] : glyphs)
        face->addGlyph (character, path, advance);

    return juce::Typeface::Ptr (face);
}
} // namespace

juce::Typeface::Ptr SymbolTypefaces::createArrows()
{
    // A triangle 0.4 wide and 0.8 high in an advance of 0.5.
    return makeTypeface ("Arrows", {
        { 'Q', polygon ({ { 0.05f, top }, { 0.45f, mid }, { 0.05f, 0.0f } }), 0.5f },
        { 'R', polygon ({ { 0.45f, top }, { 0.05f, mid }, { 0.45f, 0.0f } }), 0.5f },
    });
}

juce::Typeface::Ptr SymbolTypefaces::createArrows2()
{
    juce::Path downWithBar = polygon ({ { 0.15f, top }, { 0.75f, top }, { 0.45f, -0.25f } });
    downWithBar.addRectangle (0.05f, -0.15f, 0.8f, 0.15f);

    // Line 0.06 wide; the heads meet the gap between y = -0.44 and y = -0.36.
    juce::Path splitLine;
    splitLine.addRectangle (0.22f, top, 0.06f, 0.24f);
    splitLine.addPath (polygon ({ { 0.1f, -0.56f }, { 0.4f, -0.56f }, { 0.25f, -0.44f } }));
    splitLine.addPath (polygon ({ { 0.25f, -0.36f }, { 0.4f, -0.24f }, { 0.1f, -0.24f } }));
    splitLine.addRectangle (0.22f, -0.24f, 0.06f, 0.24f);

    return makeTypeface ("Arrows2", {
        { 'H', downWithBar, 0.9f },
        { 'J', polygon ({ { 0.05f, 0.0f }, { 0.45f, top }, { 0.85f, 0.0f } }), 0.9f },
        { 's', splitLine, 0.5f },
    });
}

juce::Typeface::Ptr SymbolTypefaces::createArrows3()
{
    // Arms 0.2 wide horizontally, tip at half the ink height.
    return makeTypeface ("Arrows3", {
        { 'W', polygon ({ { 0.1f, top }, { 0.3f, top }, { 0.5f, mid }, { 0.3f, 0.0f }, { 0.1f, 0.0f }, { 0.3f, mid } }), 0.6f },
    });
}
