#include "ToggleLookFixture.h"

#include <vector>

namespace
{
using juce::Colour;

// Where a look's caption takes its text colours from.
enum class TextSource
{
    button,   // findColour on the button: the owner's colour on the button wins
    look,     // the look's own table: a colour on the button is ignored
    neither   // fixed colours or no caption: the text colour entries are not read
};

struct LookCase
{
    const char* name;
    juce::LookAndFeel* look;
    bool hoverShows;                // some state shows the hover flag
    TextSource offSource, onSource;
};

// Which state each look reads, and from where: the toggle state always, the
// hover flag for some, the pressed flag never.
class ButtonLookStateSources : public ToggleLookFixture
{
protected:
    std::vector<LookCase> looks()
    {
        using S = TextSource;
        return {
            { "lock", &lock, true, S::button, S::button },
            { "step on/off", &stepOnOff, true, S::button, S::button },
            { "tie/mute", &tieMute, true, S::look, S::look },
            { "circle", &circle, false, S::button, S::button },
            { "key", &key, true, S::neither, S::neither },
            { "polarity", &polarity, false, S::neither, S::neither },
            { "on/off switch", &onOff, true, S::neither, S::neither },
            { "rate sync", &rateSync, true, S::button, S::button },
            { "flat 2", &flat2, false, S::button, S::button },
            { "flat", &flat, true, S::look, S::look },
            { "click", &click, true, S::neither, S::neither },
            { "panel", &panel, false, S::neither, S::look },
            { "outlined", &outlined, false, S::look, S::look },
        };
    }
};

TEST_F (ButtonLookStateSources, PressedFlagChangesNothing)
{
    for (const auto& c : looks())
        for (const bool on : { false, true })
            for (const bool hover : { false, true })
            {
                auto b = makeColouredButton (*c.look, 60, 24, on, "Ab");
                EXPECT_TRUE (ImageDiff::same (ButtonLookRender::paint (*c.look, *b, hover, true),
                                                  ButtonLookRender::paint (*c.look, *b, hover, false)))
                    << c.name << " on " << on << " hover " << hover;
            }
}

TEST_F (ButtonLookStateSources, HoverShowsOnlyWhereTheLookUsesIt)
{
    for (const auto& c : looks())
    {
        int changed = 0;

        for (const bool on : { false, true })
        {
            auto b = makeColouredButton (*c.look, 60, 24, on, "Ab");
            changed += ImageCompare::differenceCount (ButtonLookRender::paint (*c.look, *b, true, false),
                                                      ButtonLookRender::paint (*c.look, *b, false, false));
        }

        EXPECT_EQ (changed > 0, c.hoverShows) << c.name << ": " << changed << " pixels change on hover";
    }
}

TEST_F (ButtonLookStateSources, CaptionTextColoursComeFromButtonOrLookAsEachLookStates)
{
    // The caption shows when its source holds a colour and the other source is
    // transparent, and not the other way round. The 1-px edge is left out: some
    // frames use the text colour as well.
    const auto transparent = 0x00000000u;
    const juce::Rectangle<int> inside (1, 1, 58, 22);

    for (const auto& c : looks())
        for (const bool on : { false, true })
        {
            const auto render = [&] (juce::uint32 onButton, juce::uint32 onLook) {
                auto b = makeColouredButton (*c.look, 60, 24, on, "Ab");
                b->setColour (juce::TextButton::textColourOffId, Colour (onButton));
                b->setColour (juce::TextButton::textColourOnId, Colour (onButton));
                c.look->setColour (juce::TextButton::textColourOffId, Colour (onLook));
                c.look->setColour (juce::TextButton::textColourOnId, Colour (onLook));
                return ButtonLookRender::paint (*c.look, *b, false, false);
            };

            const auto none = render (transparent, transparent);
            const auto viaButton = ImageCompare::differenceCount (render (0xFFFF00FFu, transparent), none, inside);
            const auto viaLook = ImageCompare::differenceCount (render (transparent, 0xFFFF00FFu), none, inside);
            const auto source = on ? c.onSource : c.offSource;

            EXPECT_EQ (viaButton > 0, source == TextSource::button) << c.name << " on " << on;
            EXPECT_EQ (viaLook > 0, source == TextSource::look) << c.name << " on " << on;
        }
}

TEST_F (ButtonLookStateSources, HoverFrameIsThreePercentOfTheWidthTruncated)
{
    // Ring of thickness t round a w x 20 button: w * 20 - (w - 2t) * (20 - 2t) pixels.
    const struct { int w, thickness; } cases[] = { { 33, 0 }, { 34, 1 }, { 66, 1 }, { 67, 2 }, { 100, 3 } };

    for (auto* look : { (juce::LookAndFeel*) &tieMute, (juce::LookAndFeel*) &flat })
        for (const bool on : { false, true })
            for (const auto& c : cases)
            {
                auto b = makeColouredButton (*look, c.w, 20, on);
                const auto idle = ButtonLookRender::background (*look, *b, false, false);
                const auto hovered = ButtonLookRender::background (*look, *b, true, false);
                const auto t = c.thickness;

                EXPECT_EQ (ImageCompare::differenceCount (hovered, idle), c.w * 20 - (c.w - 2 * t) * (20 - 2 * t))
                    << c.w << " on " << on;

                if (t > 0)
                {
                    // Composited over the face; a translucent face may round its alpha by one.
                    const auto expected = PixelProbe::at (idle, t - 1, 10).overlaidWith (Colour (on ? 0xCC000000u : 0xCCFFFFFFu));
                    const auto actual = PixelProbe::at (hovered, t - 1, 10);
                    EXPECT_NEAR (actual.getAlpha(), expected.getAlpha(), 1) << c.w << " on " << on;
                    EXPECT_NEAR (actual.getRed(), expected.getRed(), 2) << c.w << " on " << on;
                    const juce::Rectangle<int> inside (t, t, c.w - 2 * t, 20 - 2 * t);
                    EXPECT_TRUE (ImageDiff::same (hovered.getClippedImage (inside), idle.getClippedImage (inside)));
                }
            }
}

TEST_F (ButtonLookStateSources, SizesTooSmallForTheirPartsDrawWithinTheButton)
{
    const struct { int w, h; } sizes[] = { { 0, 0 }, { 1, 1 }, { 2, 3 }, { 3, 2 }, { 8, 8 } };

    for (const auto& c : looks())
        for (const auto& s : sizes)
            for (const bool on : { false, true })
            {
                auto b = makeColouredButton (*c.look, s.w, s.h, on, "Ab");
                const auto image = ButtonLookRender::paint (*c.look, *b, true, false);
                const auto ink = PixelProbe::inkBox (image);
                EXPECT_TRUE (ink.isEmpty() || juce::Rectangle<int> (s.w, s.h).contains (ink))
                    << c.name << " " << s.w << "x" << s.h << " ink " << ink.toString();
            }

    auto none = makeColouredButton (click, 0, 0, false, "Go");
    EXPECT_EQ (PixelProbe::inkCount (ButtonLookRender::paint (click, *none, true, false)), 0);
}
} // namespace
