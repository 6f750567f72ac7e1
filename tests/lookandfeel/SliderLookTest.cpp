/*
 * Renders three slider looks through a real juce::Slider and counts their pixels. The control look
 * must draw nothing, the octave look lights one of five fixed cells, and the sequence-direction
 * look draws six empty frames. LinearSlider attaches a look to a horizontal slider with range -10
 * to 10 and renders it at a given value. Sizes vary between cases to show which drawings scale
 * with the component and which stay at fixed pixels.
 */
#include <gtest/gtest.h>

#include "lookandfeel/VkBrindle_CLAF_CtrlSlider.h"
#include "lookandfeel/VkBrindle_CLAF_OctSlider.h"
#include "lookandfeel/VkBrindle_CLAF_SeqDirSlider.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"

// This file's own names, apart from those of the files compiled with it.
namespace slider_look_test
{

namespace
{
using S = juce::Slider;

// The octave look's lit and unlit cell colours, which are also checked against its cellColours.
const juce::Colour lit { 0xFFDDDDDDu }, unlit { 0xFF434343u };

// Where the five octave cells are filled: one pixel in from each side of
// cells at x = 0, 10, 20, 29, 39 (widths 9, 9, 8, 9, 9), 14 px high.
const juce::Rectangle<int> cellFills[] = { { 1, 0, 7, 14 }, { 11, 0, 7, 14 }, { 21, 0, 6, 14 },
                                           { 30, 0, 7, 14 }, { 40, 0, 7, 14 } };

struct LinearSlider
{
    S slider { S::LinearHorizontal, S::NoTextBox };

    // The range runs from -10 to 10 with a zero interval, so values such as 2.9 or -0.5 are kept
    // exactly as set.
    LinearSlider (juce::LookAndFeel& look, int w, int h)
    {
        slider.setLookAndFeel (&look);
        slider.setRange (-10.0, 10.0, 0.0);
        slider.setSize (w, h);
    }

    // Detaches the look before the slider goes, so the slider never refers to it after this
    // wrapper ends.
    ~LinearSlider() { slider.setLookAndFeel (nullptr); }

