/*
 * Paints a row of five octave cells at fixed pixel positions, ignoring the position and size
 * arguments the slider passes in. Each call rebuilds the cells left to right in the member
 * cellRect, so its value after a call says nothing useful. The value is truncated to an int, and
 * only the cell whose index equals it is lit; a value outside 0 to 4 lights none.
 */
#include "lookandfeel/VkBrindle_CLAF_OctSlider.h"

#include "lookandfeel/LookHelpers.h"

VkBrindle_CLAF_OctSlider::VkBrindle_CLAF_OctSlider()
    : cellColours { juce::Colour (0xFFDDDDDDu), juce::Colour (0xFF434343u) }
{
}

void VkBrindle_CLAF_OctSlider::drawLinearSlider (juce::Graphics& g, int, int, int, int, float, float, float,
                                                 juce::Slider::SliderStyle, juce::Slider& slider)
{
    const auto hover = slider.isMouseOverOrDragging();
    const auto value = (int) slider.getValue();
    const auto lit = cellColours[0];
    const auto frame = LookHelpers::withAlphaByte (lit, frameAlpha);

    // Fixed pixels, not scaled with the editor: the cells are too small to
    // stay crisp at fractional sizes.
    cellRect = { 0, 0, 9, 14 };

    for (int i = 0; i < numCells; ++i)
    {
        // Each cell starts one pixel past the previous right edge, so x runs 0, 10, 20, 29, 39,
        // and the last cell ends at 48.
        if (i > 0)
            cellRect.setX (cellRect.getX() + cellRect.getWidth() + 1);

        // The middle cell is one pixel narrower, which is why the next cell starts at 29 rather
        // than 30.
        cellRect.setWidth (i == 2 ? 8 : 9);

        g.setColour (value == i ? lit : cellColours[1]);
        // The fill keeps a one-pixel margin at each side, so a 9-wide cell fills 7 pixels from x +
        // 1.
        g.fillRect (cellRect.getX() + 1, cellRect.getY(), juce::jmax (0, cellRect.getWidth() - 2),
                    juce::jmax (0, cellRect.getHeight()));

        if (hover)
        {
            g.setColour (frame);
            g.drawRect (cellRect.toFloat(), 1.0f);
        }
    }
}
