/*
 * Renders every toggle and button look from the fixture into one gallery sheet for inspection by
 * eye; the only assertion is that the sheet file gets written. For each look, at each of two
 * sizes, it paints four buttons (off, off hovered, on, on hovered) side by side into one strip. A
 * single palette is set both on the look and on every button.
 */
#include "ToggleLookFixture.h"

#include "support/gui/GallerySheet.h"

namespace
{
class ToggleGallery : public ToggleLookFixture
{
};

// One tile per look and size: off, off hovered, on, on hovered, side by side.
TEST_F (ToggleGallery, WritesEveryLookOnAndOffHoveredAtTwoSizes)
{
    struct Entry { const char* name; juce::LookAndFeel* look; const char* text; int w1, h1, w2, h2; };
    const Entry entries[] = {
        { "MidiLock", &lock, "LOCK", 48, 18, 96, 32 },
        { "StepOnOff2", &stepOnOff, "step", 36, 16, 72, 30 },
        { "TieMute", &tieMute, "T", 24, 16, 60, 30 },
        { "Circle", &circle, "3", 22, 22, 40, 40 },
        { "CustomKey", &key, "", 20, 40, 32, 64 },
        { "Polarity", &polarity, "", 40, 20, 60, 24 },
        { "OnOffSwitch", &onOff, "", 60, 24, 90, 36 },
        { "LfoRateSync", &rateSync, "", 60, 30, 100, 40 },
        { "FlatButton2", &flat2, "Fwd", 40, 20, 90, 30 },
        { "FlatButton", &flat, "Tie", 30, 18, 80, 30 },
        { "ClickButton", &click, "Go", 40, 18, 80, 30 },
        { "PanelButton", &panel, "P", 40, 20, 80, 36 },
        { "FlatOutlined", &outlined, ">", 24, 20, 60, 30 },
    };

    // An owner's palette: dark faces, an amber light, light and dark text.
    const juce::uint32 face = 0xFF3A3A42u, light = 0xFFE0A030u, textDim = 0xFFB8B8C0u, textLit = 0xFF141414u;
    GallerySheet sheet ("toggles", 2, 2);

    for (const auto& e : entries)
    {
        // Owners that set text colours on the look (the click look keeps its own defaults).
        e.look->setColour (juce::TextButton::textColourOffId, juce::Colour (textDim));
        e.look->setColour (juce::TextButton::textColourOnId, juce::Colour (textLit));

        // Each size gets its own strip and sheet entry, so every look appears twice.
        for (const auto size : { juce::Point<int> (e.w1, e.h1), juce::Point<int> (e.w2, e.h2) })
        {
            constexpr int gap = 6;
            // Four tiles and three gaps: at 48 x 18 the strip is 4 x 48 + 3 x 6 = 210 wide. The
            // image is cleared, so gaps and unpainted pixels stay transparent.
            juce::Image strip (juce::Image::ARGB, 4 * size.x + 3 * gap, size.y, true, juce::SoftwareImageType());
            juce::Graphics g (strip);
            int x = 0;

            for (const bool on : { false, true })
                for (const bool hover : { false, true })
                {
                    auto b = makeButton (*e.look, size.x, size.y, on, e.text);
                    setColours (*b, face, light, textDim, textLit);
                    g.drawImageAt (ButtonLookRender::paint (*e.look, *b, hover, false), x, 0);
                    x += size.x + gap;
                }

            sheet.add (juce::String (e.name) + " " + juce::String (size.x) + "x" + juce::String (size.y)
                           + ": off, off hover, on, on hover",
                       strip);
        }
    }

    EXPECT_TRUE (sheet.write().existsAsFile());
}
} // namespace