    juce::Image at (double value)
    {
        // No notification is sent; the render that follows reads the new value directly.
        slider.setValue (value, juce::dontSendNotification);
        return OffscreenRender::component (slider);
    }
};

TEST (CtrlSliderLook, PaintsNothingForAnyValueColoursOrLinearStyle)
{
    VkBrindle_CLAF_CtrlSlider look;

    // Every linear style, even with red background, thumb and track colours, must leave the image
    // empty at every value.
    for (const auto style : { S::LinearHorizontal, S::LinearVertical, S::ThreeValueHorizontal, S::ThreeValueVertical })
    {
        LinearSlider s (look, 120, 30);
        s.slider.setSliderStyle (style);
        for (const auto id : { S::backgroundColourId, S::thumbColourId, S::trackColourId })
            s.slider.setColour (id, juce::Colours::red);

        for (const auto value : { -10.0, 0.0, 3.5, 10.0 })
            EXPECT_EQ (PixelProbe::inkCount (s.at (value)), 0) << "style " << (int) style << ", value " << value;
    }

    // The framework calls the track and the thumb parts on their own as well.
    LinearSlider s (look, 120, 30);
    const auto image = OffscreenRender::call (120, 30, [&] (juce::Graphics& g)
    {
        look.drawLinearSliderBackground (g, 0, 0, 120, 30, 60.0f, 0.0f, 120.0f, S::LinearHorizontal, s.slider);
        look.drawLinearSliderThumb (g, 0, 0, 120, 30, 60.0f, 0.0f, 120.0f, S::LinearHorizontal, s.slider);
    });
    EXPECT_EQ (PixelProbe::inkCount (image), 0);
}

TEST (OctSliderLook, LightsTheCellOfTheTruncatedValueAtFixedPixelsWhateverTheSize)
{
    VkBrindle_CLAF_OctSlider look;

    // The lit cell follows the value truncated toward zero: 2.9 and 4.99 stay in cells 2 and 4,
    // and -0.5 truncates to 0. Values of -1.0 and 5.0 light no cell.
    const struct { double value; int litCell; } cases[] = {
        { 0.0, 0 }, { 1.0, 1 }, { 2.0, 2 }, { 2.9, 2 }, { 3.0, 3 }, { 4.0, 4 }, { 4.99, 4 },
        { 5.0, -1 }, { -1.0, -1 }, { -0.5, 0 },
    };

    // A 100x40 slider uses the same cell pixels as a 49x14 one.
    for (const auto size : { juce::Point<int> (49, 14), juce::Point<int> (100, 40) })
    {
        LinearSlider s (look, size.x, size.y);

        for (const auto& c : cases)
        {
            const auto image = s.at (c.value);
            int filled = 0;

            for (int i = 0; i < 5; ++i)
            {
                EXPECT_TRUE (PixelProbe::allMatch (image, cellFills[i], i == c.litCell ? lit : unlit))
                    << "value " << c.value << ", cell " << i << ", slider " << size.x << "x" << size.y;
                filled += cellFills[i].getWidth() * cellFills[i].getHeight();
            }

            // Ink falls only in the fills: four cells of 7x14 and one of 6x14, 476 pixels in all.
            EXPECT_EQ (PixelProbe::inkCount (image), filled) << "value " << c.value << ": drawn outside the fills";
        }
    }

    EXPECT_EQ (look.cellColours[0].getARGB(), 0xFFDDDDDDu);
    EXPECT_EQ (look.cellColours[1].getARGB(), 0xFF434343u);
}

TEST (OctSliderLook, DrawingStartsAfreshWhateverTheWorkingRectangleHolds)
{
    VkBrindle_CLAF_OctSlider look;
    // The working rectangle starts empty.
    EXPECT_EQ (look.cellRect, juce::Rectangle<int> ());

    LinearSlider s (look, 49, 14);
    const auto first = s.at (1.0);
    // Overwriting it between paints must not change the second image.
    look.cellRect = { 17, 5, 3, 2 };
    const auto second = s.at (1.0);

    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE (PixelProbe::allMatch (second, cellFills[i], PixelProbe::at (first, cellFills[i].getX(), 7)));
    EXPECT_EQ (PixelProbe::inkCount (second), PixelProbe::inkCount (first));
}

TEST (SeqDirSliderLook, SixBlackFramesSpacedByTwoPercentOfTheWidth)
{
    VkBrindle_CLAF_SeqDirSlider look;
    LinearSlider s (look, 100, 20);

    for (const auto value : { -10.0, 0.0, 7.0 })
    {
        const auto image = s.at (value);
        int framePixels = 0;

        // Frames 15 px wide start every 17 px, leaving a 2 px gap, which is 2% of 100. Six frames
        // and five gaps fill 6 x 15 + 5 x 2 = 100.
        for (const int x : { 0, 17, 34, 51, 68, 85 })
        {
            const juce::Rectangle<int> frame (x, 0, 15, 20);
            for (const auto edge : { frame.withWidth (1), frame.withLeft (frame.getRight() - 1),
                                     frame.withHeight (1), frame.withTop (frame.getBottom() - 1) })
                EXPECT_TRUE (PixelProbe::allMatch (image, edge, juce::Colours::black)) << "frame at " << x;

            EXPECT_EQ (PixelProbe::inkCount (image, frame.reduced (1)), 0) << "frame at " << x;
            // Per frame: two full rows of 15 plus two side columns of 18 rows between them, 66
            // pixels, or 396 for all six.
            framePixels += 2 * 15 + 2 * 18;
        }

        EXPECT_EQ (PixelProbe::inkCount (image), framePixels) << "value " << value;
    }

    // A zero-width slider draws no frames, even into a 10 px wide image.
    LinearSlider empty (look, 0, 20);
    const auto image = OffscreenRender::call (10, 20, [&] (juce::Graphics& g)
    { look.drawLinearSlider (g, 0, 0, 0, 20, 0.0f, 0.0f, 0.0f, S::LinearHorizontal, empty.slider); });
    EXPECT_EQ (PixelProbe::inkCount (image), 0);
}
} // namespace
} // namespace slider_look_test
